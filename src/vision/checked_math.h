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

// value / 2 rounded to the nearest whole number, a half going to the even neighbour (151 / 2 is
// 76, 153 / 2 is 76), as the program halves its step pace.
inline int32_t HalfToEven(int64_t value) {
  int64_t half = value / 2;
  if (value % 2 != 0 && half % 2 != 0) half += value > 0 ? 1 : -1;
  if (half < INT32_MIN || half > INT32_MAX) throw StepFault("time overflow");
  return static_cast<int32_t>(half);
}

}  // namespace vorlint
