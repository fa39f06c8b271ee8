/*
 * Wraps a FILE* opened through a wide path, closes it on destruction, and hands it over on move,
 * leaving the source empty.
 */
#include "winkit/stdio_file_win.h"

#include <utility>

#include "winkit/text_win.h"

namespace vorlint::win32 {

StdioFile::StdioFile(std::string_view utf8Path, const wchar_t* mode) : file_(_wfopen(Widen(utf8Path).c_str(), mode)) {}

StdioFile::~StdioFile() {
  if (file_ != nullptr) std::fclose(file_);
}

StdioFile::StdioFile(StdioFile&& other) noexcept : file_(std::exchange(other.file_, nullptr)) {}

StdioFile& StdioFile::operator=(StdioFile&& other) noexcept {
  // Without this check, a self-move would close the stream and then keep the closed pointer.
  if (this != &other) {
    if (file_ != nullptr) std::fclose(file_);
    file_ = std::exchange(other.file_, nullptr);
  }
  return *this;
}

}  // namespace vorlint::win32
