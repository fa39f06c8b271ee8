// A captured screen: a view of 32-bit pixels, as a top-down DIB section holds them.
#pragma once

#include <cstdint>

namespace vorlint {

// A colour as the program compares them: red + 256 * green + 65536 * blue.
using Color = int32_t;

constexpr Color Rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// The colour a point outside the image reads as: all bits set.
constexpr Color kInvalidColor = -1;

// Pixels are stored 0x00RRGGBB (blue in the lowest byte), row after row from the top,
// `stride` pixels apart. The view does not own the memory.
struct Image {
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;
  const uint32_t* pixels = nullptr;

  Color PixelAt(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kInvalidColor;
    const uint32_t p = pixels[static_cast<int64_t>(y) * stride + x];
    return static_cast<Color>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
  }
};

// Stores a colour into a pixel of the layout above.
constexpr uint32_t PixelFromColor(Color c) {
  const auto u = static_cast<uint32_t>(c);
  return ((u & 0xFF) << 16) | (u & 0xFF00) | ((u >> 16) & 0xFF);
}

}  // namespace vorlint
