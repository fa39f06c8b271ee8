#include "command_settings.h"

#include <string>

#include "native/std_file_system.h"
#include "settings/settings_file.h"

namespace vorlint {

int InspectSettings(int argc, char** argv, std::ostream& out, std::ostream& err) {
  if (argc != 2) {
    err << "usage: vorlint-inspect settings FILE\n";
    return 2;
  }
  const std::string path = argv[1];
  StdFileSystem files;
  const auto contents = files.ReadFile(path);
  if (!contents) {
    err << "cannot read " << path << "\n";
    return 2;
  }
  if (contents->size() != SettingsRecord::kSize)
    err << path << " holds " << contents->size() << " bytes, not " << SettingsRecord::kSize
        << ": the program ignores it and uses the defaults\n";
  const SettingsRecord record = RecordFromContents(*contents);

  int values[kOptions.size()];
  for (size_t i = 0; i < kOptions.size(); ++i) values[i] = NormalizeOption(kOptions[i], record.Option(kOptions[i].slot));
  out << "speed " << values[0] << " frequency " << values[1] << " duration " << values[2] << "\n";
  for (size_t i = 0; i < kOptions.size(); ++i) out << '"' << OptionMenuCaption(kOptions[i], values[i]) << "\"\n";
  return 0;
}

}  // namespace vorlint
