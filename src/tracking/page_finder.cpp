#include "tracking/page_finder.h"

#include <algorithm>
#include <vector>

#include "base/checked_math.h"
#include "base/ticks.h"
#include "tracking/game_evidence.h"
#include "tracking/zoom_finder.h"
#include "vision/color_near.h"

namespace vorlint {

namespace {

// What the capture shows surely of the game at `place`, in any of the colours it may show.
SureSight SightAt(const Image& capture, const GamePlace& place, const GameColors& colors) {
  for (const ShownColors* shown : colors.Candidates()) {
    const SureSight seen = SeeSurely(GameScreen{capture, place, shown});
    if (seen.dialog != nullptr || seen.boardTiles) return seen;
  }
  return SureSight{};
}

// Consecutive rows of the client area at which a whole board reads at one zoom.
struct BoardRun {
  BrowserZoom zoom;
  int32_t first;
  int32_t last;
  int32_t tiles;  // the most read on these rows
};

// A board of fewer tiles may read by chance where part of the game is seen at another zoom and
// height (a few cells that happen to fall on tiles, stacked from the bottom): it tells no place.
constexpr int32_t kLeastTilesToPlace = 12;

// Two rows of a page differ at a pixel when a channel differs by more than this: more than the
// smoothing or a colour conversion moves a plain area, less than any two of a toolbar's colours.
constexpr int32_t kEdgeLevels = 4;
// The toolbars' bottom edge sets the page off from them across nearly the whole width; the page's
// top row may match the edge's colour in a few places.
constexpr int32_t kEdgeShareNumerator = 3, kEdgeShareDenominator = 4;

// Whether the whole game area, drawn at `scale` from row `y` at the client area's left edge, lies
// inside the client area.
bool GameFits(const Rect& client, int32_t y, DisplayScale scale) {
  const Size game = scale.Apply(kGameAreaSize);
  return int64_t{client.left} + game.width <= client.right && int64_t{y} + game.height <= client.bottom;
}

}  // namespace

bool AtToolbarsEdge(const Image& capture, const Rect& client, int32_t y) {
  if (y == client.top) return true;
  if (y < client.top || y >= client.bottom) return false;
  int64_t differing = 0;
  for (int32_t x = client.left; x < client.right; ++x)
    if (ChannelDistance(capture.PixelAt(x, y - 1), capture.PixelAt(x, y)) > kEdgeLevels) ++differing;
  return differing * kEdgeShareDenominator >= int64_t{client.Width()} * kEdgeShareNumerator;
}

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
      const SureSight seen = SightAt(capture, place, colors);
      if (seen.dialog != nullptr || seen.boardTiles) return GameInClientArea{*knownTop, zoom, seen.boardTiles.has_value()};
    }

  // The heights where the toolbars may end: from the client area's top edge down to the most that
  // toolbars ever take, at the display scaling.
  const int32_t lowest = std::min(client.bottom, CheckedAdd(client.top, display.Apply(browser.mostToolbarHeight)));
  std::vector<BoardRun> boards;
  std::vector<int32_t> dialogTops;  // rows at the toolbars' edge where a dialog shows at some zoom
  for (const BrowserZoom& zoom : order) {
    const DisplayScale scale = ladder.ScaleAt(display, zoom);
    for (int32_t y = client.top; y < lowest; ++y) {
      const SureSight seen = SightAt(capture, GamePlace{Point{client.left, y}, scale}, colors);
      if (seen.boardTiles) {
        if (!boards.empty() && boards.back().zoom == zoom && boards.back().last == y - 1) {
          boards.back().last = y;
          boards.back().tiles = std::max(boards.back().tiles, *seen.boardTiles);
        } else {
          boards.push_back(BoardRun{zoom, y, y, *seen.boardTiles});
        }
      } else if (seen.dialog != nullptr && GameFits(client, y, scale) &&
                 std::find(dialogTops.begin(), dialogTops.end(), y) == dialogTops.end() &&
                 AtToolbarsEdge(capture, client, y)) {
        dialogTops.push_back(y);
      }
    }
  }
  // A board that reads, whole, tells the place: it reads over a row or two either side of its true
  // height alone, or from the client area's top edge down when the page begins there. The one that
  // reads the most tiles wins (the first zoom in order of those), and only with enough of them.
  const BoardRun* board = nullptr;
  for (const BoardRun& run : boards)
    if (run.tiles >= kLeastTilesToPlace && (board == nullptr || run.tiles > board->tiles)) board = &run;
  if (board != nullptr)
    return GameInClientArea{board->first == client.top ? 0 : (board->first + board->last) / 2 - client.top, board->zoom,
                            true};
  if (!boards.empty()) return std::nullopt;
  // A dialog where the page can begin, and nowhere else there: its zoom as the zoom search settles
  // it at that place.
  if (dialogTops.size() != 1) return std::nullopt;
  const int32_t top = dialogTops.front();
  const std::optional<BrowserZoom> zoom = FindZoom(capture, Point{client.left, top}, display, current, ladder, colors);
  if (!zoom || !GameFits(client, top, ladder.ScaleAt(display, *zoom))) return std::nullopt;
  return GameInClientArea{top - client.top, *zoom, false};
}

bool PageInClientArea::Looked(WindowHandle window, DisplayScale display, const std::optional<GameInClientArea>& seen) {
  if (!seen) {
    pending_.reset();
    return false;
  }
  const Known place{window, display, seen->top};
  const auto same = [&place](const std::optional<Known>& k) {
    return k && k->window == place.window && k->display == place.display && k->top == place.top;
  };
  if (seen->byBoard || same(known_) || (same(pending_) && pendingZoom_ == seen->zoom)) {
    known_ = place;
    pending_.reset();
    return true;
  }
  pending_ = place;
  pendingZoom_ = seen->zoom;
  return false;
}

bool PageInClientArea::LookDue(int32_t now) {
  if (lastLook_ && TicksBetween(*lastLook_, now) >= 0 && TicksBetween(*lastLook_, now) < kLookEveryMs) return false;
  lastLook_ = now;
  return true;
}

}  // namespace vorlint
