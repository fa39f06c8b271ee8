#include <gtest/gtest.h>

#include "vision/color_near.h"

namespace vorlint {
namespace {

TEST(ColorNear, EveryChannelMustDifferByLessThanTheTolerance) {
  struct Case {
    Color a, b;
    int16_t tolerance;
    bool near;
  } cases[] = {
      {Rgb(46, 145, 216), Rgb(52, 151, 222), 7, true},   // every channel 6 apart
      {Rgb(46, 145, 216), Rgb(53, 145, 216), 7, false},  // red 7 apart
      {Rgb(10, 20, 30), Rgb(10, 28, 30), 9, true},
      {Rgb(10, 20, 30), Rgb(10, 20, 39), 9, false},      // blue 9 apart
      {Rgb(255, 0, 0), Rgb(0, 0, 0), 7, false},          // a channel never bleeds into the next
      {kInvalidColor, Rgb(255, 255, 255), 1, true},      // outside the capture reads as white
      {Rgb(1, 2, 3), Rgb(1, 2, 3), 0, false},            // tolerance 0 never matches
      {Rgb(1, 2, 3), Rgb(1, 2, 3), -5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorNear(c.a, c.b, c.tolerance), c.near) << c.a << " " << c.b << " " << c.tolerance;
    EXPECT_EQ(ColorNear(c.b, c.a, c.tolerance), c.near) << "symmetric";
  }
  for (Color c : {Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(12, 200, 7), kInvalidColor}) EXPECT_TRUE(ColorNear(c, c, 1));
}

}  // namespace
}  // namespace vorlint
