#include "tracking/game_capture.h"

#include <algorithm>

#include "base/checked_math.h"
#include "board/board_reader.h"
#include "vision/button_checks.h"

namespace vorlint {

namespace {

// Page pixels to spare around every point, so that a sample's neighbourhood is taken too.
constexpr int32_t kMargin = 1;
// Two parts are taken as one where that adds at most this many page pixels: one transfer costs
// more than a few pixels.
constexpr int64_t kMergeSlack = 64;

int64_t Area(const Rect& r) { return int64_t{r.Width()} * r.Height(); }
Rect Union(const Rect& a, const Rect& b) {
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
Rect AroundPoint(Point p) { return Rect{p.x - kMargin, p.y - kMargin, p.x + 1 + kMargin, p.y + 1 + kMargin}; }

// Adds point `p` of the page to `parts`, merged with a part near it where there is one. False
// when the parts are full.
bool Cover(ImageParts& parts, Point p) {
  if (parts.Contains(p)) return true;
  const Rect around = AroundPoint(p);
  for (int32_t i = 0; i < parts.count; ++i) {
    Rect& r = parts.rects[static_cast<size_t>(i)];
    if (Area(Union(r, around)) <= Area(r) + Area(around) + kMergeSlack) {
      r = Union(r, around);
      return true;
    }
  }
  return parts.Add(around);
}

// The parts as offsets from the game origin at 100 %: the block of the cells' samples, and each
// other point the step looks at. None where they would be more than an image holds: a table grown
// beyond this scheme takes the whole game area.
ImageParts MakePageParts() {
  Rect cells = AroundPoint(CellSampleA(1, 1));
  for (int32_t c = 1; c <= kBoardSize; ++c)
    for (int32_t r = 1; r <= kBoardSize; ++r)
      cells = Union(Union(cells, AroundPoint(CellSampleA(c, r))), AroundPoint(CellSampleB(c, r)));
  ImageParts parts;
  parts.Add(cells);
  bool covered = true;
  for (const ButtonCheck& check : kButtonChecks) covered = covered && Cover(parts, check.a.at) && Cover(parts, check.b.at);
  covered = covered && Cover(parts, kDifficultyPoint) && Cover(parts, kRowWarningPoint);
  return covered ? parts : ImageParts{};
}

}  // namespace

ImageParts GamePartsAt(const GamePlace& place) {
  static const ImageParts page = MakePageParts();
  const Rect area = GameArea(place);
  ImageParts parts;
  for (int32_t i = 0; i < page.count; ++i) {
    const Rect& r = page.rects[static_cast<size_t>(i)];
    // The screen pixels that show page pixels left .. right - 1 and top .. bottom - 1.
    const Rect screen{CheckedAdd(place.origin.x, place.scale.Showing(r.left).first),
                      CheckedAdd(place.origin.y, place.scale.Showing(r.top).first),
                      CheckedAdd(CheckedAdd(place.origin.x, place.scale.Showing(r.right - 1).last), 1),
                      CheckedAdd(CheckedAdd(place.origin.y, place.scale.Showing(r.bottom - 1).last), 1)};
    parts.Add(Intersection(screen, area));
  }
  return parts;
}

Image CaptureGameParts(Desktop& desktop, const GamePlace& place) {
  const ImageParts parts = GamePartsAt(place);
  const Rect area = GameArea(place);
  return parts.count == 0 ? desktop.CaptureArea(area) : desktop.CaptureParts(area, parts);
}

GameScreen CaptureGame(Desktop& desktop, const GamePlace& place, const ShownColors* colors) {
  return GameScreen{CaptureGameParts(desktop, place), place, colors};
}

}  // namespace vorlint
