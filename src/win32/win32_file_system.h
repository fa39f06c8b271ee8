// Files through the wide-character API, so that a folder named in any script works.
#pragma once

#include "ports/file_system.h"

namespace vorlint::win32 {

class Win32FileSystem final : public FileSystem {
 public:
  std::optional<int64_t> EnsureFile(const std::string& path) override;
  std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) override;
  bool WriteNewFile(const std::string& path, std::span<const uint8_t> bytes) override;
  bool PutInPlace(const std::string& from, const std::string& to) override;
  void RemoveFile(const std::string& path) override;
};

}  // namespace vorlint::win32
