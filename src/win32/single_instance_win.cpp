#include "single_instance_win.h"

#include "win32_main_window.h"

namespace vorlint::win32 {

namespace {
// "Local\": the user's own session; another user's Vorlint plays on another desktop.
constexpr wchar_t kRunningMutex[] = L"Local\\Vorlint.Running";
constexpr DWORD kLookForWindowMs = 5000;
constexpr DWORD kLookEveryMs = 50;
}  // namespace

SingleInstance::SingleInstance()
    : mutex_(CreateMutexW(nullptr, FALSE, kRunningMutex)),
      // A mutex that could not be made at all (a name taken by another kind of object) does not
      // keep the program from running.
      first_(mutex_.get() == nullptr || GetLastError() != ERROR_ALREADY_EXISTS) {}

void SingleInstance::BringRunningToFront() {
  const DWORD start = GetTickCount();
  HWND running = nullptr;
  while ((running = FindWindowW(kMainWindowClass, nullptr)) == nullptr && GetTickCount() - start < kLookForWindowMs)
    Sleep(kLookEveryMs);
  if (running == nullptr) return;
  DWORD runningProcess = 0;
  GetWindowThreadProcessId(running, &runningProcess);
  AllowSetForegroundWindow(runningProcess);
  PostMessageW(running, ComeToFrontMessage(), 0, 0);
}

UINT SingleInstance::ComeToFrontMessage() {
  static const UINT message = RegisterWindowMessageW(L"Vorlint.ComeToFront");
  return message;
}

}  // namespace vorlint::win32
