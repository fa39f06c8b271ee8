#pragma once

#include <ostream>

namespace vorlint {

// vorlint-inspect window FILE.bmp --browser NAME [--display PERCENT] [--profile FILE.icc]
//                        [--page X,Y,W,H]
// FILE.bmp is a capture of a browser window's client area. The game is looked for in it as the
// program looks for it there: in a Chromium browser at the top-left corner of its page area
// (--page, its rectangle in the capture), in Firefox below its toolbars. Prints
//   game at X,Y scale S
// (the game origin in the capture, the scale in percent as --scale takes it) and then what one
// play step decides there, as `screen` prints it; or status "..." with what the status line would
// say when the game is not found. argv[0] is "window".
int InspectWindow(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace vorlint
