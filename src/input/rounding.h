#pragma once

#include <cstdint>

namespace vorlint {

// numerator / denominator rounded to the nearest whole number, a half going to the even
// neighbour (151 / 2 gives 76, 153 / 2 gives 76, 2500 / 1000 gives 2). denominator > 0.
constexpr int32_t RoundHalfEven(int32_t numerator, int32_t denominator) {
  const int64_t n = numerator, d = denominator;
  int64_t q = n / d, r = n % d;
  if (r < 0) {  // floor division
    q -= 1;
    r += d;
  }
  if (2 * r > d || (2 * r == d && q % 2 != 0)) q += 1;
  return static_cast<int32_t>(q);
}

}  // namespace vorlint
