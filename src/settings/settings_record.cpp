#include "settings/settings_record.h"

#include "settings/pacing_scale.h"

namespace vorlint {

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
