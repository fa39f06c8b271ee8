// Vorlint.exe: the window and its message loop.
#include <windows.h>

#include "base/random_source.h"
#include "win32_desktop.h"
#include "single_instance_win.h"
#include "win32_main_window.h"
#include "winkit/message_loop_win.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  const vorlint::win32::SingleInstance instanceMark;
  // A later start hands over to the running one, asking its window to come forward, and shows a
  // message only when that fails; either way it exits with 0.
  if (!instanceMark.IsFirst()) {
    if (!vorlint::win32::SingleInstance::BringRunningToFront()) vorlint::win32::SingleInstance::SayAlreadyRunning();
    return 0;
  }
  vorlint::win32::Win32Desktop desktop;
  vorlint::DefaultRandom random;
  vorlint::win32::Win32MainWindow window(instance, desktop, random);
  // A window that cannot be created ends the program with 1, before any message loop runs.
  if (!window.Create(showCommand)) return 1;
  vorlint::win32::RunMessageLoop();
  return 0;
}
