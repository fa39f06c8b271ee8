// The geometric time scale of the rest-break options, and clock text.
#pragma once

#include <cstdint>
#include <string>

namespace vorlint {

// Option position (0..100) to whole seconds: about one second a step at the low end, one hour
// at the top.
int32_t ScaleSeconds(int16_t position);
// FormatClock of ScaleSeconds(position).
std::string ScaleText(int32_t position);
// Seconds as m:ss below an hour, else h:mm:ss.
std::string FormatClock(int32_t seconds);

}  // namespace vorlint
