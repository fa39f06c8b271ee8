/*
 * Shows what the settings subcommand would load. The file's bytes become a SettingsRecord, each
 * option's slot is normalised, and the three values and their menu captions are printed.
 */
#include "command_settings.h"

#include <span>
#include <string>

#include "command_io.h"
#include "settings/settings_file.h"

namespace vorlint {

int InspectSettings(int argc, char** argv, std::ostream& out, std::ostream& err) {
  if (argc != 2) {
    err << "usage: vorlint-inspect settings FILE\n";
    return kBadInput;
  }
  const std::string path = argv[1];
  const Input input = ReadInput(path);
  if (!input.problem.empty()) return Fail(err, path, input.problem);
  // A file of the wrong size is warned about, not refused. Its bytes still go to
  // RecordFromContents, and whatever that record holds is printed.
  if (input.bytes.size() != SettingsRecord::kSize)
    err << path << " holds " << input.bytes.size() << " bytes, not " << SettingsRecord::kSize
        << ": the program ignores it and uses the defaults\n";
  const auto* data = reinterpret_cast<const uint8_t*>(input.bytes.data());
  const SettingsRecord record = RecordFromContents(std::span<const uint8_t>(data, input.bytes.size()));

  int values[kOptions.size()];
  for (size_t i = 0; i < kOptions.size(); ++i) values[i] = NormalizeOption(kOptions[i], record.Option(kOptions[i].slot));
  // Indices 0, 1 and 2 are taken as speed, frequency and duration, in kOptions' order.
  out << "speed " << values[0] << " frequency " << values[1] << " duration " << values[2] << "\n";
  for (size_t i = 0; i < kOptions.size(); ++i) out << '"' << OptionMenuCaption(kOptions[i], values[i]) << "\"\n";
  return 0;
}

}  // namespace vorlint
