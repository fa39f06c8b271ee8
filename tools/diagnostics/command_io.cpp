/*
 * Reads a subcommand's whole input from a file or from standard input. Each failure becomes text
 * in Input::problem rather than an exception, and Fail prints that text as one error line and
 * returns the bad-input exit code.
 */
#include "command_io.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "native/std_file_system.h"

namespace vorlint {

namespace {

// The system's words for the last failure, or `fallback` when it gave no reason.
std::string Reason(int error, const char* fallback) {
  return error != 0 ? std::generic_category().message(error) : fallback;
}

std::string Read(std::istream& in, std::string& bytes) {
  // errno is cleared first, so that a failure the read leaves unexplained gives "read error"
  // rather than some older, unrelated error.
  errno = 0;
  switch (ReadWholeStream(in, bytes)) {
    case StreamRead::Whole: return "";
    case StreamRead::TooLarge:
      return "larger than " + std::to_string(kMaxReadBytes / (1024 * 1024)) +
             " MB, more than vorlint-inspect reads (no screenshot, board or settings file is this large)";
    case StreamRead::Failed: break;
  }
  return "cannot read the file: " + Reason(errno, "read error");
}

}  // namespace

Input ReadInput(const std::string& path) {
  Input input;
  if (path == "-") {
    input.problem = Read(std::cin, input.bytes);
    return input;
  }
  std::error_code ignored;
  // With an error code the check does not throw. A path that cannot be checked counts as no
  // folder, and the open below then reports the problem.
  if (std::filesystem::is_directory(path, ignored)) {
    input.problem = "a folder, not a file";
    return input;
  }
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    input.problem = "cannot read the file: " + Reason(errno, "it cannot be opened");
    return input;
  }
  input.problem = Read(file, input.bytes);
  return input;
}

int Fail(std::ostream& err, const std::string& where, const std::string& problem) {
  err << "vorlint-inspect: " << where << ": " << problem << "\n";
  return kBadInput;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace vorlint
