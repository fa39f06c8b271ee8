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

}  // namespace vorlint
