// stackem-practice.exe: reads the command line, opens the log and runs the window.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "practice_window_win.h"

namespace {

std::string Narrow(const wchar_t* wide) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return {};
  std::string utf8(static_cast<size_t>(n - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), n, nullptr, nullptr);
  return utf8;
}

std::wstring Widen(const std::string& utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
  if (n <= 1) return {};
  std::wstring wide(static_cast<size_t>(n - 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), n);
  return wide;
}

// A message for the user: on the console the program was started from, else in a message box.
void Tell(const std::string& text, bool error) {
  HANDLE out = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS))
    out = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD written = 0;
  if (out != nullptr && out != INVALID_HANDLE_VALUE &&
      WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
    return;
  MessageBoxW(nullptr, Widen(text).c_str(), L"stackem-practice", error ? MB_ICONERROR : MB_ICONINFORMATION);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  std::vector<std::string> args;
  for (int i = 1; argv != nullptr && i < argc; ++i) args.push_back(Narrow(argv[i]));
  if (argv != nullptr) LocalFree(argv);

  const vorlint::practice::ParsedOptions parsed = vorlint::practice::ParsePracticeOptions(args);
  if (!parsed.options) {
    Tell("stackem-practice: " + parsed.error + "\n" + vorlint::practice::kPracticeUsage, true);
    return 2;
  }
  vorlint::practice::PracticeOptions options = *parsed.options;
  if (options.help) {
    Tell(vorlint::practice::kPracticeUsage, false);
    return 0;
  }
  // Without --seed every run deals a different game.
  if (!options.seedGiven) options.game.seed = GetTickCount64() ^ (static_cast<uint64_t>(GetCurrentProcessId()) << 32);

  FILE* log = nullptr;
  if (!options.logPath.empty()) {
    // Binary: lines end in a bare line feed, the same on every platform, for tools that read them.
    log = _wfopen(Widen(options.logPath).c_str(), L"wb");
    if (log == nullptr) {
      Tell("stackem-practice: cannot write the log file \"" + options.logPath + "\"\n", true);
      return 2;
    }
  }
  vorlint::practice::win32::PracticeWindow window(instance, options, log);
  if (!window.Create(showCommand)) return 1;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
