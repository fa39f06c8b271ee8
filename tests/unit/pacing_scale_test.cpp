#include "settings/pacing_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vorlint {
namespace {

struct Worked {
  int position;
  int seconds;
  const char* text;
};

TEST(PacingScale, WorkedValues) {
  const Worked table[] = {
      {0, 0, "0:00"},       {1, 1, "0:01"},       {5, 5, "0:05"},       {6, 7, "0:07"},
      {10, 13, "0:13"},     {20, 36, "0:36"},     {27, 60, "1:00"},     {30, 74, "1:14"},
      {38, 122, "2:02"},    {40, 138, "2:18"},    {50, 246, "4:06"},    {60, 429, "7:09"},
      {70, 736, "12:16"},   {80, 1253, "20:53"},  {90, 2125, "35:25"},  {95, 2763, "46:03"},
      {99, 3408, "56:48"},  {100, 3599, "59:59"},
  };
  for (const Worked& w : table) {
    EXPECT_EQ(ScaleSeconds(static_cast<int16_t>(w.position)), w.seconds) << "position " << w.position;
    EXPECT_EQ(ScaleText(w.position), w.text) << "position " << w.position;
  }
}

// The running sum equals 1.0535 (1.0535^n - 1) / 0.0535; cut to whole seconds both agree at
// every position, and only the top of the scale is shown as 59:59.
TEST(PacingScale, EveryPositionMatchesTheClosedForm) {
  for (int n = 0; n <= 100; ++n) {
    int expected = static_cast<int>(std::floor(1.0535 * (std::pow(1.0535, n) - 1.0) / 0.0535));
    if (expected == 3592) expected = 3599;
    EXPECT_EQ(ScaleSeconds(static_cast<int16_t>(n)), expected) << "position " << n;
    EXPECT_EQ(ScaleText(n), FormatClock(expected)) << "position " << n;
  }
}

TEST(PacingScale, NegativePositionsGiveZero) {
  EXPECT_EQ(ScaleSeconds(-1), 0);
  EXPECT_EQ(ScaleSeconds(-32768), 0);
  EXPECT_EQ(ScaleText(-5), "0:00");
}

TEST(PacingScale, FormatClock) {
  const std::pair<int, const char*> table[] = {
      {0, "0:00"},    {59, "0:59"},       {60, "1:00"},       {600, "10:00"},
      {3599, "59:59"}, {3600, "1:00:00"}, {3661, "1:01:01"},  {36000, "10:00:00"},
  };
  for (const auto& [seconds, text] : table) EXPECT_EQ(FormatClock(seconds), text) << seconds;
}

}  // namespace
}  // namespace vorlint
