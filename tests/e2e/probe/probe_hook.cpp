// Loaded into the Vorlint process by vorlint-probe: writes the window report, menus included,
// to a file named after the process, then unloads itself.
#include <windows.h>

#include <cstdio>
#include <string>

#include "window_report.h"

namespace {

HMODULE self = nullptr;

DWORD WINAPI Report(LPVOID) {
  HWND w = nullptr;
  // Only a window of this process: menus are read from inside.
  for (HWND h = FindWindowW(L"VorlintMain", nullptr); h != nullptr; h = FindWindowExW(nullptr, h, L"VorlintMain", nullptr)) {
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid == GetCurrentProcessId()) {
      w = h;
      break;
    }
  }
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring base = std::wstring(temp) + L"vorlint-probe-" + std::to_wstring(GetCurrentProcessId());
  const std::wstring partial = base + L".part";
  if (FILE* out = _wfopen(partial.c_str(), L"w")) {
    if (w != nullptr) probe::WriteWindowReport(out, w, true);
    else std::fprintf(out, "no window\n");
    std::fclose(out);
    MoveFileExW(partial.c_str(), (base + L".txt").c_str(), MOVEFILE_REPLACE_EXISTING);
  }
  FreeLibraryAndExitThread(self, 0);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    self = instance;
    DisableThreadLibraryCalls(instance);
    // Work after the loader lock is released: on a thread of its own.
    if (HANDLE t = CreateThread(nullptr, 0, Report, nullptr, 0, nullptr)) CloseHandle(t);
  }
  return TRUE;
}
