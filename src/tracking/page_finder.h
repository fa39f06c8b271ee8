// Where the game is in a browser that draws the page in its own client area, under toolbars whose
// height only looking tells (one without a page area, Browser::HasPageArea): the game's top-left
// corner is at the client area's left edge, some way down. It is found on sure sight of the game at one of the browser's zoom steps,
// and kept for that window at that display scaling while the game stays in sight.
#pragma once

#include <cstdint>
#include <optional>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "base/image.h"
#include "base/zoom_ladder.h"
#include "tracking/browsers.h"
#include "tracking/game_colors.h"

namespace vorlint {

struct GameInClientArea {
  int32_t top;       // the game origin's distance below the client area's top edge
  BrowserZoom zoom;  // the zoom step the game shows at
};

// Looks for the game in `capture` of the client area `client` (screen coordinates) of `browser`'s
// window on a display at `display`, at the browser's zoom steps (`current` first), by the evidence
// the zoom search goes by: a dialog's two points, or the difficulty marker with a whole board that
// reads. Where the game was found before (`knownTop`), it is looked for there first, at every zoom.
// Else at every height from the client area's top down to the most its toolbars take: a board of enough tiles tells the place
// (the middle of the rows at which it reads; of several, the one of the most tiles); a dialog only
// where nothing else matches at any height or zoom, as two points alone can match a dialog of
// another height at another place. Nothing when the game shows nowhere, or the place is in doubt.
std::optional<GameInClientArea> FindGameInClientArea(const Image& capture, const Rect& client, DisplayScale display,
                                                     BrowserZoom current, const Browser& browser,
                                                     const GameColors& colors, std::optional<int32_t> knownTop);

// What the program knows of where the game is in such a window.
class PageInClientArea {
 public:
  // How often, at most, the program looks while it does not know or the game goes unseen: a look
  // reads the whole client area at every height and zoom step.
  static constexpr int32_t kLookEveryMs = 500;

  // The game origin's distance below the client area's top edge, when known for this window at
  // this display scaling.
  std::optional<int32_t> TopFor(WindowHandle window, DisplayScale display) const {
    if (!known_ || window != known_->window || !(display == known_->display)) return std::nullopt;
    return known_->top;
  }
  void Found(WindowHandle window, DisplayScale display, int32_t top) { known_ = Known{window, display, top}; }
  // Whether a look is due at tick `now`; if so, it counts as made.
  bool LookDue(int32_t now);

 private:
  struct Known {
    WindowHandle window;
    DisplayScale display;
    int32_t top;
  };
  std::optional<Known> known_;
  std::optional<int32_t> lastLook_;  // the tick of the last look
};

}  // namespace vorlint
