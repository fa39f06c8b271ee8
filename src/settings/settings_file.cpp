/*
 * Reads and writes the settings record as raw bytes through the FileSystem port; a length other
 * than the record's size yields a fresh record, never a partial one.
 */
#include "settings/settings_file.h"

#include <algorithm>

namespace vorlint {

std::string AppFolderFrom(const std::string& programFolder) {
  if (!programFolder.empty() && programFolder.back() == '\\') return programFolder;
  return programFolder + "\\";
}

SettingsRecord RecordFromContents(std::span<const uint8_t> contents) {
  // Example: 1023 or 1025 bytes give a record of all 255.
  if (contents.size() != SettingsRecord::kSize) return SettingsRecord{};
  SettingsRecord::Bytes bytes;
  std::copy(contents.begin(), contents.end(), bytes.begin());
  return SettingsRecord(bytes);
}

SettingsRecord LoadSettingsFile(FileSystem& files, const std::string& path) {
  const auto length = files.EnsureFile(path);
  // A file just created empty has length 0, so it gives a fresh record without being read.
  if (length != SettingsRecord::kSize) return SettingsRecord{};
  const auto contents = files.ReadFile(path);
  return contents ? RecordFromContents(*contents) : SettingsRecord{};
}

bool SaveSettingsFile(FileSystem& files, const std::string& path, const SettingsRecord& record) {
  return WriteFileSafely(files, path, record.bytes());
}

}  // namespace vorlint
