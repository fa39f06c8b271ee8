#include "tracking/page_finder.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/checked_math.h"
#include "base/ticks.h"
#include "tracking/game_evidence.h"
#include "vision/button_checks.h"
#include "vision/color_near.h"

namespace vorlint {

namespace {

// Whether a dialog's two points at a place tell the game from a page that matches them by chance:
// its check is the only one of the table that matches there (a sky or a banner in the buttons'
// light blue matches most of them at once), and both points show the button at rest, two
// different colours one above the other (the lit look is one light blue at both, which any
// light-blue area shows).
bool DialogAlone(const GameScreen& screen, const ButtonCheck& dialog) {
  // A point that must show white matches the background of most pages, and two points a pixel
  // apart any edge between two colours in a picture: such a dialog (the title screen's "Play",
  // the back arrow, "Next") tells the place only where the game was seen before.
  if (std::abs(dialog.b.at.y - dialog.a.at.y) + std::abs(dialog.b.at.x - dialog.a.at.x) <= 1) return false;
  for (const SamplePoint* point : {&dialog.a, &dialog.b})
    for (int i = 0; i < point->count; ++i)
      if (point->references[static_cast<size_t>(i)] == Rgb(255, 255, 255)) return false;
  for (const ButtonCheck& check : kButtonChecks)
    if (&check != &dialog && TwoPointTest(screen, check.a, check.b, check.tolerance)) return false;
  const auto resting = [&](const SamplePoint& p) {
    return SamplePoint{p.at, {p.references[0], p.references[0]}, 1};
  };
  return TwoPointTest(screen, resting(dialog.a), resting(dialog.b), dialog.tolerance);
}


// Consecutive rows of the client area at which a whole board reads at one zoom.
struct BoardRun {
  BrowserZoom zoom;
  int32_t first;
  int32_t last;
  int32_t tiles;  // the most read on these rows
  bool atRest;    // on every one of them (SureSight::boardAtRest)
};

// Consecutive rows of the client area at which one dialog's two points match at one zoom.
struct DialogRun {
  const ButtonCheck* check;
  BrowserZoom zoom;
  DisplayScale scale;
  int32_t first;
  int32_t last;
};

// A board of fewer tiles may read by chance where part of the game is seen at another zoom and
// height (a few cells that happen to fall on tiles, stacked from the bottom): it tells no place.
constexpr int32_t kLeastTilesToPlace = 12;

// The most that a browser's toolbars usually take over the page at 100 %: tab strip, menu,
// navigation and bookmarks bars and a notification bar together. A dialog's two points tell the
// place only below toolbars of at most this height; taller ones wait for the board.
constexpr int32_t kUsualToolbarHeight = 200;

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
      const SureSight seen = SeeSurelyIn(capture, place, colors);
      if (seen.dialog != nullptr || seen.boardTiles) return GameInClientArea{*knownTop, zoom, seen.dialog};
    }

