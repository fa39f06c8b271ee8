// vorlint-inspect's input files that cannot be used: every subcommand refuses a folder, a file
// that cannot be opened or read, and one too large, with a message and exit code 2. An endless
// file is read only up to the limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command_bench.h"
#include "command_board.h"
#include "command_screen.h"
#include "command_settings.h"
#include "ports/file_system.h"

namespace vorlint {
namespace {

namespace fs = std::filesystem;

struct Command {
  const char* name;
  int (*run)(int argc, char** argv, std::ostream& out, std::ostream& err);
  std::vector<std::string> after;  // arguments after the file
};

TEST(InspectInput, EveryCommandRefusesInputItCannotUse) {
  const fs::path folder = fs::temp_directory_path() / "vorlint-inspect-input";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path tooLarge = folder / "too-large.bmp";
  std::ofstream(tooLarge).close();
  fs::resize_file(tooLarge, static_cast<uintmax_t>(kMaxReadBytes) + 1);  // sparse: no disk used

  const Command commands[] = {
      {"board", InspectBoard, {}},
      {"bench", InspectBench, {}},
      {"screen", InspectScreen, {"--origin", "0,0"}},
      {"settings", InspectSettings, {}},
  };
  const struct {
    std::string path;
    const char* message;
  } inputs[] = {
      {folder.string(), "a folder, not a file"},
      {(folder / "absent.txt").string(), "cannot read the file: No such file or directory"},
      {"/proc/self/mem", "cannot read the file: Input/output error"},  // opens, but its first page cannot be read
      {tooLarge.string(), "larger than 64 MB"},
      {"/dev/zero", "larger than 64 MB"},  // endless: read up to the limit only
  };
  for (const Command& command : commands) {
    for (const auto& input : inputs) {
      SCOPED_TRACE(std::string(command.name) + " " + input.path);
      std::vector<std::string> args{command.name, input.path};
      args.insert(args.end(), command.after.begin(), command.after.end());
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      std::ostringstream out, err;
      EXPECT_EQ(command.run(static_cast<int>(argv.size()), argv.data(), out, err), 2);
      EXPECT_EQ(out.str(), "");
      EXPECT_EQ(err.str().rfind("vorlint-inspect: " + input.path + ": ", 0), 0u) << err.str();
      EXPECT_NE(err.str().find(input.message), std::string::npos) << err.str();
    }
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vorlint
