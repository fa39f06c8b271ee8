// Plain geometry that crosses the platform seam: screen pixels, 32-bit signed.
#pragma once

#include <cstdint>

namespace vorlint {

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Right and bottom are exclusive: width = right - left.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The part of `a` that lies inside `b`; an empty rectangle (width or height 0) when none does.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
  const int32_t left = a.left > b.left ? a.left : b.left, right = a.right < b.right ? a.right : b.right;
  const int32_t top = a.top > b.top ? a.top : b.top, bottom = a.bottom < b.bottom ? a.bottom : b.bottom;
  if (left >= right || top >= bottom) return Rect{left, top, left, top};
  return Rect{left, top, right, bottom};
}

// An opaque window identity; 0 means no window.
using WindowHandle = uintptr_t;

}  // namespace vorlint