  // The heights where the toolbars may end: from the client area's top edge down to the most that
  // toolbars ever take, at the display scaling.
  const int32_t lowest = std::min(client.bottom, CheckedAdd(client.top, display.Apply(browser.mostToolbarHeight)));
  std::vector<BoardRun> boards;
  std::vector<DialogRun> dialogs;
  for (const BrowserZoom& zoom : order) {
    const DisplayScale scale = ladder.ScaleAt(display, zoom);
    for (int32_t y = client.top; y < lowest; ++y) {
      const SureSight seen = SeeSurelyIn(capture, GamePlace{Point{client.left, y}, scale}, colors);
      if (seen.boardTiles) {
        if (!boards.empty() && boards.back().zoom == zoom && boards.back().last == y - 1) {
          boards.back().last = y;
          boards.back().tiles = std::max(boards.back().tiles, *seen.boardTiles);
          boards.back().atRest = boards.back().atRest && seen.boardAtRest;
        } else {
          boards.push_back(BoardRun{zoom, y, y, *seen.boardTiles, seen.boardAtRest});
        }
      } else if (seen.dialog != nullptr) {
        if (!dialogs.empty() && dialogs.back().zoom == zoom && dialogs.back().check == seen.dialog && dialogs.back().last == y - 1)
          dialogs.back().last = y;
        else
          dialogs.push_back(DialogRun{seen.dialog, zoom, scale, y, y});
      }
    }
  }
  // A board that reads, whole and at rest, tells the place: it reads over a row or two either side
  // of its true height alone, or from the client area's top edge down when the page begins there.
  // The one that reads the most tiles wins (the first zoom in order of those), and only with
  // enough of them.
  const BoardRun* board = nullptr;
  for (const BoardRun& run : boards)
    if (run.tiles >= kLeastTilesToPlace && run.atRest && (board == nullptr || run.tiles > board->tiles)) board = &run;
  if (board != nullptr)
    return GameInClientArea{board->first == client.top ? 0 : (board->first + board->last) / 2 - client.top, board->zoom,
                            nullptr};
  if (!boards.empty()) return std::nullopt;
  // A dialog where the page begins, below the toolbars, with the whole game inside the client
  // area, alone there (DialogAlone). There it must match at one scale only (steps the browser
  // draws alike are one): blocks of its colours large enough to hold its points at two zooms are
  // no button.
  if (dialogs.empty()) return std::nullopt;
  // The toolbars end at the lowest edge across the width within the height they usually take (a
  // page's own rows seldom change across the whole width at once), or nowhere: then the page
  // begins at the top.
  const int32_t usual = std::min(lowest, CheckedAdd(client.top, display.Apply(kUsualToolbarHeight)));
  int32_t edge = client.top;
  for (int32_t y = usual - 1; y > client.top; --y)
    if (AtToolbarsEdge(capture, client, y)) {
      edge = y;
      break;
    }
  std::optional<int32_t> top;
  for (const DialogRun& run : dialogs) {
    if (edge < run.first || edge > run.last || !GameFits(client, edge, run.scale)) continue;
    const GamePlace place{Point{client.left, edge}, run.scale};
    for (const ShownColors* shown : colors.Candidates())
      if (const GameScreen screen{capture, place, shown}; DialogAlone(screen, *run.check)) top = edge;
  }
  if (!top) return std::nullopt;
  const DialogRun* found = nullptr;
  for (const DialogRun& run : dialogs) {
    if (*top < run.first || *top > run.last) continue;
    if (found != nullptr && !(found->scale == run.scale)) return std::nullopt;
    if (found == nullptr) found = &run;
  }
  return GameInClientArea{*top - client.top, found->zoom, found->check};
}

PageInClientArea::Outcome PageInClientArea::Looked(WindowHandle window, DisplayScale display,
                                                   const std::optional<GameInClientArea>& seen) {
  if (!seen) {
    pending_.reset();
    refused_.reset();
    return Outcome::Unknown;
  }
  const Told told{Known{window, display, seen->top}, seen->zoom};
  const bool wasKnown = known_ && known_->window == window && known_->display == display && known_->top == seen->top;
  if (seen->dialog == nullptr || wasKnown) {
    known_ = told.place;
    pending_.reset();
    return Outcome::Known;
  }
  if (refused_ == told) return Outcome::Unknown;
  refused_.reset();
  if (pending_ == told) return Outcome::PointAtButton;
  pending_ = told;
  return Outcome::Unknown;
}

void PageInClientArea::Pointed(std::optional<bool> lit) {
  if (!pending_ || !lit) return;
  if (*lit)
    known_ = pending_->place;
  else
    refused_ = pending_;
  pending_.reset();
}

bool PageInClientArea::LookDue(int32_t now) {
  if (lastLook_ && TicksBetween(*lastLook_, now) >= 0 && TicksBetween(*lastLook_, now) < kLookEveryMs) return false;
  lastLook_ = now;
  return true;
}

}  // namespace vorlint
