#include "tracking/game_capture.h"

#include <algorithm>
#include <array>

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

// The most screen pixels one transfer takes. Under Wine a transfer of 700 KB got fresh memory from
// the system every time (a page fault for each 4 KB, the most costly part of a step), one of
// 330 KB did not, and one transfer more costs far less than those faults.
constexpr int64_t kMaxPartPixels = 96 * 1024;

// The block of the samples of cell rows first .. last, as offsets from the game origin at 100 %.
Rect CellRows(int32_t first, int32_t last) {
  Rect rows = AroundPoint(CellSampleA(1, first));
  for (int32_t r = first; r <= last; ++r)
    for (int32_t c = 1; c <= kBoardSize; ++c)
      rows = Union(Union(rows, AroundPoint(CellSampleA(c, r))), AroundPoint(CellSampleB(c, r)));
  return rows;
}

// The parts as offsets from the game origin at 100 %: the cells' samples in bands of
// `rowsPerBand` rows, and each other point the step looks at. None where they would be more than
// an image holds: a table grown beyond this scheme takes the whole game area.
ImageParts MakePageParts(int32_t rowsPerBand) {
  ImageParts parts;
  bool covered = true;
  for (int32_t first = 1; first <= kBoardSize; first += rowsPerBand)
    covered = covered && parts.Add(CellRows(first, std::min(first + rowsPerBand - 1, kBoardSize)));
  for (const ButtonCheck& check : kButtonChecks) covered = covered && Cover(parts, check.a.at) && Cover(parts, check.b.at);
  covered = covered && Cover(parts, kDifficultyPoint) && Cover(parts, kRowWarningPoint);
  return covered ? parts : ImageParts{};
}

// For each number of rows to a band (1 .. kBoardSize): the first band and the page parts. Made
// once; a step only picks the row count its scale allows.
struct PageLayouts {
  std::array<Rect, kBoardSize + 1> firstBand{};
  std::array<ImageParts, kBoardSize + 1> parts{};
};
const PageLayouts& Layouts() {
  static const PageLayouts layouts = [] {
    PageLayouts made;
    for (int32_t rows = 1; rows <= kBoardSize; ++rows) {
      made.firstBand[static_cast<size_t>(rows)] = CellRows(1, rows);
      made.parts[static_cast<size_t>(rows)] = MakePageParts(rows);
    }
    return made;
  }();
  return layouts;
}

// As many rows of cells to a band as keep it within kMaxPartPixels at `scale`; at least one.
int32_t RowsPerBand(const DisplayScale& scale) {
  for (int32_t rows = kBoardSize; rows > 1; --rows) {
    const Rect& band = Layouts().firstBand[static_cast<size_t>(rows)];
    if (int64_t{scale.Apply(band.Width())} * scale.Apply(band.Height()) <= kMaxPartPixels) return rows;
  }
  return 1;
}

// The screen parts that show the page parts `page` of the game at `place`.
ImageParts OnScreen(const ImageParts& page, const GamePlace& place) {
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

}  // namespace

ImageParts GamePartsAt(const GamePlace& place) {
  return OnScreen(Layouts().parts[static_cast<size_t>(RowsPerBand(place.scale))], place);
}

Image CaptureGameParts(Desktop& desktop, const GamePlace& place) {
  const ImageParts parts = GamePartsAt(place);
  const Rect area = GameArea(place);
  return parts.count == 0 ? desktop.CaptureArea(area) : desktop.CaptureParts(area, parts);
}

GameScreen CaptureGame(Desktop& desktop, const GamePlace& place, const ShownColors* colors) {
  return GameScreen{CaptureGameParts(desktop, place), place, colors};
}

GameScreen CaptureBeforePress(Desktop& desktop, const GamePlace& place, const ShownColors* colors, BoardCell cell) {
  ImageParts page;
  Cover(page, kDifficultyPoint);
  Cover(page, CellSampleA(cell.column, cell.row));
  Cover(page, CellSampleB(cell.column, cell.row));
  return GameScreen{desktop.CaptureParts(GameArea(place), OnScreen(page, place)), place, colors};
}

}  // namespace vorlint
