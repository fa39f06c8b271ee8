#include "tracking/zoom_finder.h"

#include "tracking/game_evidence.h"
#include "vision/button_checks.h"

namespace vorlint {

namespace {

// A dialog whose two points both lie this close to the game origin is drawn nearly alike at
// neighbouring zoom steps (a step moves them by a pixel or two): it shows the game, but not at
// which of those zooms.
constexpr int32_t kNearOrigin = 100;

bool NearOrigin(const ButtonCheck& check) {
  return check.a.at.x < kNearOrigin && check.a.at.y < kNearOrigin && check.b.at.x < kNearOrigin &&
         check.b.at.y < kNearOrigin;
}

}  // namespace

std::optional<BrowserZoom> FindZoom(const Image& capture, Point origin, DisplayScale display, BrowserZoom current,
                                    const ZoomLadder& ladder, const GameColors& colors) {
  std::optional<BrowserZoom> nearOriginOnly;
  const ColorCandidates candidates = colors.Candidates();
  const auto tellsZoom = [&](BrowserZoom zoom) {
    const GamePlace zoomed{origin, ladder.ScaleAt(display, zoom)};
    for (const ShownColors* shown : candidates) {
      const GameScreen screen{capture, zoomed, shown};
      if (!ShowsGameSurely(screen)) continue;
      const ButtonCheck* check = FirstMatchingCheck(screen);
      if (check == nullptr || !NearOrigin(*check)) return true;
      if (!nearOriginOnly) nearOriginOnly = zoom;
    }
    return false;
  };
  if (tellsZoom(current)) return current;
  for (const BrowserZoom& zoom : ladder.InSearchOrder())
    if (zoom != current && tellsZoom(zoom)) return zoom;
  // Only a dialog by the origin: the first zoom that shows it, the current one if it does.
  return nearOriginOnly;
}

}  // namespace vorlint
