// vorlint-inspect: the program's own eyes and brain on demand, from the command line.
#include <iostream>
#include <string>

#include "inspect_settings.h"

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "settings") return vorlint::InspectSettings(argc - 1, argv + 1, std::cout, std::cerr);
  std::cerr << "usage: vorlint-inspect settings FILE\n";
  return 2;
}
