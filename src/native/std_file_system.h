// The file system through the C++ standard library, with the operating system's flush to the
// disk where it has one (fsync on POSIX, _commit on Windows): for the tools and the tests on any
// platform.
#pragma once

#include <istream>
#include <string>

#include "ports/file_system.h"

namespace vorlint {

class StdFileSystem final : public FileSystem {
 public:
  std::optional<int64_t> EnsureFile(const std::string& path) override;
  std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) override;
  bool WriteNewFile(const std::string& path, std::span<const uint8_t> bytes) override;
  bool PutInPlace(const std::string& from, const std::string& to) override;
  void RemoveFile(const std::string& path) override;
};

enum class StreamRead { Whole, TooLarge, Failed };

// Reads what is left of `in` into `bytes`, but never more than one byte past kMaxReadBytes: a
// longer stream (an endless device too) is TooLarge, and a file known to be longer is not read at
// all. A read error is Failed, never an exception.
StreamRead ReadWholeStream(std::istream& in, std::string& bytes);

}  // namespace vorlint
