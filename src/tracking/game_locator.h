// Finds the game's browser window, sizes its page area to 848 x 600, fixes the game origin and
// checks that nothing covers the 800 x 600 game area.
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
inline constexpr Size kPageAreaSize{848, 600};

// Looks for the game once. Any obstacle is reported on the status line (repeated texts are not
// re-assigned) and gives false; a page area of the wrong size is resized, with a wait of 500 ms on
// either side, and gives false too. `origin` (GameLeft, GameTop) is set whenever the page area has
// the right size, even when a corner then turns out covered. True: the game area is visible.
bool LocateGame(Desktop& desktop, Form& form, MouseActuation& mouse, Point& origin);

// Whether a press at screen point `at` still reaches the game that LocateGame found at `origin`:
// the same lookups find it, not minimized and taking our input, with a page area of the right
// size whose top-left corner is `origin`, and no other window over that point. A step waits
// before it presses, and the user may move, close or cover the game meanwhile.
bool GameTakesPressAt(Desktop& desktop, Point origin, Point at);

}  // namespace vorlint
