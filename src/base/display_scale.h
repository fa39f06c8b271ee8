// The scale at which the display draws the game: a browser draws a page dpi / 96 times its own
// size, times its zoom, screen pixel i covering page points [i / s, (i + 1) / s). The scale is the
// exact fraction, never rounded to a whole percent (125 % at 90 % zoom is 112.5 %). Every length
// and offset of the game is known at 100 % and reaches the screen through this class alone: Apply
// for the points the program acts on, Showing and Between for the pixels it looks at.
#pragma once

#include <cstdint>

#include <numeric>

#include "base/browser_zoom.h"
#include "base/checked_math.h"
#include "base/geometry.h"

namespace vorlint {

class DisplayScale {
 public:
  static constexpr int32_t kBaseDpi = 96;  // 100 %

  // 100 %: everything where it is.
  constexpr DisplayScale() = default;
  // The scale of a window drawn at `dpi` dots per inch. A DPI the system cannot mean (0 or
  // less) counts as 96.
  static constexpr DisplayScale FromDpi(int32_t dpi) { return DisplayScale(dpi > 0 ? dpi : kBaseDpi, kBaseDpi); }
  // `percent` as display settings show it (125 for 120 DPI); 0 or less counts as 100.
  static constexpr DisplayScale FromPercent(int32_t percent) { return DisplayScale(percent > 0 ? percent : 100, 100); }
  // numerator / denominator (1875 / 1000 for 187.5 %); anything not positive counts as 100 %.
  static constexpr DisplayScale FromFraction(int32_t numerator, int32_t denominator) {
    return numerator > 0 && denominator > 0 ? Reduced(numerator, denominator) : DisplayScale();
  }

  // The scale of a page drawn at this display scaling and the browser's `zoom`: the exact product.
  constexpr DisplayScale Zoomed(BrowserZoom zoom) const {
    return Reduced(int64_t{numerator_} * zoom.numerator, int64_t{denominator_} * zoom.denominator);
  }
  constexpr int32_t Numerator() const { return numerator_; }
  constexpr int32_t Denominator() const { return denominator_; }

  // A length or offset at 100 % as drawn at this scale: v times the scale, rounded to the
  // nearest pixel with halves away from zero. Beyond the 32-bit range it is a StepFault.
  int32_t Apply(int32_t v) const {
    const int64_t twice = 2 * int64_t{v} * numerator_;
    const int64_t magnitude = ((twice < 0 ? -twice : twice) + denominator_) / (2 * int64_t{denominator_});
    const int64_t rounded = twice < 0 ? -magnitude : magnitude;
    if (rounded < INT32_MIN || rounded > INT32_MAX) throw StepFault("coordinate overflow");
    return static_cast<int32_t>(rounded);
  }
  Size Apply(Size s) const { return Size{Apply(s.width), Apply(s.height)}; }

  // The screen offsets whose pixels show page pixel v. The browser enlarges with smoothing, so a
  // screen pixel mixes the page pixels around its centre: these are the (one or two) screen
  // pixels whose centres lie nearest to v's centre on either side. Wherever an edge of the page
  // runs next to v, one of them mixes v only with its neighbour on v's own side. At 100 % it is
  // v alone. Beyond the 32-bit range it is a StepFault.
  struct Span {
    int32_t first;
    int32_t last;  // first or first + 1
  };
  Span Showing(int32_t v) const {
    // v's centre on the screen, less half a pixel: ((2v + 1) n - d) / 2d.
    const int64_t num = (2 * int64_t{v} + 1) * numerator_ - denominator_, den = 2 * int64_t{denominator_};
    const int64_t floor = FloorDiv(num, den);
    const int64_t ceil = floor + (num % den != 0 ? 1 : 0);
    if (floor < INT32_MIN || ceil > INT32_MAX) throw StepFault("coordinate overflow");
    return Span{static_cast<int32_t>(floor), static_cast<int32_t>(ceil)};
  }

