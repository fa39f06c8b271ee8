// The one colour comparison of the program: every decision about what the screen shows, dialog or
// board, compares a captured pixel with a reference colour this way.
#pragma once

#include <cstdint>

#include "base/image.h"

namespace vorlint {

// True when red, green and blue each differ by less than `tolerance`: 1 demands equality, 0 or
// less never matches. The invalid colour -1 splits into (255, 255, 255), white.
constexpr bool ColorNear(Color a, Color b, int16_t tolerance) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int channelA = (a >> shift) & 255;
    const int channelB = (b >> shift) & 255;
    const int difference = channelA > channelB ? channelA - channelB : channelB - channelA;
    if (difference >= tolerance) return false;
  }
  return true;
}

// The largest difference of one channel between a and b: ColorNear(a, b, t) exactly when it is
// less than t. Nearness in these levels is the only measure of how alike two colours are.
constexpr int32_t ChannelDistance(Color a, Color b) {
  int32_t largest = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int32_t channelA = (a >> shift) & 255;
    const int32_t channelB = (b >> shift) & 255;
    const int32_t difference = channelA > channelB ? channelA - channelB : channelB - channelA;
    if (difference > largest) largest = difference;
  }
  return largest;
}

}  // namespace vorlint
