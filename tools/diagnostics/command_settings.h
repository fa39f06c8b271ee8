#pragma once

#include <ostream>

namespace vorlint {

// vorlint-inspect settings FILE: what the program would load from a settings file. argv[0] is
// the word "settings", argv[1] the file ("-" for standard input). Reads the file only; creates
// and changes nothing.
// Returns 0, or 2 with a message on `err` when the arguments or the file cannot be used.
int InspectSettings(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace vorlint
