// The fuzz input of the screen step: a black screen of any size up to 65535 pixels a side, and up
// to a 4K screen's worth of pixels, with the game origin anywhere, painted point by point at
// offsets from that origin, so that a mutation of the origin or the size moves the game over the
// screen without repainting it. The step reads only a few hundred points, so a painted
// background would add nothing.
//   bytes 0-1    width, 2-3 height (little-endian; a screen of more than kMaxScreenPixels keeps
//                its width and as many rows as fit)
//   bytes 4-7    the origin's x, 8-11 its y (little-endian, signed: also far outside the screen)
//   then 7 bytes per point: dx, dy (little-endian, signed 16-bit offsets from the origin), red,
//   green, blue.
// A header cut short reads as zeros; an incomplete last point is left out.
#pragma once

#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"

namespace vorlint::fuzz {

struct ScreenDot {
  int16_t dx = 0, dy = 0;
  Color color = 0;
};

struct ScreenInput {
  int32_t width = 0, height = 0;
  Point origin;
  std::vector<ScreenDot> dots;
};

constexpr size_t kScreenHeaderSize = 12, kScreenDotSize = 7;
constexpr size_t kMaxScreenPixels = size_t{1} << 23;  // 3840 x 2160 fits

namespace detail {
inline uint32_t Le(const uint8_t* at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | at[i];
  return value;
}
inline void PutLe(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}
inline Color ColorAt(const uint8_t* at) { return Rgb(at[0], at[1], at[2]); }
inline void PutColor(std::string& bytes, Color color) {
  for (int i = 0; i < 3; ++i) bytes += static_cast<char>(static_cast<uint32_t>(color) >> (8 * i) & 0xFF);
}
}  // namespace detail

inline ScreenInput DecodeScreenInput(const uint8_t* data, size_t size) {
  uint8_t header[kScreenHeaderSize] = {};
  for (size_t i = 0; i < kScreenHeaderSize && i < size; ++i) header[i] = data[i];
  ScreenInput input;
  input.width = static_cast<int32_t>(detail::Le(header, 2));
  input.height = static_cast<int32_t>(detail::Le(header + 2, 2));
  if (static_cast<size_t>(input.width) * static_cast<size_t>(input.height) > kMaxScreenPixels) {
    input.height = static_cast<int32_t>(kMaxScreenPixels / static_cast<size_t>(input.width));
  }
  input.origin = Point{static_cast<int32_t>(detail::Le(header + 4, 4)), static_cast<int32_t>(detail::Le(header + 8, 4))};
  for (size_t at = kScreenHeaderSize; at + kScreenDotSize <= size; at += kScreenDotSize) {
    input.dots.push_back(ScreenDot{static_cast<int16_t>(detail::Le(data + at, 2)),
                                   static_cast<int16_t>(detail::Le(data + at + 2, 2)), detail::ColorAt(data + at + 4)});
  }
  return input;
}

inline std::string EncodeScreenInput(const ScreenInput& input) {
  std::string bytes;
  detail::PutLe(bytes, static_cast<uint32_t>(input.width), 2);
  detail::PutLe(bytes, static_cast<uint32_t>(input.height), 2);
  detail::PutLe(bytes, static_cast<uint32_t>(input.origin.x), 4);
  detail::PutLe(bytes, static_cast<uint32_t>(input.origin.y), 4);
  for (const ScreenDot& dot : input.dots) {
    detail::PutLe(bytes, static_cast<uint16_t>(dot.dx), 2);
    detail::PutLe(bytes, static_cast<uint16_t>(dot.dy), 2);
    detail::PutColor(bytes, dot.color);
  }
  return bytes;
}

// The screen an input paints, as the step's one capture. Filling millions of pixels anew for
// every input would cost far more than the step, so one black buffer, as large as the largest
// screen, serves every input: the screen is its last width x height pixels, the rest is poisoned
// so that a read before the screen's first pixel or after its last meets the address sanitizer,
// and the points an input paints are put back to black before the next one.
class ScreenCanvas {
 public:
  ScreenCanvas() : pixels_(kMaxScreenPixels, PixelFromColor(kBlack)) { Poison(0, kMaxScreenPixels); }

  Image Paint(const ScreenInput& input) {
    for (const size_t at : painted_) pixels_[at] = PixelFromColor(kBlack);
    painted_.clear();
    const size_t count = static_cast<size_t>(input.width) * static_cast<size_t>(input.height);
    // An even first pixel starts the screen on an 8-byte boundary, the sanitizer's unit; a screen
    // of an odd count leaves one poisoned pixel after its last.
    const size_t first = kMaxScreenPixels - count - count % 2;
    // Only the pixels that change state are (un)poisoned: a change of size costs its difference.
    if (first < first_) Unpoison(first, first_);
    if (first > first_) Poison(first_, first);
    first_ = first;
    // The last 8 bytes, which the sanitizer poisons as a whole or from an offset on, are set as one.
    constexpr size_t kLastTwo = kMaxScreenPixels - 2;
    if (count == 0) {
      Poison(kLastTwo, kMaxScreenPixels);
    } else {
      Unpoison(kLastTwo, kMaxScreenPixels);
      if (count % 2 != 0) Poison(kLastTwo + 1, kMaxScreenPixels);
    }
    for (const ScreenDot& dot : input.dots) {
      const int64_t x = static_cast<int64_t>(input.origin.x) + dot.dx, y = static_cast<int64_t>(input.origin.y) + dot.dy;
      if (x < 0 || y < 0 || x >= input.width || y >= input.height) continue;  // off the screen
      painted_.push_back(first + static_cast<size_t>(y * input.width + x));
      pixels_[painted_.back()] = PixelFromColor(dot.color);
    }
    return Image{input.width, input.height, input.width, pixels_.data() + first, Point{}};
  }

 private:
  static constexpr Color kBlack = Rgb(0, 0, 0);
  void Poison(size_t from, size_t to) {
    ASAN_POISON_MEMORY_REGION(pixels_.data() + from, (to - from) * sizeof(uint32_t));
  }
  void Unpoison(size_t from, size_t to) {
    ASAN_UNPOISON_MEMORY_REGION(pixels_.data() + from, (to - from) * sizeof(uint32_t));
  }

  std::vector<uint32_t> pixels_;
  std::vector<size_t> painted_;
  size_t first_ = kMaxScreenPixels;  // where the unpoisoned screen begins
};

}  // namespace vorlint::fuzz
