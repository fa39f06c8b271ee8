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

}  // namespace vorlint
