// The desktop as Windows gives it.
#pragma once

#include <windows.h>

#include "ports/desktop.h"
#include "winkit/scoped_win.h"
#include "win32_file_system.h"

namespace vorlint::win32 {

class Win32Desktop final : public Desktop {
 public:
  // Installs the keyboard hook that catches Ctrl presses; construct it on the thread that
  // runs the window, which is the thread the hook calls.
  Win32Desktop();
  ~Win32Desktop() override;

  int32_t TickCount() override;
  void PumpMessages() override;
  void IdleUntil(int32_t deadline) override;
  uint32_t TimeOfDaySeed() override;
  WindowHandle FindTopWindow(const std::string& title) override;
  bool IsMinimized(WindowHandle window) override;
  WindowHandle FindChildByClass(WindowHandle parent, const std::string& className) override;
  Rect WindowRect(WindowHandle window) override;
  void ResizeWindow(WindowHandle window, Size outer) override;
  WindowHandle WindowFromPoint(Point p) override;
  Size ScreenSize() override;
  Image CaptureScreen() override;
  Point CursorPos() override;
  void SetCursorPos(Point p) override;
  bool CtrlPressedSinceLastLook() override;
  void Beep() override;
  std::string ProgramFolder() override;
  FileSystem& Files() override { return files_; }

 protected:
  bool SendLeftButton(bool down) override;
  [[noreturn]] void EndProcessNow() override;

 private:
  // The capture surface: a top-down 32-bit DIB section of the screen's size, read in place.
  bool EnsureSurface(Size size);

  // Catches every Ctrl press as it happens, however short; 0 if the system refused the hook.
  ScopedHook ctrlHook_;
  Win32FileSystem files_;
  GdiObject<HBITMAP> surface_;
  uint32_t* surfaceBits_ = nullptr;
  Size surfaceSize_;
};

}  // namespace vorlint::win32
