// Pixels converted from sRGB with the colour library, remembered by colour: a page holds few
// colours, and each is converted once.
#pragma once

#include <cstdint>
#include <vector>

#include "lcms/lcms_converter.h"

namespace vorlint::sim {

class ConvertedPixels {
 public:
  // `transform` is the one conversion this cache remembers.
  explicit ConvertedPixels(SrgbTransform transform) : transform_(std::move(transform)) {}

  // Converts `count` pixels (0x00RRGGBB) from `in` into `out`, which may be the same.
  void Convert(const uint32_t* in, uint32_t* out, size_t count);

 private:
  static constexpr size_t kSlots = size_t{1} << 16;
  SrgbTransform transform_;
  // Direct-mapped: slot by a hash of the colour; a key with bit 24 set is empty.
  std::vector<uint32_t> keys_ = std::vector<uint32_t>(kSlots, 0x1000000);
  std::vector<uint32_t> values_ = std::vector<uint32_t>(kSlots, 0);
};

}  // namespace vorlint::sim
