#include "tracking/zoom_finder.h"

#include <algorithm>
#include <array>
#include <compare>

#include "tracking/game_evidence.h"

namespace vorlint {

namespace {

// A dialog whose two points both lie this close to the game origin is drawn nearly alike at
// neighbouring zoom steps (a step moves them by a pixel or two): it shows the game, but is the
// weakest evidence of the zoom.
constexpr int32_t kNearOrigin = 100;

bool NearOrigin(const ButtonCheck& check) {
  return check.a.at.x < kNearOrigin && check.a.at.y < kNearOrigin && check.b.at.x < kNearOrigin &&
         check.b.at.y < kNearOrigin;
}

// What a capture shows of the game at one zoom. Sights compare by strength first, then by how
// well the evidence shows: the larger fits the capture better.
struct Sight {
  enum Strength : int32_t { kNothing, kDialogByOrigin, kDialog, kBoard };
  int32_t strength = kNothing;
  // A dialog: fewer stray pixels at its points, then more pixels around them (FitOfCheck); the
  // board: more tiles read.
  std::array<int32_t, 2> fit{};
  friend constexpr auto operator<=>(const Sight&, const Sight&) = default;
};

Sight SightOf(const GameScreen& screen) {
  const SureSight seen = SeeSurely(screen);
  if (const ButtonCheck* check = seen.dialog) {
    const CheckFit fit = FitOfCheck(screen, *check);
    return Sight{NearOrigin(*check) ? Sight::kDialogByOrigin : Sight::kDialog, {-fit.stray, fit.around}};
  }
  if (seen.boardTiles) return Sight{Sight::kBoard, {*seen.boardTiles, 0}};
  return Sight{};
}

// The search over one capture: what each zoom step shows, looked at once each.
class ZoomSearch {
 public:
  ZoomSearch(const Image& capture, Point origin, DisplayScale display, const ZoomLadder& ladder,
             const GameColors& colors)
      : capture_(capture), origin_(origin), display_(display), ladder_(ladder), candidates_(colors.Candidates()) {}

  // The sight at `zoom`, in the best of the colours the game may show.
  Sight At(BrowserZoom zoom) {
    const size_t step = StepOf(zoom);
    if (step < seen_.size() && seen_[step]) return *seen_[step];
    Sight best;
    const GamePlace place{origin_, ladder_.ScaleAt(display_, zoom)};
    for (const ShownColors* shown : candidates_) best = std::max(best, SightOf(GameScreen{capture_, place, shown}));
    if (step < seen_.size()) seen_[step] = best;
    return best;
  }

  // `zoom` shows the game: of it and the unbroken run of neighbouring steps on either side that
  // show the game too, the one that shows it best. Where a neighbour matches what the capture holds
  // by chance, less of the evidence shows there than at the zoom the page is drawn at. Where the
  // best tie, the drawing does not tell: `lastSeen` (the zoom the game was last seen at) when it
  // is among them, else the default zoom, else the step nearest to it.
  BrowserZoom Settle(BrowserZoom zoom, BrowserZoom lastSeen) {
    const size_t step = StepOf(zoom);
    if (step >= ladder_.steps.size()) return zoom;  // not a step of this browser: no neighbours
    size_t first = step, last = step;
    while (first > 0 && At(ladder_.steps[first - 1]).strength != Sight::kNothing) --first;
    while (last + 1 < ladder_.steps.size() && At(ladder_.steps[last + 1]).strength != Sight::kNothing) ++last;
    Sight best = At(zoom);
    for (size_t i = first; i <= last; ++i) best = std::max(best, At(ladder_.steps[i]));
    std::optional<BrowserZoom> chosen;
    for (size_t i = first; i <= last; ++i) {
      const BrowserZoom candidate = ladder_.steps[i];
      if (!(At(candidate) == best)) continue;
      if (!chosen || Nearer(candidate, *chosen, lastSeen)) chosen = candidate;
    }
    return *chosen;
  }

 private:
  // Of two zoom steps that show the game equally well, whether `a` is the one to take over `b`:
  // the zoom last seen, else the default zoom, else the one nearer to the default (by ratio).
  static bool Nearer(BrowserZoom a, BrowserZoom b, BrowserZoom lastSeen) {
    for (const BrowserZoom preferred : {lastSeen, kDefaultZoom}) {
      if (a == preferred) return true;
      if (b == preferred) return false;
    }
    // The larger of zoom and its inverse: a / b or b / a, compared without division.
    const auto away = [](BrowserZoom z) {
      return z.numerator >= z.denominator ? std::pair{int64_t{z.numerator}, int64_t{z.denominator}}
                                          : std::pair{int64_t{z.denominator}, int64_t{z.numerator}};
    };
    const auto [an, ad] = away(a);
    const auto [bn, bd] = away(b);
    return an * bd < bn * ad;
  }
  // The index of `zoom` among the ladder's steps; the ladder's size when it is none of them.
  size_t StepOf(BrowserZoom zoom) const {
    return static_cast<size_t>(std::find(ladder_.steps.begin(), ladder_.steps.end(), zoom) - ladder_.steps.begin());
  }

  const Image& capture_;
  Point origin_;
  DisplayScale display_;
  const ZoomLadder& ladder_;
  ColorCandidates candidates_;
  std::array<std::optional<Sight>, ZoomLadder::SearchOrder{}.list.size()> seen_{};
};

}  // namespace

std::optional<BrowserZoom> FindZoom(const Image& capture, Point origin, DisplayScale display, BrowserZoom current,
                                    const ZoomLadder& ladder, const GameColors& colors) {
  ZoomSearch search(capture, origin, display, ladder, colors);
  const ZoomLadder::SearchOrder order = ladder.InSearchOrder();
  // The strongest evidence anywhere first: a board that reads before a dialog (whose two points
  // can match by chance on a board drawn at another zoom, in its tiles' art), a dialog before one
  // by the origin. For each, the zoom it is read at first, then the others outward from the
  // default.
  for (const int32_t atLeast : {int32_t{Sight::kBoard}, int32_t{Sight::kDialog}, int32_t{Sight::kDialogByOrigin}}) {
    if (search.At(current).strength >= atLeast) return search.Settle(current, current);
    for (const BrowserZoom& zoom : order)
      if (zoom != current && search.At(zoom).strength >= atLeast) return search.Settle(zoom, current);
  }
  return std::nullopt;
}

}  // namespace vorlint
