// "Snoozy": random rest breaks while running. Frequency sets the mean gap between breaks and
// Duration their mean length; 0 in either switches them off.
#pragma once

#include <cstdint>

#include "ports/desktop.h"
#include "settings/settings_record.h"
#include "window/form.h"
#include "base/random_source.h"

namespace vorlint {

constexpr Color kBreakColor = Rgb(0, 0, 0);
constexpr Color kAfterBreakColor = Rgb(120, 220, 230);

// A random length in milliseconds for an option position: uniform from half to one and a half
// times ScaleSeconds(position).
int32_t DrawBreakLength(int16_t position, RandomSource& random);

class RestBreaks {
 public:
  // Every Start drops a schedule or a break in progress.
  void Reset() {
    nextBreakTick_ = 0;
    breakEndTick_ = 0;
  }
  // The rest-break step of the main tick: true when the tick goes on to find the game and play,
  // false when a break began, goes on or just ended (the status line and colours say so).
  bool Step(Desktop& desktop, Form& form, RandomSource& random, const SettingsRecord& settings);

  int32_t NextBreakTick() const { return nextBreakTick_; }
  int32_t BreakEndTick() const { return breakEndTick_; }

 private:
  // Tick values; 0 means none. At most one of the two is non-zero.
  int32_t nextBreakTick_ = 0;
  int32_t breakEndTick_ = 0;
};

}  // namespace vorlint
