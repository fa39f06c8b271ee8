#include "command_io.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace vorlint {

bool ReadInput(const std::string& path, std::string& bytes) {
  std::ostringstream content;
  if (path == "-") {
    content << std::cin.rdbuf();
  } else {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    content << file.rdbuf();
    if (file.bad()) return false;
  }
  bytes = content.str();
  return true;
}

int Fail(std::ostream& err, const std::string& where, const std::string& problem) {
  err << "vorlint-inspect: " << where << ": " << problem << "\n";
  return kBadInput;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace vorlint
