/*
 * Lookups and text for the options. OptionAt searches kOptions, which lacks the Planner, so the
 * Planner and any unknown slot both come back as kPlannerOption.
 */
#include "settings/settings_record.h"

#include "settings/pacing_scale.h"

namespace vorlint {

const OptionInfo& OptionAt(OptionSlot slot) {
  for (const OptionInfo& option : kOptions)
    if (option.slot == slot) return option;
  return kPlannerOption;
}

uint8_t NormalizeOption(const OptionInfo& option, uint8_t value) {
  // Example: 255 becomes Speed's 90, while 100 stays 100.
  return value > kOptionMax ? option.fallback : value;
}

bool PlannerOn(const SettingsRecord& settings) { return PlannerValueOn(settings.Option(OptionSlot::Planner)); }

uint8_t PlannerPosition(const SettingsRecord& settings) { return PlannerOn(settings) ? kPlannerOn : 0; }

std::string OptionValueText(OptionSlot slot, int32_t value) {
  switch (slot) {
    case OptionSlot::Speed: return std::to_string(value);
    case OptionSlot::Planner: return PlannerValueOn(value) ? "On" : "Off";
    case OptionSlot::Frequency:
    case OptionSlot::Duration: break;
  }
  // Frequency and Duration, and any slot outside the enum, show clock text from the geometric
  // scale.
  return ScaleText(value);
}

std::string OptionMenuCaption(const OptionInfo& option, int32_t value) {
  return std::string(option.title) + "  " + OptionValueText(option.slot, value);
}

}  // namespace vorlint
