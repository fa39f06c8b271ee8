/*
 * Writes a file by way of a temporary beside it, which then replaces the original in one step.
 */
#include "ports/file_system.h"

namespace vorlint {

std::string TemporaryPathFor(const std::string& path) { return path + ".new"; }

bool WriteFileSafely(FileSystem& files, const std::string& path, std::span<const uint8_t> bytes) {
  const std::string temporary = TemporaryPathFor(path);
  if (!files.WriteNewFile(temporary, bytes) || !files.PutInPlace(temporary, path)) {
    // Runs when either step fails, so no written or unplaced temporary stays behind.
    files.RemoveFile(temporary);
    return false;
  }
  return true;
}

}  // namespace vorlint
