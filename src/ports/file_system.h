// The files the program keeps in its folder, as the core needs them. Paths are UTF-8 and name
// the file the way the platform does. platform/win32 implements this with the wide-character
// API, StdFileSystem with the standard library, the simulated desktop in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vorlint {

// The largest file the program reads whole: its own files are far smaller, and anything bigger
// (a huge or endless file given by mistake) is refused before it can fill the memory.
constexpr int64_t kMaxReadBytes = 64 * 1024 * 1024;

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Makes sure the file exists, creating it empty when it is absent, and gives its length in
  // bytes; nothing when it neither exists nor can be created.
  virtual std::optional<int64_t> EnsureFile(const std::string& path) = 0;
  // The whole contents of the file, or nothing when it cannot be read or holds more than
  // kMaxReadBytes; no more than that is ever read.
  virtual std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) = 0;
  // Creates the file anew (a stale one is overwritten), writes the bytes and flushes them to
  // the disk. False when any of that fails; a partial file may then be left behind.
  virtual bool WriteNewFile(const std::string& path, std::span<const uint8_t> bytes) = 0;
  // Puts the file `from` in the place of `to` in one step, replacing what was there. False on
  // failure, and then `to` is as it was.
  virtual bool PutInPlace(const std::string& from, const std::string& to) = 0;
  // Removes the file if it is there.
  virtual void RemoveFile(const std::string& path) = 0;
};

// Gives `path` the new contents so that a failure at any point, a crash or a power cut leaves
// either the old file or the new one whole, never neither: the bytes go to a temporary file in
// the same folder, flushed, which then replaces the old file in one step. False on failure,
// with the old file untouched and no temporary file left.
bool WriteFileSafely(FileSystem& files, const std::string& path, std::span<const uint8_t> bytes);

// The temporary file WriteFileSafely writes first: beside the file, so that the replace stays
// within one folder and one volume.
std::string TemporaryPathFor(const std::string& path);

}  // namespace vorlint
