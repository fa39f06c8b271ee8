// The page as a browser shows a fixed-size game at a display scaling other than 100 %: every
// page pixel enlarged (or reduced) by percent / 100 with bilinear smoothing, so that edges blur
// as they do on a real scaled desktop.
#pragma once

#include <cstdint>
#include <vector>

#include "practice/page_canvas.h"

namespace vorlint::practice {

// A length of the page at 100 % as it is shown at `percent`: rounded to the nearest pixel,
// halves up.
constexpr int32_t ScaledLength(int32_t length, int32_t percent) { return (length * percent * 2 + 100) / 200; }

// The page pixel under a point of the scaled page: where a click there lands in the game. Points
// left of or above the page (a captured drag goes there) stay off it: the division rounds down.
constexpr PagePoint PagePointAt(PagePoint scaled, int32_t percent) {
  const auto at = [percent](int32_t v) {
    const int32_t n = v * 200 + 100, d = 2 * percent;
    return n / d - (n % d < 0 ? 1 : 0);
  };
  return PagePoint{at(scaled.x), at(scaled.y)};
}

class ScaledPage {
 public:
  // Draws `page` at `percent` (at least 25). 100 copies it as it is. Only the scaled pixels
  // whose page pixels changed since the last call are drawn again.
  void Render(const PageCanvas& page, int32_t percent);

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
  static std::vector<Tap> Taps(int32_t length, int32_t scaledLength, int32_t percent);

  int32_t percent_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  std::vector<Pixel> pixels_;
  std::vector<Pixel> drawn_;  // the page as last drawn; empty before the first draw at this percent
};

}  // namespace vorlint::practice
