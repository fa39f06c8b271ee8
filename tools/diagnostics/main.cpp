// vorlint-inspect: the program's own eyes and brain on demand, from the command line. Each
// subcommand lives in a file of its own and takes one line in the table below.
#include <iostream>
#include <ostream>
#include <string_view>

#include "command_bench.h"
#include "command_board.h"
#include "command_io.h"
#include "command_screen.h"
#include "command_settings.h"
#include "command_window.h"

namespace vorlint {
namespace {

struct Command {
  std::string_view name;
  std::string_view arguments;  // as the usage shows them
  // argv[0] is the command's name; returns the exit code.
  int (*run)(int argc, char** argv, std::ostream& out, std::ostream& err);
};

constexpr Command kCommands[] = {
    {"board", "[FILE|-] [--plan [--warning]]", InspectBoard},
    {"screen", "FILE.bmp --origin X,Y [--scale PERCENT|auto] [--display PERCENT] [--profile FILE.icc]", InspectScreen},
    {"window", "FILE.bmp --browser NAME [--display PERCENT] [--profile FILE.icc] [--page X,Y,W,H]", InspectWindow},
    {"bench", "FILE [--repeat N]", InspectBench},
    {"settings", "FILE", InspectSettings},
};

int Usage() {
  for (const Command& command : kCommands) {
    std::cerr << (&command == kCommands ? "usage: " : "       ") << "vorlint-inspect " << command.name << " "
              << command.arguments << "\n";
  }
  return kBadInput;
}

}  // namespace
}  // namespace vorlint

int main(int argc, char** argv) {
  using namespace vorlint;
  if (argc < 2) return Usage();
  for (const Command& command : kCommands)
    if (command.name == argv[1]) return command.run(argc - 1, argv + 1, std::cout, std::cerr);
  return Usage();
}
