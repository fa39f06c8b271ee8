#include "sim/converted_pixels.h"

namespace vorlint::sim {

void ConvertedPixels::Convert(const uint32_t* in, uint32_t* out, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const uint32_t pixel = in[i] & 0xFFFFFF;
    const size_t slot = (pixel * 2654435761u) >> 16;
    if (keys_[slot] != pixel) {
      const uint8_t rgb[3] = {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                              static_cast<uint8_t>(pixel)};
      uint8_t shown[3];
      transform_.Apply(rgb, shown, 1);
      keys_[slot] = pixel;
      values_[slot] = (uint32_t{shown[0]} << 16) | (uint32_t{shown[1]} << 8) | shown[2];
    }
    out[i] = values_[slot];
  }
}

}  // namespace vorlint::sim
