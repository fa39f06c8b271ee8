#include "native/std_file_system.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <io.h>  // _commit
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vorlint {

namespace {
namespace fs = std::filesystem;

// Paths cross the seam as UTF-8; the standard library takes them so only as char8_t.
fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

// Creates the file anew, or empties an existing one, for writing bytes.
std::FILE* OpenForWriting(const fs::path& path) {
#ifdef _WIN32
  return _wfopen(path.c_str(), L"wb");
#else
  return std::fopen(path.c_str(), "wb");
#endif
}

// Hands what the C library buffers to the operating system, and has the system write it to the disk.
bool FlushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

// On POSIX a file's name lives in its folder: flushing the folder makes a rename survive a power
// cut. Windows cannot flush a folder; Win32FileSystem has its rename written through instead.
void FlushFolder([[maybe_unused]] const fs::path& folder) {
#ifndef _WIN32
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
#endif
}

}  // namespace

StreamRead ReadWholeStream(std::istream& in, std::string& bytes) {
  constexpr size_t kChunk = size_t{1} << 16;
  const size_t limit = static_cast<size_t>(kMaxReadBytes);
  bytes.clear();
  // A file that tells its length is refused unread when too long, and otherwise read into room
  // made for it at once. Devices and pipes tell none (or 0) and are read up to the limit.
  if (const std::istream::pos_type here = in.tellg(); here != std::istream::pos_type(-1)) {
    const std::istream::pos_type end = in.seekg(0, std::ios::end).tellg();
    in.clear();
    in.seekg(here);
    if (end != std::istream::pos_type(-1)) {
      const std::streamoff length = end - here;
      if (length > kMaxReadBytes) return StreamRead::TooLarge;
      if (length > 0) bytes.reserve(static_cast<size_t>(length) + kChunk);  // each read asks for a whole chunk
    }
  }
  in.clear();
  while (bytes.size() < limit) {
    const size_t start = bytes.size();
    const size_t want = std::min(kChunk, limit - start);
    bytes.resize(start + want);
    in.read(bytes.data() + start, static_cast<std::streamsize>(want));  // a throwing buffer sets badbit
    bytes.resize(start + static_cast<size_t>(in.gcount()));
    if (in.bad()) return StreamRead::Failed;
    if (in.eof()) return StreamRead::Whole;
  }
  // At the limit: one byte more makes the stream too large.
  char more = 0;
  in.read(&more, 1);
  if (in.bad()) return StreamRead::Failed;
  return in.gcount() == 0 ? StreamRead::Whole : StreamRead::TooLarge;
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
  std::FILE* file = OpenForWriting(PathOf(path));
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && FlushToDisk(file);
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

bool StdFileSystem::PutInPlace(const std::string& from, const std::string& to) {
  const fs::path target = PathOf(to);
  std::error_code ec;
  fs::rename(PathOf(from), target, ec);  // one step: rename(2), MoveFileExW on Windows
  if (ec) return false;
  // The rename cannot be taken back, so a folder that will not flush does not fail the replace.
  FlushFolder(target.parent_path());
  return true;
}

void StdFileSystem::RemoveFile(const std::string& path) {
  std::error_code ec;
  fs::remove(PathOf(path), ec);
}

}  // namespace vorlint