  // The screen offsets whose centres lie strictly between the centres of page pixels v and v + 1
  // (none at 100 % and below 100 % mostly): the browser's smoothing draws each of them as a blend
  // of the two. `first` is the one nearest to v, `last` the one nearest to v + 1; empty when
  // first > last. Beyond the 32-bit range it is a StepFault.
  Span Between(int32_t v) const {
    // Screen pixel i shows page point p(i) = ((2i + 1) d - n) / 2n; v < p(i) < v + 1.
    const int64_t den = 2 * int64_t{denominator_};
    const int64_t low = (2 * int64_t{v} + 1) * numerator_ - denominator_;
    const int64_t high = (2 * int64_t{v} + 3) * numerator_ - denominator_;
    const int64_t first = FloorDiv(low, den) + 1;
    const int64_t last = -FloorDiv(-high, den) - 1;
    if (first < INT32_MIN || first > INT32_MAX || last < INT32_MIN || last > INT32_MAX)
      throw StepFault("coordinate overflow");
    return Span{static_cast<int32_t>(first), static_cast<int32_t>(last)};
  }
  // The first screen offset whose pixel's centre lies at page coordinate v or beyond: the screen
  // pixels [FirstCentreFrom(a), FirstCentreFrom(b)) are those whose centres lie on page pixels a
  // to b - 1, where a press lands inside them at any scale. v itself at 100 %. Beyond the 32-bit
  // range it is a StepFault.
  int32_t FirstCentreFrom(int32_t v) const {
    // ceil(v s - 1/2) = ceil((2 v n - d) / 2d)
    const int64_t first = -FloorDiv(-(2 * int64_t{v} * numerator_ - denominator_), 2 * int64_t{denominator_});
    if (first < INT32_MIN || first > INT32_MAX) throw StepFault("coordinate overflow");
    return static_cast<int32_t>(first);
  }

  // How much of page pixel v + 1 the smoothing mixes into screen pixel i, in 256ths, for a pixel
  // i that Between(v) names: p(i) - v, rounded to the nearest 256th.
  int32_t ShareOfNext(int32_t v, int32_t i) const {
    const int64_t num = (2 * int64_t{i} + 1) * denominator_ - (2 * int64_t{v} + 1) * numerator_;
    return static_cast<int32_t>((num * 256 + numerator_) / (2 * int64_t{numerator_}));
  }

  friend constexpr bool operator==(const DisplayScale& a, const DisplayScale& b) {
    return int64_t{a.numerator_} * b.denominator_ == int64_t{b.numerator_} * a.denominator_;
  }

 private:
  constexpr DisplayScale(int32_t numerator, int32_t denominator) : numerator_(numerator), denominator_(denominator) {}
  // n / d in lowest terms; both positive. A fraction whose terms stay beyond 32 bits is a StepFault.
  static constexpr DisplayScale Reduced(int64_t n, int64_t d) {
    const int64_t g = std::gcd(n, d);
    n /= g;
    d /= g;
    if (n > INT32_MAX || d > INT32_MAX) throw StepFault("scale overflow");
    return DisplayScale(static_cast<int32_t>(n), static_cast<int32_t>(d));
  }
  static constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

  int32_t numerator_ = 1;  // the scale is numerator_ / denominator_, both positive
  int32_t denominator_ = 1;
};

// Where the game is on the screen and how large it is drawn: the top-left corner of its page
// area and the scale of that window. Offsets are given as at 100 %.
struct GamePlace {
  Point origin;  // GameLeft, GameTop
  DisplayScale scale;

  // The screen point at an offset from the game origin.
  Point At(int32_t dx, int32_t dy) const {
    return Point{CheckedAdd(origin.x, scale.Apply(dx)), CheckedAdd(origin.y, scale.Apply(dy))};
  }
  // The screen pixels whose centres lie inside `area`, given as at 100 %: where a press lands
  // inside it. Below 100 % a page pixel may have no screen pixel of its own, so this is not
  // At(left, top) to At(right, bottom).
  Rect Covering(const Rect& area) const {
    return Rect{CheckedAdd(origin.x, scale.FirstCentreFrom(area.left)), CheckedAdd(origin.y, scale.FirstCentreFrom(area.top)),
                CheckedAdd(origin.x, scale.FirstCentreFrom(area.right)),
                CheckedAdd(origin.y, scale.FirstCentreFrom(area.bottom))};
  }
  friend bool operator==(const GamePlace&, const GamePlace&) = default;
};

}  // namespace vorlint
