#include "settings/settings_record.h"

#include "settings/pacing_scale.h"

namespace vorlint {

const OptionInfo& OptionAt(OptionSlot slot) {
  for (const OptionInfo& option : kOptions)
    if (option.slot == slot) return option;
  return kOptions.front();  // every OptionSlot has a row: not reached
}

uint8_t NormalizeOption(const OptionInfo& option, uint8_t value) {
  return value > kOptionMax ? option.fallback : value;
}

std::string OptionValueText(OptionSlot slot, int32_t value) {
  return slot == OptionSlot::Speed ? std::to_string(value) : ScaleText(value);
}

std::string OptionMenuCaption(const OptionInfo& option, int32_t value) {
  return std::string(option.title) + "  " + OptionValueText(option.slot, value);
}

}  // namespace vorlint
