// Finds the game's browser window, sizes its page area to 848 x 600 times the game's scale (the
// window's display scaling times the browser's zoom), fixes the game origin and scale, and checks
// that nothing covers the game area and that the game fits its monitor's work area.
#pragma once

#include <array>
#include <optional>

#include "input/mouse_actuation.h"
#include "ports/desktop.h"
#include "tracking/browsers.h"
#include "tracking/game_colors.h"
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

// Looks for the game once, in the window FindGameWindow finds. Any obstacle is reported on the
// status line (repeated texts are not re-assigned) and gives false; a page area of the wrong size
// is resized (a maximized or snapped browser restored first), with a wait of 500 ms on either side,
// and gives false too. The page area is the browser's page-area child or, in a browser without
// one, the part of its client area below where looking found the game's origin (`known`; until it
// is found, kGameNotSeenCaption). The game is read at the scale the browser's zoom ladder gives
// for the display scaling and unseen.Zoom(); the page area is sized for that, or, while
// unseen.Widened(), for the largest zoom step at which the browser stays on the work area where it
// stands (unseen.CannotWiden() when that page area turns out covered). Whether the browser fits
// the work area, and where it stands, is judged by its visible frame. `place` (GameLeft, GameTop
// and the game's scale) is set whenever the page area has the right size, even when a corner then
// turns out covered or off every screen. A game whose corners are hidden because the browser at
// its scale cannot lie wholly on the monitor's work area is looked for at the other zoom steps (in
// the colours `colors` has for its monitor), and the status line names the largest zoom step that
// fits ("Set browser zoom to 80%") instead of "Corner hidden". True: the game area is visible.
bool LocateGame(Desktop& desktop, Form& form, MouseActuation& mouse, UnseenGame& unseen, GameColors& colors,
                PageInClientArea& known, GamePlace& place);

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
// read at `zoom`: the same lookups find it, not minimized and taking our input, with a page area
// of the right size and scale whose top-left corner is the place's origin, and no other window
// over that point. A step waits before it presses, and the user may move, close or cover the game
// meanwhile.
bool GameTakesPressAt(Desktop& desktop, const GamePlace& place, BrowserZoom zoom, Point at);

}  // namespace vorlint
