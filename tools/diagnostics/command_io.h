// What the vorlint-inspect subcommands share: reading their input and reporting bad input.
#pragma once

#include <ostream>
#include <string>

namespace vorlint {

// Malformed input or arguments: the exit code, with a message on the error stream.
constexpr int kBadInput = 2;

struct Input {
  std::string bytes;
  std::string problem;  // why the input could not be used, or empty when `bytes` hold all of it
};

// The whole of the file at `path`, or of standard input for "-". A folder, a file that cannot be
// opened or read, and one larger than kMaxReadBytes give a problem; no more than one byte past
// that limit is ever read.
Input ReadInput(const std::string& path);

// "vorlint-inspect: WHERE: PROBLEM" on `err`; returns kBadInput.
int Fail(std::ostream& err, const std::string& where, const std::string& problem);

std::string Quoted(const std::string& text);

}  // namespace vorlint
