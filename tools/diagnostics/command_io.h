// What the vorlint-inspect subcommands share: reading their input and reporting bad input.
#pragma once

#include <ostream>
#include <string>

namespace vorlint {

// Malformed input or arguments: the exit code, with a message on the error stream.
constexpr int kBadInput = 2;

// The whole of the file at `path`, or of standard input for "-". False when it cannot be read.
bool ReadInput(const std::string& path, std::string& bytes);

// "vorlint-inspect: WHERE: PROBLEM" on `err`; returns kBadInput.
int Fail(std::ostream& err, const std::string& where, const std::string& problem);

std::string Quoted(const std::string& text);

}  // namespace vorlint
