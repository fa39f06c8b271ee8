#include "sim/sim_file_system.h"

namespace vorlint::sim {

namespace {
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
}  // namespace

const std::vector<uint8_t>* SimFileSystem::Find(const std::string& path) const {
  const auto it = files_.find(path);
  return it == files_.end() ? nullptr : &it->second;
}

void SimFileSystem::SetReadOnly(const std::string& folder, bool readOnly) {
  if (readOnly) readOnly_.insert(folder);
  else readOnly_.erase(folder);
}

bool SimFileSystem::Writable(const std::string& path) const { return readOnly_.count(FolderOf(path)) == 0; }

std::optional<int64_t> SimFileSystem::EnsureFile(const std::string& path) {
  if (const auto* bytes = Find(path)) return static_cast<int64_t>(bytes->size());
  if (!Writable(path)) return std::nullopt;
  files_[path];
  return 0;
}

std::optional<std::vector<uint8_t>> SimFileSystem::ReadFile(const std::string& path) {
  if (const auto* bytes = Find(path)) return *bytes;
  return std::nullopt;
}

bool SimFileSystem::WriteNewFile(const std::string& path, std::span<const uint8_t> bytes) {
  if (!Writable(path)) return false;
  if (diskFull_) {
    files_[path].clear();  // created, but nothing fits
    return false;
  }
  files_[path].assign(bytes.begin(), bytes.end());
  return true;
}

bool SimFileSystem::PutInPlace(const std::string& from, const std::string& to) {
  const auto it = files_.find(from);
  if (it == files_.end() || !Writable(from) || !Writable(to)) return false;
  files_[to] = std::move(it->second);
  files_.erase(from);
  ++replacements_;
  return true;
}

void SimFileSystem::RemoveFile(const std::string& path) {
  if (Writable(path)) files_.erase(path);
}

}  // namespace vorlint::sim
