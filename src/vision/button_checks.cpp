#include "vision/button_checks.h"

#include <algorithm>

namespace vorlint {

namespace {

constexpr Color kLit = Rgb(91, 160, 253);  // every blue button's colour under the pointer

constexpr SamplePoint One(int32_t x, int32_t y, Color c) { return SamplePoint{{x, y}, {c, c}, 1}; }
constexpr SamplePoint Two(int32_t x, int32_t y, Color c1, Color c2) { return SamplePoint{{x, y}, {c1, c2}, 2}; }
constexpr Rect ClickArea(int32_t x0, int32_t w, int32_t y0, int32_t h) { return Rect{x0, y0, x0 + w, y0 + h}; }

// The large blue "Okay!" button: one shape, point B 47 pixels below point A, the click
// rectangle starting 16 pixels below it.
constexpr ButtonCheck OkayBang(int32_t ya) {
  return ButtonCheck{"Okay!",      Two(400, ya, Rgb(47, 146, 216), kLit), Two(400, ya + 47, Rgb(90, 95, 211), kLit), 7,
                     ClickArea(398, 51, ya + 16, 16), 500};
}

}  // namespace

const std::array<ButtonCheck, kButtonCheckCount> kButtonChecks = {{
    {"Continue Game", Two(400, 128, Rgb(46, 145, 216), kLit), Two(400, 175, Rgb(90, 95, 211), kLit), 7,
     ClickArea(356, 127, 144, 15), 500},
    OkayBang(458),
    OkayBang(483),
    OkayBang(496),
    OkayBang(478),
    OkayBang(490),
    OkayBang(464),
    {"< back <", One(12, 25, Rgb(39, 87, 165)), One(20, 25, Rgb(255, 255, 255)), 7, ClickArea(21, 14, 19, 14), 1000},
    {"Continue", Two(400, 380, Rgb(47, 146, 216), kLit), Two(400, 414, Rgb(90, 95, 211), kLit), 7,
     ClickArea(390, 69, 391, 12), 500},
    {"Okay", Two(400, 367, Rgb(47, 145, 216), kLit), Two(400, 401, Rgb(89, 96, 211), kLit), 7,
     ClickArea(406, 36, 378, 12), 500},
    {"Play", One(377, 379, Rgb(70, 46, 30)), One(415, 485, Rgb(255, 255, 255)), 9, ClickArea(374, 54, 482, 20), 2000},
    {"Next", One(400, 504, Rgb(108, 165, 174)), One(400, 505, Rgb(45, 100, 108)), 9, ClickArea(362, 78, 442, 6), 1000},
}};

namespace {
// Whether the pixels that show the point match one of its references as the screen shows them.
bool ShowsPure(const GameScreen& screen, const SamplePoint& point, int16_t tolerance) {
  const PixelSamples samples = screen.SamplesAt(point.at.x, point.at.y);
  for (int i = 0; i < point.count; ++i)
    if (samples.AnyNear(screen.Shown(point.references[static_cast<size_t>(i)]), tolerance)) return true;
  return false;
}

// (a * (256 - w) + b * w) / 256 for each channel, as the browser's smoothing mixes two pixels.
Color Blend(Color a, Color b, int32_t w) {
  const auto mix = [a, b, w](int shift) { return (((a >> shift) & 255) * (256 - w) + ((b >> shift) & 255) * w + 128) >> 8; };
  return Rgb(mix(0), mix(8), mix(16));
}

// Point `self` of a two-point test, one page pixel from `other`, where `self` is a band one pixel
// thick: enlarged with smoothing, no screen pixel may show it pure. The screen pixels between the
// two centres are blends of the two known colours, and the one nearest to `self` must show the
// blend of a reference of `self` and one of `other` (as the screen shows them: the browser
// converts the page's colours before it enlarges it) at its weight. False when the points are not
// neighbours or no screen pixel lies between their centres (at 100 %, where nothing blends).
bool MatchesBlendBeside(const GameScreen& screen, const SamplePoint& self, const SamplePoint& other,
                        int16_t tolerance) {
  const int32_t dx = other.at.x - self.at.x, dy = other.at.y - self.at.y;
  if (!((dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1)))) return false;
  const DisplayScale& scale = screen.place.scale;
  const bool vertical = dx == 0;
  const int32_t selfAlong = vertical ? self.at.y : self.at.x;
  const int32_t low = std::min(selfAlong, vertical ? other.at.y : other.at.x);
  const DisplayScale::Span between = scale.Between(low);
  if (between.first > between.last) return false;
  const int32_t pixel = selfAlong == low ? between.first : between.last;
  const int32_t share = scale.ShareOfNext(low, pixel);  // of the higher of the two page pixels
  const DisplayScale::Span across = scale.Showing(vertical ? self.at.x : self.at.y);
  for (int32_t c = across.first; c <= across.last; ++c) {
    const Color shown = vertical ? screen.ScreenPixelAt(c, pixel) : screen.ScreenPixelAt(pixel, c);
    for (int i = 0; i < self.count; ++i)
      for (int j = 0; j < other.count; ++j) {
        const Color mine = screen.Shown(self.references[static_cast<size_t>(i)]);
        const Color theirs = screen.Shown(other.references[static_cast<size_t>(j)]);
        const Color expected = selfAlong == low ? Blend(mine, theirs, share) : Blend(theirs, mine, share);
        if (ColorNear(shown, expected, tolerance)) return true;
      }
  }
  return false;
}
}  // namespace

