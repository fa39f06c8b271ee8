// A captured area of the screen: a view of 32-bit pixels, as a top-down DIB section holds them,
// that knows where on the screen it was taken.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "base/geometry.h"

namespace vorlint {

// A colour as the program compares them: red + 256 * green + 65536 * blue.
using Color = int32_t;

constexpr Color Rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// The colour a point outside the image reads as: all bits set.
constexpr Color kInvalidColor = -1;

// The rectangles an image is taken in, a few at most (see Image::parts).
struct ImageParts {
  static constexpr int32_t kMax = 32;
  std::array<Rect, kMax> rects{};
  int32_t count = 0;

  // False, and nothing added, when the parts are full.
  bool Add(const Rect& r) {
    if (count == kMax) return false;
    rects[static_cast<std::size_t>(count++)] = r;
    return true;
  }
  bool Contains(Point p) const {
    for (int32_t i = 0; i < count; ++i)
      if (rects[static_cast<std::size_t>(i)].Contains(p)) return true;
    return false;
  }
};

// Which of a surface's captures an image shows. The surface's next capture takes its memory
// (perhaps anew, at another size): an image of an earlier one then reads as outside everywhere,
// never another moment's pixels nor memory let go, and a debug build stops at the read.
struct CaptureMark {
  const uint64_t* latest = nullptr;  // the surface's count of captures; none: memory that stays
  uint64_t taken = 0;                // the count at this capture

  bool Current() const { return latest == nullptr || *latest == taken; }
};

// Pixels are stored 0x00RRGGBB (blue in the lowest byte), row after row from the top,
// `stride` pixels apart. The view does not own the memory.
struct Image {
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;
  const uint32_t* pixels = nullptr;
  Point origin;  // the screen point (virtual-screen coordinates) of the top-left pixel
  // An image taken in parts holds only the pixels inside them (screen rectangles): a point
  // elsewhere reads as outside the image. None: the whole image was taken.
  ImageParts parts{};
  CaptureMark capture{};

  // The colour at a screen point; kInvalidColor outside the image or its parts.
  Color PixelAt(int32_t x, int32_t y) const {
    const bool current = capture.Current();
    assert(current && "an image read after a later capture took its memory");
    const int64_t column = int64_t{x} - origin.x, row = int64_t{y} - origin.y;
    if (!current || column < 0 || row < 0 || column >= width || row >= height || !InParts(Point{x, y}))
      return kInvalidColor;
    const uint32_t p = pixels[row * stride + column];
    return static_cast<Color>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
  }

  bool InParts(Point p) const { return parts.count == 0 || parts.Contains(p); }
};

// Stores a colour into a pixel of the layout above.
constexpr uint32_t PixelFromColor(Color c) {
  const auto u = static_cast<uint32_t>(c);
  return ((u & 0xFF) << 16) | (u & 0xFF00) | ((u >> 16) & 0xFF);
}

}  // namespace vorlint
