// stackem-practice.exe: reads the command line, opens the log and runs the window.
#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <utility>
#include <vector>

#include "practice/picture_page.h"
#include "practice_window_win.h"
#include "winkit/color_transform_win.h"
#include "winkit/message_loop_win.h"
#include "winkit/stdio_file_win.h"
#include "winkit/text_win.h"

namespace {

using vorlint::win32::Narrow;
using vorlint::win32::Widen;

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

// The whole of a file, or nothing when it cannot be read or holds more than `most` bytes.
std::vector<uint8_t> ReadWhole(const std::string& path, long most) {
  vorlint::win32::StdioFile file(path, L"rb");
  if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return {};
  const long size = std::ftell(file.get());
  if (size <= 0 || size > most || std::fseek(file.get(), 0, SEEK_SET) != 0) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return {};
  return bytes;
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

  vorlint::win32::StdioFile log;
  if (!options.logPath.empty()) {
    // Binary: lines end in a bare line feed, the same on every platform, for tools that read them.
    log = vorlint::win32::StdioFile(options.logPath, L"wb");
    if (!log) {
      Tell("stackem-practice: cannot write the log file \"" + options.logPath + "\"\n", true);
      return 2;
    }
  }
  std::vector<uint8_t> profile;
  if (!options.profilePath.empty()) {
    constexpr long kMostProfileBytes = 16 * 1024 * 1024;  // far larger than any profile
    profile = ReadWhole(options.profilePath, kMostProfileBytes);
    const uint32_t grey = 0x808080;
    if (vorlint::win32::ConvertFromSrgb(profile, std::span<const uint32_t>(&grey, 1)).empty()) {
      Tell("stackem-practice: \"" + options.profilePath + "\" is no colour profile of an RGB display that Windows can use\n", true);
      return 2;
    }
  }
  std::optional<vorlint::practice::PageCanvas> picture;
  if (!options.picturePath.empty()) {
    constexpr long kMostPictureBytes = 512 * 1024 * 1024;  // a screenshot of several 8K monitors
    const std::vector<uint8_t> bytes = ReadWhole(options.picturePath, kMostPictureBytes);
    if (bytes.empty()) {
      Tell("stackem-practice: cannot read the picture \"" + options.picturePath + "\"\n", true);
      return 2;
    }
    auto page = vorlint::practice::PageFromPicture(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), options.pictureOrigin);
    if (const std::string* problem = std::get_if<std::string>(&page)) {
      Tell("stackem-practice: \"" + options.picturePath + "\": " + *problem + "\n", true);
      return 2;
    }
    picture = std::move(std::get<vorlint::practice::PageCanvas>(page));
  }
  vorlint::practice::win32::PracticeWindow window(instance, options, std::move(log), std::move(profile),
                                                  std::move(picture));
  if (!window.Create(showCommand)) return 1;
  vorlint::win32::RunMessageLoop();
  return 0;
}
