#pragma once

#include <ostream>

namespace vorlint {

// vorlint-inspect bench FILE [--repeat N]: times the move search on the boards of FILE
// (separated by "---"), searched N times over (default 1). Prints
//   boards B searches S microseconds-per-search X
//   signature G
// where G is the search signature of the boards' answers, one search each in file order.
// argv[0] is "bench".
int InspectBench(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace vorlint
