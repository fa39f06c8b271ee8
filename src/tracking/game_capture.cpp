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

// The parts as offsets from the game origin at 100 %: the block of the cells' samples, and each
// other point the step looks at, merged with a part near it.
struct PageParts {
  std::array<Rect, kMaxImageParts> rects{};
  int32_t count = 0;

  void Cover(Point p) {
    for (int32_t i = 0; i < count; ++i)
      if (rects[static_cast<size_t>(i)].Contains(p)) return;
    const Rect around = AroundPoint(p);
    for (int32_t i = 0; i < count; ++i) {
      Rect& r = rects[static_cast<size_t>(i)];
      if (Area(Union(r, around)) <= Area(r) + Area(around) + kMergeSlack) {
        r = Union(r, around);
        return;
      }
    }
    // More parts than an image holds would be a table grown beyond this scheme: take the whole
    // game area then (count 0).
    if (count == kMaxImageParts) {
      count = -1;
      return;
    }
    rects[static_cast<size_t>(count++)] = around;
  }
};

PageParts MakePageParts() {
  PageParts parts;
  Rect cells = AroundPoint(CellSampleA(1, 1));
  for (int32_t c = 1; c <= kBoardSize; ++c)
    for (int32_t r = 1; r <= kBoardSize; ++r)
      cells = Union(Union(cells, AroundPoint(CellSampleA(c, r))), AroundPoint(CellSampleB(c, r)));
  parts.rects[0] = cells;
  parts.count = 1;
  for (const ButtonCheck& check : kButtonChecks) {
    if (parts.count > 0) parts.Cover(check.a.at);
    if (parts.count > 0) parts.Cover(check.b.at);
  }
  if (parts.count > 0) parts.Cover(kDifficultyPoint);
  if (parts.count > 0) parts.Cover(kRowWarningPoint);
  return parts;
}

const PageParts& PagePartsOnce() {
  static const PageParts parts = MakePageParts();
  return parts;
}

}  // namespace

GameParts GamePartsAt(const GamePlace& place) {
  const PageParts& page = PagePartsOnce();
  GameParts parts;
  if (page.count <= 0) return parts;
  const Rect area = GameArea(place);
  for (int32_t i = 0; i < page.count; ++i) {
    const Rect& r = page.rects[static_cast<size_t>(i)];
    // The screen pixels that show page pixels left .. right - 1 and top .. bottom - 1.
    const Rect screen{CheckedAdd(place.origin.x, place.scale.Showing(r.left).first),
                      CheckedAdd(place.origin.y, place.scale.Showing(r.top).first),
                      CheckedAdd(CheckedAdd(place.origin.x, place.scale.Showing(r.right - 1).last), 1),
                      CheckedAdd(CheckedAdd(place.origin.y, place.scale.Showing(r.bottom - 1).last), 1)};
    parts.rects[static_cast<size_t>(parts.count++)] = Intersection(screen, area);
  }
  return parts;
}

Image CaptureGameParts(Desktop& desktop, const GamePlace& place) {
  const GameParts parts = GamePartsAt(place);
  const Rect area = GameArea(place);
  if (parts.count == 0) return desktop.CaptureArea(area);
  return desktop.CaptureParts(area, parts.rects.data(), parts.count);
}

GameScreen CaptureGame(Desktop& desktop, const GamePlace& place, const ShownColors* colors) {
  return GameScreen{CaptureGameParts(desktop, place), place, colors};
}

}  // namespace vorlint
