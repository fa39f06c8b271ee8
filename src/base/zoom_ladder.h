// A browser's zoom steps and the scale at which it draws a page at each of them. Browsers offer
// different ladders of steps and turn a zoom into a scale in their own ways: most draw at the
// display scaling times the zoom exactly; some lay the page out in whole sixtieths of a page pixel
// per screen pixel, and round the scale to them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "base/browser_zoom.h"
#include "base/display_scale.h"

namespace vorlint {

// How a browser turns its zoom at a display scaling into the scale of the page.
enum class ZoomRounding {
  // The exact product of the two.
  Exact,
  // A whole number of sixtieths of a page pixel per screen pixel: the display scaling is rounded to
  // that first, then the zoom, each to the nearest whole number of sixtieths (halves up).
  Sixtieths,
};

// The scale of a page drawn at `zoom` on a display at `display`, as a browser of this rounding
// draws it. Beyond the 32-bit range it is a StepFault.
constexpr DisplayScale ZoomedScale(DisplayScale display, BrowserZoom zoom, ZoomRounding rounding) {
  if (rounding == ZoomRounding::Exact) return display.Zoomed(zoom);
  constexpr int64_t kUnits = 60;  // sixtieths of a page pixel
  // Sixtieths per screen pixel at the default zoom: round(60 / display), at least 1.
  const int64_t atDefault = std::max<int64_t>(1, (2 * kUnits * display.Denominator() + display.Numerator()) /
                                                     (2 * int64_t{display.Numerator()}));
  // At the zoom: round(atDefault / zoom), at least 1.
  const int64_t atZoom = std::max<int64_t>(1, (2 * atDefault * zoom.denominator + zoom.numerator) /
                                                  (2 * int64_t{zoom.numerator}));
  return DisplayScale::FromFraction(static_cast<int32_t>(kUnits), static_cast<int32_t>(atZoom));
}

// A browser's zoom steps, from the smallest up, the default zoom among them, and how it rounds.
struct ZoomLadder {
  std::span<const BrowserZoom> steps;
  ZoomRounding rounding = ZoomRounding::Exact;

  // The page's scale at `zoom` on a display at `display`.
  constexpr DisplayScale ScaleAt(DisplayScale display, BrowserZoom zoom) const {
    return ZoomedScale(display, zoom, rounding);
  }
  // The steps in the order a search tries them: the default zoom first, then outward from it,
  // the smaller of each pair first.
  struct SearchOrder {
    std::array<BrowserZoom, 24> list{};
    size_t count = 0;
    const BrowserZoom* begin() const { return list.data(); }
    const BrowserZoom* end() const { return list.data() + count; }
  };
  SearchOrder InSearchOrder() const {
    SearchOrder order;
    const auto middle = std::find(steps.begin(), steps.end(), kDefaultZoom);
    const ptrdiff_t at = middle - steps.begin(), size = std::ssize(steps);
    for (ptrdiff_t d = 0; d < size && order.count < order.list.size(); ++d) {
      if (d == 0) {
        if (at < size) order.list[order.count++] = steps[static_cast<size_t>(at)];
        continue;
      }
      if (at - d >= 0 && at - d < size) order.list[order.count++] = steps[static_cast<size_t>(at - d)];
      if (at + d < size && order.count < order.list.size()) order.list[order.count++] = steps[static_cast<size_t>(at + d)];
    }
    return order;
  }
};

}  // namespace vorlint
