#include "platform/std_file_system.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vorlint {

namespace {
namespace fs = std::filesystem;

// Paths cross the seam as UTF-8; the standard library takes them so only as char8_t.
fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }
}  // namespace

StreamRead ReadWholeStream(std::istream& in, std::string& bytes) {
  constexpr size_t kChunk = size_t{1} << 16;
  const size_t limit = static_cast<size_t>(kMaxReadBytes);
  bytes.clear();
  while (bytes.size() <= limit) {
    const size_t start = bytes.size();
    const size_t want = std::min(kChunk, limit + 1 - start);
    bytes.resize(start + want);
    in.read(bytes.data() + start, static_cast<std::streamsize>(want));  // a throwing buffer sets badbit
    bytes.resize(start + static_cast<size_t>(in.gcount()));
    if (in.bad()) return StreamRead::Failed;
    if (in.eof()) return StreamRead::Whole;
  }
  return StreamRead::TooLarge;
}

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
  std::string bytes;
  if (ReadWholeStream(in, bytes) != StreamRead::Whole) return std::nullopt;
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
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
