// The options as the program keeps them: a 1024-byte record, one byte per option at a fixed
// 1-based position. Bytes the program does not interpret are carried through unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vorlint {

enum class OptionSlot : int16_t { Speed = 371, Frequency = 373, Duration = 374, Planner = 375 };

class SettingsRecord {
 public:
  static constexpr int kSize = 1024;
  static constexpr uint8_t kFill = 255;
  using Bytes = std::array<uint8_t, kSize>;

  SettingsRecord() { bytes_.fill(kFill); }
  explicit SettingsRecord(const Bytes& bytes) : bytes_(bytes) {}

  uint8_t At(int position) const { return bytes_.at(position - 1); }
  void Set(int position, uint8_t value) { bytes_.at(position - 1) = value; }
  uint8_t Option(OptionSlot slot) const { return At(static_cast<int>(slot)); }
  void SetOption(OptionSlot slot, uint8_t value) { Set(static_cast<int>(slot), value); }
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

struct OptionInfo {
  OptionSlot slot;
  const char* title;        // "Speed"
  uint8_t fallback;         // the value an out-of-range byte falls back to
};

inline constexpr std::array<OptionInfo, 3> kOptions = {{
    {OptionSlot::Speed, "Speed", 90},
    {OptionSlot::Frequency, "Frequency", 0},
    {OptionSlot::Duration, "Duration", 0},
}};

constexpr uint8_t kOptionMax = 100;

// The Planner switch lives in a byte that older settings files leave at 255: 0 is off, 1..100
// on, anything else off. Unlike the options above it is not rewritten at start-up, so a save of
// another option carries it as the file held it. The editor saves it as 0 or kPlannerOn.
inline constexpr OptionInfo kPlannerOption = {OptionSlot::Planner, "Planner", 0};
constexpr uint8_t kPlannerOn = kOptionMax;
// Whether a value of the Planner byte (or of its scroll bar) means on.
constexpr bool PlannerValueOn(int32_t value) { return value > 0 && value <= kOptionMax; }
bool PlannerOn(const SettingsRecord& settings);
// The scroll bar position that shows the switch as the record holds it: 0 or kPlannerOn.
uint8_t PlannerPosition(const SettingsRecord& settings);

// The option kept at `slot`.
const OptionInfo& OptionAt(OptionSlot slot);

// Brings an option byte into 0..100: anything above falls back to the option's default.
uint8_t NormalizeOption(const OptionInfo& option, uint8_t value);
// The value text of an option: Speed in decimal, the rest-break options as clock text, the
// Planner "On" or "Off".
std::string OptionValueText(OptionSlot slot, int32_t value);
// The option's menu caption: its title, two spaces and its value text.
std::string OptionMenuCaption(const OptionInfo& option, int32_t value);

}  // namespace vorlint
