// The capture a play step reads. Of the game area it looks at only a few places: the board's
// cells, the points of the dialog table (which lie among them, but for the back arrow), the
// difficulty marker and the row warning. It takes just the rectangles that hold them, each in one
// transfer: about a third of the area's pixels, the cells in bands small enough that a transfer
// reuses its memory.
#pragma once

#include "base/image.h"
#include "board/board.h"
#include "ports/desktop.h"
#include "vision/game_screen.h"

namespace vorlint {

// The screen rectangles taken for the game at `place`: every pixel that GameScreen::SamplesAt
// reads for a point the step looks at, with a page pixel to spare on each side. None: the whole
// game area is taken.
ImageParts GamePartsAt(const GamePlace& place);

// The game area as the step reads it: only its parts are taken.
Image CaptureGameParts(Desktop& desktop, const GamePlace& place);
// The same, compared with the references as `colors` has them (none: the game's own colours).
GameScreen CaptureGame(Desktop& desktop, const GamePlace& place, const ShownColors* colors);

// Only the difficulty marker and the samples of `cell`: what a drag looks at again just before it
// presses there (see ShowsTileAt).
GameScreen CaptureBeforePress(Desktop& desktop, const GamePlace& place, const ShownColors* colors, BoardCell cell);

}  // namespace vorlint
