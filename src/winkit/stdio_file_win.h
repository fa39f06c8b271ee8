// Owns a C stream opened from a UTF-8 file name.
#pragma once

#include <cstdio>
#include <string_view>

namespace vorlint::win32 {

class StdioFile {
 public:
  StdioFile() = default;
  // Opens the file with _wfopen; when that fails the object holds no stream.
  StdioFile(std::string_view utf8Path, const wchar_t* mode);
  ~StdioFile();
  StdioFile(StdioFile&& other) noexcept;
  StdioFile& operator=(StdioFile&& other) noexcept;
  StdioFile(const StdioFile&) = delete;
  StdioFile& operator=(const StdioFile&) = delete;

  FILE* get() const { return file_; }
  explicit operator bool() const { return file_ != nullptr; }

 private:
  FILE* file_ = nullptr;
};

}  // namespace vorlint::win32