// A point passes when the pixels that show it match a reference. Of two points one page pixel
// apart, one may instead pass as the smoothing's blend beside the other, which must then pass as
// itself: one band one pixel thick beside a wider one. (Two blends alone would let a plain area
// of a colour between the two pass for the pair.)
bool TwoPointTest(const GameScreen& screen, const SamplePoint& a, const SamplePoint& b, int16_t tolerance) {
  if (ShowsPure(screen, a, tolerance))
    return ShowsPure(screen, b, tolerance) || MatchesBlendBeside(screen, b, a, tolerance);
  return MatchesBlendBeside(screen, a, b, tolerance) && ShowsPure(screen, b, tolerance);
}

const ButtonCheck* FirstMatchingCheck(const GameScreen& screen) {
  for (const ButtonCheck& check : kButtonChecks)
    if (TwoPointTest(screen, check.a, check.b, check.tolerance)) return &check;
  return nullptr;
}

CheckFit FitOfCheck(const GameScreen& screen, const ButtonCheck& check) {
  CheckFit fit;
  for (const SamplePoint* point : {&check.a, &check.b}) {
    const PixelSamples samples = screen.SamplesAt(point->at.x, point->at.y);
    for (int32_t i = 0; i < samples.count; ++i) {
      bool near = false;
      for (int r = 0; r < point->count; ++r)
        near = near || ColorNear(samples.colors[static_cast<size_t>(i)],
                                 screen.Shown(point->references[static_cast<size_t>(r)]), check.tolerance);
      fit.stray += near ? 0 : 1;
    }
    for (int32_t dy = -1; dy <= 1; ++dy)
      for (int32_t dx = -1; dx <= 1; ++dx) {
        const SamplePoint around{{point->at.x + dx, point->at.y + dy}, point->references, point->count};
        fit.around += ShowsPure(screen, around, check.tolerance) ? 1 : 0;
      }
  }
  return fit;
}

std::vector<Color> DialogReferenceColors() {
  std::vector<Color> colors;
  for (const ButtonCheck& check : kButtonChecks)
    for (const SamplePoint* point : {&check.a, &check.b})
      for (int i = 0; i < point->count; ++i) colors.push_back(point->references[static_cast<size_t>(i)]);
  return colors;
}

int RowOf(const ButtonCheck& check) { return static_cast<int>(&check - kButtonChecks.data()) + 1; }

}  // namespace vorlint
