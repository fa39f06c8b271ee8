// Files in memory for the simulated desktop, with folders that can be made read-only and a
// disk that can be made full, so that tests can watch the program meet both.
#pragma once

#include <map>
#include <set>
#include <string>

#include "ports/file_system.h"

namespace vorlint::sim {

class SimFileSystem final : public FileSystem {
 public:
  // Files are keyed by their full path; a file's folder is its path up to the last backslash.
  void Put(const std::string& path, std::vector<uint8_t> bytes) { files_[path] = std::move(bytes); }
  const std::vector<uint8_t>* Find(const std::string& path) const;
  const std::map<std::string, std::vector<uint8_t>>& All() const { return files_; }
  // No file can be created, replaced or removed in this folder.
  void SetReadOnly(const std::string& folder, bool readOnly);
  // Every write of file contents fails, as on a full disk.
  void SetDiskFull(bool full) { diskFull_ = full; }
  // Counts the files put in place by PutInPlace.
  int Replacements() const { return replacements_; }

  std::optional<int64_t> EnsureFile(const std::string& path) override;
  std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) override;
  bool WriteNewFile(const std::string& path, std::span<const uint8_t> bytes) override;
  bool PutInPlace(const std::string& from, const std::string& to) override;
  void RemoveFile(const std::string& path) override;

 private:
  bool Writable(const std::string& path) const;

  std::map<std::string, std::vector<uint8_t>> files_;
  std::set<std::string> readOnly_;
  bool diskFull_ = false;
  int replacements_ = 0;
};

}  // namespace vorlint::sim
