// The scale at which the display draws the game: a browser at its default zoom draws a page
// dpi / 96 times its own size, screen pixel i covering page points [i / s, (i + 1) / s). Every
// length and offset of the game is known at 100 % and reaches the screen through this class
// alone: Apply for the points the program acts on, Showing for the pixels it looks at.
#pragma once

#include <cstdint>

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
    const int64_t floor = num / den - (num % den < 0 ? 1 : 0);
    const int64_t ceil = floor + (num % den != 0 ? 1 : 0);
    if (floor < INT32_MIN || ceil > INT32_MAX) throw StepFault("coordinate overflow");
    return Span{static_cast<int32_t>(floor), static_cast<int32_t>(ceil)};
  }

  friend constexpr bool operator==(const DisplayScale& a, const DisplayScale& b) {
    return int64_t{a.numerator_} * b.denominator_ == int64_t{b.numerator_} * a.denominator_;
  }

 private:
  constexpr DisplayScale(int32_t numerator, int32_t denominator) : numerator_(numerator), denominator_(denominator) {}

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
  friend bool operator==(const GamePlace&, const GamePlace&) = default;
};

}  // namespace vorlint
