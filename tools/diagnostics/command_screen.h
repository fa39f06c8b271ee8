#pragma once

#include <ostream>

#include "tracking/game_colors.h"
#include "vision/game_screen.h"

namespace vorlint {

// vorlint-inspect screen FILE.bmp --origin X,Y: what one play step decides on a screenshot whose
// game area has its top-left corner at (X, Y), drawn at --scale (the display scaling times the
// browser's zoom; auto: the zoom found by looking, at the display scaling --display, 100 % unless
// given; --display alone: at that display scaling and zoom 100 %). Prints the first matching dialog as
//   dialog N "Caption" click X0,Y0 W,H
// (N its row in the dialog table, the click rectangle as offsets from the game origin); else the
// board reader's exit as status "..."; else the board as read (10 lines, then "special C,R" when
// a special tile was seen), "warning 0|1" and the decision of `board`. argv[0] is "screen".
int InspectScreen(int argc, char** argv, std::ostream& out, std::ostream& err);

// What one play step decides on `screen`, printed as InspectScreen prints it (without the scale
// line); `colors` tells whether the monitor's profile shows two kinds alike.
void DecideScreen(const GameScreen& screen, const GameColors& colors, std::ostream& out);

}  // namespace vorlint
