#include "tracking/page_finder.h"

#include <algorithm>
#include <vector>

#include "base/checked_math.h"
#include "base/ticks.h"
#include "tracking/game_evidence.h"
#include "vision/color_near.h"

namespace vorlint {

namespace {

enum class Evidence { None, Dialog, Board };

// How far the pixels that show a check's point are from the nearest of its references.
int32_t Mismatch(const GameScreen& screen, const SamplePoint& point) {
  const PixelSamples samples = screen.SamplesAt(point.at.x, point.at.y);
  int32_t least = 255;
  for (int32_t i = 0; i < samples.count; ++i)
    for (int r = 0; r < point.count; ++r)
      least = std::min(least, ChannelDistance(samples.colors[static_cast<size_t>(i)],
                                              screen.Shown(point.references[static_cast<size_t>(r)])));
  return least;
}

// What the capture shows surely of the game at `place`, in any of the colours it may show (one of
// the dialogs, or the difficulty marker with a whole board that reads), and for a dialog how far
// its two points are from their references.
struct Sight {
  Evidence evidence = Evidence::None;
  int32_t mismatch = 0;
  int32_t tiles = 0;  // of a board
};
Sight SightAt(const Image& capture, const GamePlace& place, const GameColors& colors) {
  for (const ShownColors* shown : colors.Candidates()) {
    const GameScreen screen{capture, place, shown};
    const SureSight seen = SeeSurely(screen);
    if (const ButtonCheck* check = seen.dialog)
      return Sight{Evidence::Dialog, Mismatch(screen, check->a) + Mismatch(screen, check->b)};
    if (seen.boardTiles) return Sight{Evidence::Board, 0, *seen.boardTiles};
  }
  return Sight{};
}

// Consecutive rows of the client area at which the game shows at one zoom by one kind of evidence,
// and among them the rows where it fits best (a dialog's points nearest to their references).
struct Run {
  BrowserZoom zoom;
  Evidence evidence;
  int32_t first;
  int32_t last;
  int32_t bestMismatch;
  int32_t bestFirst;
  int32_t bestLast;
  int32_t tiles;  // the most a board read on these rows

  void Add(int32_t y, const Sight& sight) {
    last = y;
    tiles = std::max(tiles, sight.tiles);
    const int32_t mismatch = sight.mismatch;
    if (mismatch < bestMismatch) {
      bestMismatch = mismatch;
      bestFirst = y;
    }
    if (mismatch <= bestMismatch) bestLast = y;
  }
};

// Dialog rows that fit best over more rows than this do not tell the height: the points lie on
// areas of their colour, not on the button's edges.
constexpr int32_t kMostBestRows = 3;
// A board of fewer tiles may read by chance where part of the game is seen at another zoom and
// height (a few cells that happen to fall on tiles, stacked from the bottom): it tells no place.
constexpr int16_t kLeastTilesToPlace = 12;

}  // namespace

std::optional<GameInClientArea> FindGameInClientArea(const Image& capture, const Rect& client, DisplayScale display,
                                                     BrowserZoom current, const Browser& browser,
                                                     const GameColors& colors, std::optional<int32_t> knownTop) {
  const ZoomLadder& ladder = browser.ladder;
  ZoomLadder::SearchOrder order = ladder.InSearchOrder();
  // The zoom it is read at first, then the others from the default outward.
  std::stable_partition(order.list.begin(), order.list.begin() + static_cast<ptrdiff_t>(order.count),
                        [current](BrowserZoom z) { return z == current; });
  // Where the game was, at any zoom: the toolbars seldom change.
  if (knownTop)
    for (const BrowserZoom& zoom : order) {
      const GamePlace place{Point{client.left, CheckedAdd(client.top, *knownTop)}, ladder.ScaleAt(display, zoom)};
      if (SightAt(capture, place, colors).evidence != Evidence::None) return GameInClientArea{*knownTop, zoom};
    }

  // The heights where the toolbars may end: from the client area's top edge down to the most that
  // toolbars ever take, at the display scaling.
  const int32_t lowest = std::min(client.bottom, CheckedAdd(client.top, display.Apply(browser.mostToolbarHeight)));
  std::vector<Run> runs;
  for (const BrowserZoom& zoom : order) {
    const DisplayScale scale = ladder.ScaleAt(display, zoom);
    for (int32_t y = client.top; y < lowest; ++y) {
      const Sight sight = SightAt(capture, GamePlace{Point{client.left, y}, scale}, colors);
      if (sight.evidence == Evidence::None) continue;
      if (!runs.empty() && runs.back().zoom == zoom && runs.back().evidence == sight.evidence && runs.back().last == y - 1)
        runs.back().Add(y, sight);
      else
        runs.push_back(Run{zoom, sight.evidence, y, y, sight.mismatch, y, y, sight.tiles});
    }
  }
  // A board that reads, whole, tells the place: it reads over a row or two either side of its true
  // height alone, or from the client area's top edge down when the page begins there. The one that
  // reads the most tiles wins (the first zoom in order of those), and only with enough of them.
  const Run* board = nullptr;
  for (const Run& run : runs)
    if (run.evidence == Evidence::Board && run.tiles >= kLeastTilesToPlace && (board == nullptr || run.tiles > board->tiles))
      board = &run;
  if (board != nullptr)
    return GameInClientArea{board->first == client.top ? 0 : (board->first + board->last) / 2 - client.top, board->zoom};
  for (const Run& run : runs)
    if (run.evidence == Evidence::Board) return std::nullopt;
  // A dialog's two points alone can match at another height or zoom too (the "Okay" button lies as
  // the "Continue" button 13 rows lower): they tell the place only where nothing else matches, and
  // only where they fit best on a row or two.
  if (runs.size() != 1) return std::nullopt;
  const Run& dialog = runs.front();
  if (dialog.bestLast - dialog.bestFirst >= kMostBestRows) return std::nullopt;
  return GameInClientArea{(dialog.bestFirst + dialog.bestLast) / 2 - client.top, dialog.zoom};
}

bool PageInClientArea::LookDue(int32_t now) {
  if (lastLook_ && TicksBetween(*lastLook_, now) >= 0 && TicksBetween(*lastLook_, now) < kLookEveryMs) return false;
  lastLook_ = now;
  return true;
}

}  // namespace vorlint
