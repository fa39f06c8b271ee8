// The page as a browser shows a fixed-size game at a display scaling or zoom other than 100 %:
// every page pixel enlarged (or reduced) by the scale with bilinear smoothing, so that edges blur
// as they do on a real scaled desktop.
#pragma once

#include <cstdint>
#include <vector>

#include "practice/page_canvas.h"

namespace vorlint::practice {

// The factor a page is drawn at: the display scaling times the browser's zoom, as an exact
// fraction (125 % at a zoom of 90 % is 9 / 8).
struct PageScale {
  int32_t numerator = 1;
  int32_t denominator = 1;

  constexpr PageScale() = default;
  // A whole percentage: 150 is 3 / 2.
  constexpr PageScale(int32_t percent) : numerator(percent), denominator(100) {}  // NOLINT: a percentage is a scale
  constexpr PageScale(int32_t n, int32_t d) : numerator(n), denominator(d) {}
  constexpr PageScale Times(PageScale other) const {
    return PageScale(numerator * other.numerator, denominator * other.denominator);
  }
  constexpr bool IsOne() const { return numerator == denominator; }
  friend constexpr bool operator==(PageScale a, PageScale b) {
    return int64_t{a.numerator} * b.denominator == int64_t{b.numerator} * a.denominator;
  }
};

// A length of the page at 100 % as it is shown at `scale`: rounded to the nearest pixel, halves up.
constexpr int32_t ScaledLength(int32_t length, PageScale scale) {
  return static_cast<int32_t>((int64_t{length} * scale.numerator * 2 + scale.denominator) / (2 * int64_t{scale.denominator}));
}

// The page pixel under a point of the scaled page: where a click there lands in the game. Points
// left of or above the page (a captured drag goes there) stay off it: the division rounds down.
constexpr PagePoint PagePointAt(PagePoint scaled, PageScale scale) {
  const auto at = [scale](int32_t v) {
    const int64_t n = (2 * int64_t{v} + 1) * scale.denominator, d = 2 * int64_t{scale.numerator};
    return static_cast<int32_t>(n / d - (n % d < 0 ? 1 : 0));
  };
  return PagePoint{at(scaled.x), at(scaled.y)};
}

class ScaledPage {
 public:
  // Draws `page` at `scale` (at least 1 / 4). 100 % copies it as it is. Only the scaled pixels
  // whose page pixels changed since the last call are drawn again.
  void Render(const PageCanvas& page, PageScale scale);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  const std::vector<Pixel>& pixels() const { return pixels_; }
  Pixel At(int32_t x, int32_t y) const { return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]; }

 private:
  // A scaled pixel's source along one axis: the two page pixels around it and the weight of the
  // second, in 256ths.
  struct Tap {
    int32_t first = 0;
    int32_t second = 0;
    int32_t weight = 0;
  };
  static std::vector<Tap> Taps(int32_t length, int32_t scaledLength, PageScale scale);

  PageScale scale_{0, 1};
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  std::vector<Pixel> pixels_;
  std::vector<Pixel> drawn_;  // the page as last drawn; empty before the first draw at this percent
};

}  // namespace vorlint::practice
