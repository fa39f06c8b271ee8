// Any bytes as the settings file, loaded as the program loads it at start-up: exactly 1024 bytes
// are the record, anything else gives the fresh one; every option then has a value in 0..100 and
// a menu caption; a save and a second load give the record back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "sim/sim_file_system.h"
#include "settings/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vorlint;
  using fuzz::Require;
  sim::SimFileSystem files;
  const std::string path = AppFolderFrom("C:\\Games") + kSettingsFileName;
  files.Put(path, std::vector<uint8_t>(data, data + size));
  const SettingsRecord record = LoadSettingsFile(files, path);
  if (size == SettingsRecord::kSize) {
    Require(std::equal(data, data + size, record.bytes().begin()), "a 1024-byte file is the record byte for byte");
  } else {
    Require(record.bytes() == SettingsRecord().bytes(), "a file of any other length gives the fresh record");
  }
  for (const OptionInfo& option : kOptions) {
    const uint8_t value = NormalizeOption(option, record.Option(option.slot));
    Require(value <= kOptionMax, "a normalised option lies in 0..100");
    Require(OptionMenuCaption(option, value).starts_with(std::string(option.title) + "  "),
            "a menu caption is the option's title, two spaces and its value");
  }
  Require(SaveSettingsFile(files, path, record), "a save to a writable folder succeeds");
  Require(LoadSettingsFile(files, path).bytes() == record.bytes(), "a saved record loads back unchanged");
  return 0;
}
