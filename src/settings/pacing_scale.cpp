#include "settings/pacing_scale.h"

#include <cmath>
#include <cstdint>

namespace vorlint {

namespace {
constexpr double kRatio = 1.0535;
// Position 100 sums to 3592 seconds; the top of the scale reads 59:59 instead.
constexpr int32_t kTopOfScale = 3592;
constexpr int32_t kTopOfScaleShown = 3599;

std::string TwoDigits(int32_t n) {
  std::string text = std::to_string(n);
  if (text.size() < 2) text.insert(text.begin(), '0');
  return text.substr(text.size() - 2);
}
}  // namespace

int32_t ScaleSeconds(int16_t position) {
  float sum = 0.0f;
  float term = 1.0f;
  for (int i = 1; i <= position; ++i) {
    term = static_cast<float>(static_cast<double>(term) * kRatio);
    sum = static_cast<float>(static_cast<double>(sum) + static_cast<double>(term));
  }
  // Far beyond the options' range the sum leaves the 32-bit range; hold it at the top.
  if (!(sum < 2147483520.0f)) return INT32_MAX;
  const auto seconds = static_cast<int32_t>(std::floor(sum));
  return seconds == kTopOfScale ? kTopOfScaleShown : seconds;
}

std::string ScaleText(int32_t position) {
  // Positions come clamped to 0..100; anything else is held to the 16-bit range of the loop.
  const int32_t held = position < -32768 ? -32768 : (position > 32767 ? 32767 : position);
  return FormatClock(ScaleSeconds(static_cast<int16_t>(held)));
}

std::string FormatClock(int32_t seconds) {
  const int32_t hours = seconds / 3600;
  const int32_t minutes = (seconds % 3600) / 60;
  const int32_t secs = seconds % 60;
  if (hours < 1) return std::to_string(minutes) + ":" + TwoDigits(secs);
  return std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
}

}  // namespace vorlint
