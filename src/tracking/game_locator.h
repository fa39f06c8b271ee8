// Finds the game's browser window, sizes its page area to 848 x 600 times the game's scale (the
// window's display scaling times the browser's zoom), fixes the game origin and scale, and checks
// that nothing covers the game area and that the game fits its monitor's work area.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "input/mouse_actuation.h"
#include "ports/desktop.h"
#include "tracking/browsers.h"
#include "tracking/decision_look.h"
#include "tracking/game_colors.h"
#include "tracking/game_window.h"
#include "tracking/page_finder.h"
#include "tracking/zoom_hint.h"
#include "vision/game_screen.h"
#include "window/form.h"

namespace vorlint {

// The page area at 100 %; a browser at its default zoom draws the page at the display's scale.
inline constexpr Size kPageAreaSize{848, 600};

// What the status line says while a browser that draws the page in its own client area shows the
// game's title but looking has not found the game in it.
inline constexpr const char* kGameNotSeenCaption = "Game not seen in browser";

// What the locator keeps between ticks.
struct GameSearch {
  PageInClientArea known;   // where the game is in a browser without a page area
  WindowHandle chosen = 0;  // the window the game was looked for in at the last tick
  WindowHandle shownIn = 0;  // the window a step last saw the game in
  std::vector<GameWindow> windows;  // the windows titled for the game, as this tick found them
};

// Looks for the game once. Of the windows titled for the game's page (ListGameWindows), the one
// that shows the game is played (of several: the most preferred that shows it now, the one a step
// saw it in last counting as showing it); when none does, the most preferred. A window is taken
// through the same checks whichever it is: not minimized, taking our input, its page (the visible
// page-area child, of several the one whose top-left corner shows the game, else the largest; or,
// in a browser without one, the part of its client area below where looking found the game's
// origin, `search.known`; until it is found, kGameNotSeenCaption). Any obstacle is reported on the
// status line (repeated texts are not re-assigned) and gives false; a page area of the wrong size
// is resized (a maximized or snapped browser restored first), with a wait of 500 ms on either side,
// and gives false too. The game is read at the scale the browser's zoom ladder gives for the
// display scaling and unseen.Zoom(); the page area is sized for that, or, while unseen.Widened()
// in a window the game was seen in (or the only one titled for it), for the largest zoom step at
// which the browser stays on the work area where it stands (unseen.CannotWiden() when that page
// area turns out covered). Whether the browser fits the work area, and where it stands, is judged
// by its visible frame. `place` (GameLeft, GameTop and the game's scale) is set whenever the page
// area has the right size, even when a corner then turns out covered or off every screen. A game
// whose corners are hidden because the browser at its scale cannot lie wholly on the monitor's
// work area is looked for at the other zoom steps (in the colours `colors` has for its monitor),
// and the status line names the largest zoom step that fits ("Set browser zoom to 80%") instead of
// "Corner hidden". True: the game area is visible.
bool LocateGame(Desktop& desktop, Form& form, MouseActuation& mouse, UnseenGame& unseen, GameColors& colors,
                GameSearch& search, GamePlace& place);

// Whether a browser whose frame (outer size less page area) is `frame` fits the work area with a
// page area sized for `scale`.
bool FitsWorkArea(Size frame, DisplayScale scale, const Rect& workArea);

// The largest zoom step of `ladder` at which a browser with this frame fits the work area at
// `display`, or nothing when none does.
std::optional<BrowserZoom> LargestFittingZoom(Size frame, DisplayScale display, const ZoomLadder& ladder,
                                              const Rect& workArea);

// The largest zoom step of `ladder` at which a browser with this frame, its top-left corner where
// `outer` has it, lies wholly on the work area; nothing when none does.
std::optional<BrowserZoom> LargestZoomInPlace(const Rect& outer, Size frame, DisplayScale display, const ZoomLadder& ladder,
                                              const Rect& workArea);

// Whether a press at screen point `at` still reaches the game that LocateGame found at `place`,
// read at `zoom`: a window titled for the game, not minimized and taking our input, has its page
// there (a visible page-area child of the right size and scale whose top-left corner is the
// place's origin; or, without one, its client area from the origin down, as wide and high as the
// page), and no other window is over that point. A step waits before it presses, and the user may
// move, close, retitle or cover the game meanwhile. In a browser without a page area, whose page
// moves inside its window when a bar opens there, `decision` (when given) must still show at the
// place too, in the references as `colors` has them.
bool GameTakesPressAt(Desktop& desktop, const GamePlace& place, BrowserZoom zoom, Point at,
                      const DecisionLook* decision = nullptr, const ShownColors* colors = nullptr);

}  // namespace vorlint
