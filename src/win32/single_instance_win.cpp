#include "single_instance_win.h"

#include "win32_main_window.h"

namespace vorlint::win32 {

namespace {
// "Local\": the user's own session; another user's Vorlint plays on another desktop.
constexpr wchar_t kRunningMutex[] = L"Local\\Vorlint.Running";
constexpr DWORD kLookForWindowMs = 5000;
constexpr DWORD kLookEveryMs = 50;

// Whether this start is the first, from what making the mutex gave: a new mutex, or one taken by
// another Vorlint: ERROR_ALREADY_EXISTS with a handle to it, or, when that one runs as
// administrator, ERROR_ACCESS_DENIED without one. A mutex that could not be made for another
// reason (its name taken by another kind of object) does not keep the program from running.
bool IsFirstStart(HANDLE mutex, DWORD error) {
  return mutex != nullptr ? error != ERROR_ALREADY_EXISTS : error != ERROR_ACCESS_DENIED;
}
}  // namespace

SingleInstance::SingleInstance()
    : mutex_(CreateMutexW(nullptr, FALSE, kRunningMutex)), first_(IsFirstStart(mutex_.get(), GetLastError())) {}

bool SingleInstance::BringRunningToFront() {
  const DWORD start = GetTickCount();
  HWND running = nullptr;
  while ((running = FindWindowW(kMainWindowClass, nullptr)) == nullptr && GetTickCount() - start < kLookForWindowMs)
    Sleep(kLookEveryMs);
  if (running == nullptr) return false;
  DWORD runningProcess = 0;
  GetWindowThreadProcessId(running, &runningProcess);
  AllowSetForegroundWindow(runningProcess);
  return PostMessageW(running, ComeToFrontMessage(), 0, 0) != FALSE;
}

void SingleInstance::SayAlreadyRunning() {
  MessageBoxW(nullptr,
              L"Vorlint is already running, perhaps as administrator, and its bar could not be brought to the "
              L"front.\r\n\r\nOnly one Vorlint plays at a time: use the one that runs, or quit it before starting "
              L"Vorlint again.",
              L"Vorlint", MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
}

UINT SingleInstance::ComeToFrontMessage() {
  static const UINT message = RegisterWindowMessageW(L"Vorlint.ComeToFront");
  return message;
}

}  // namespace vorlint::win32
