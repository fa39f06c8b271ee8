// Finds the game's browser window, sizes its page area to 848 x 600 times the window's display
// scale, fixes the game origin and scale, and checks that nothing covers the game area.
#pragma once

#include <array>

#include "input/mouse_actuation.h"
#include "ports/desktop.h"
#include "vision/game_screen.h"
#include "window/form.h"

namespace vorlint {

// The browser's window titles, tried in this order.
inline constexpr std::array<const char*, 4> kGameTitles = {
    "Stack'em HD | Free Online Matching Puzzle Game | Pogo - Google Chrome",
    "Stack'em HD | Free Online Matching Puzzle Game | Pogo - Torch",
    "undefined - Google Chrome",
    "undefined - Torch",
};
inline constexpr const char* kPageAreaClass = "Chrome_RenderWidgetHostHWND";
// The page area at 100 %; a browser at its default zoom draws the page at the display's scale.
inline constexpr Size kPageAreaSize{848, 600};

// Looks for the game once. Any obstacle is reported on the status line (repeated texts are not
// re-assigned) and gives false; a page area of the wrong size is resized, with a wait of 500 ms on
// either side, and gives false too. `place` (GameLeft, GameTop and the page area's scale) is set
// whenever the page area has the right size, even when a corner then turns out covered or off
// every screen. True: the game area is visible.
bool LocateGame(Desktop& desktop, Form& form, MouseActuation& mouse, GamePlace& place);

// Whether a press at screen point `at` still reaches the game that LocateGame found at `place`:
// the same lookups find it, not minimized and taking our input, with a page area of the right
// size and scale whose top-left corner is the place's origin, and no other window over that
// point. A step waits before it presses, and the user may move, close or cover the game meanwhile.
bool GameTakesPressAt(Desktop& desktop, const GamePlace& place, Point at);

}  // namespace vorlint
