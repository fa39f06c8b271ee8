// The settings file: the 1024-byte record, byte for byte, in "Pellucorde.sav" in the program's
// folder. No header, no line end; a file of any other length is not used.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ports/file_system.h"
#include "settings/settings_record.h"

namespace vorlint {

constexpr const char* kSettingsFileName = "Pellucorde.sav";

// AppFolder: the program's folder ending in a backslash. A drive root ("C:\") already ends in
// one and is taken as it is; any other folder gets one appended.
std::string AppFolderFrom(const std::string& programFolder);

// The record that file contents give: exactly 1024 bytes are the record; anything else is
// not used, and the record is fresh (255 everywhere).
SettingsRecord RecordFromContents(std::span<const uint8_t> contents);

// Makes sure the file exists (an absent one is created empty) and gives the record it holds.
// A file that cannot be read or created gives a fresh record, silently.
SettingsRecord LoadSettingsFile(FileSystem& files, const std::string& path);

// Writes the whole record so that no failure can lose the file: false when it could not be
// written, and then the file on disk is as it was.
bool SaveSettingsFile(FileSystem& files, const std::string& path, const SettingsRecord& record);

}  // namespace vorlint
