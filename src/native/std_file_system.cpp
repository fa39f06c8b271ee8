#include "native/std_file_system.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vorlint {

namespace {
namespace fs = std::filesystem;

// Paths cross the seam as UTF-8; the standard library takes them so only as char8_t.
fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }
}  // namespace

std::optional<int64_t> StdFileSystem::EnsureFile(const std::string& path) {
  const fs::path p = PathOf(path);
  {
    // Opening for appending creates an absent file and leaves an existing one as it is.
    std::ofstream touch(p, std::ios::binary | std::ios::app);
    if (!touch) {
      std::error_code ec;
      if (!fs::is_regular_file(p, ec)) return std::nullopt;
    }
  }
  std::error_code ec;
  const auto length = fs::file_size(p, ec);
  if (ec) return std::nullopt;
  return static_cast<int64_t>(length);
}

std::optional<std::vector<uint8_t>> StdFileSystem::ReadFile(const std::string& path) {
  std::ifstream in(PathOf(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool StdFileSystem::WriteNewFile(const std::string& path, std::span<const uint8_t> bytes) {
  std::ofstream out(PathOf(path), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  out.close();
  return !out.fail();
}

bool StdFileSystem::PutInPlace(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(PathOf(from), PathOf(to), ec);  // one step: rename(2), MoveFileExW on Windows
  return !ec;
}

void StdFileSystem::RemoveFile(const std::string& path) {
  std::error_code ec;
  fs::remove(PathOf(path), ec);
}

}  // namespace vorlint
