// Coordinate arithmetic of the play step: a sum that leaves the 32-bit range is a fault that ends
// the step (StepFault), never undefined behaviour.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace vorlint {

// A fault inside the play step. The step's trap catches exactly this and ends the step silently.
struct StepFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline int32_t CheckedAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum < INT32_MIN || sum > INT32_MAX) throw StepFault("coordinate overflow");
  return static_cast<int32_t>(sum);
}

inline int32_t CheckedMul(int32_t a, int32_t b) {
  const int64_t product = static_cast<int64_t>(a) * b;
  if (product < INT32_MIN || product > INT32_MAX) throw StepFault("coordinate overflow");
  return static_cast<int32_t>(product);
}

// numerator / denominator rounded to the nearest whole number, a half going to the even
// neighbour (151 / 2 is 76, 153 / 2 is 76, 2500 / 1000 is 2). denominator > 0.
inline int32_t RoundHalfEven(int64_t numerator, int64_t denominator) {
  int64_t q = numerator / denominator, r = numerator % denominator;
  if (r < 0) {  // floor division
    q -= 1;
    r += denominator;
  }
  if (2 * r > denominator || (2 * r == denominator && q % 2 != 0)) q += 1;
  if (q < INT32_MIN || q > INT32_MAX) throw StepFault("time overflow");
  return static_cast<int32_t>(q);
}

// value / 2 rounded half to even, as the program halves its step pace.
inline int32_t HalfToEven(int64_t value) { return RoundHalfEven(value, 2); }

}  // namespace vorlint
