// Finding the browser's zoom by looking: the zoom step at which a capture shows the game surely.
#pragma once

#include <array>
#include <optional>

#include "base/browser_zoom.h"
#include "base/display_scale.h"
#include "base/image.h"
#include "base/zoom_ladder.h"
#include "tracking/game_colors.h"
#include "vision/game_screen.h"

namespace vorlint {

// The zoom step of `ladder` at which `capture` shows the game surely (SeeSurely), for a game
// whose origin is `origin` on a display at `display`, as read at the zoom `current` (the zoom
// the game was last seen at): `current` first, then the steps in the ladder's search order;
// nothing when no zoom shows it. Each zoom is tried at the scale the ladder gives for it. What
// decides is what the game's rules define (a dialog's two points, a whole board with its marker);
// the first zoom that shows the game is not taken as it is: a neighbouring step may show it too by
// chance, so of the unbroken run of neighbouring steps that show the game the one that shows the
// most of it wins (a board over a dialog, more tiles read, more of the pixels around a dialog's
// points). Where they show it equally well, `current` if it is one of them, else the default
// zoom, else the step nearest to the default: more of the drawing breaks a tie, never refuses.
// A board that reads anywhere comes before a dialog (two points can match by chance in a board's
// art drawn at another zoom), and a dialog whose points lie by the game origin (the back arrow)
// decides only when no zoom shows better evidence. Arithmetic beyond the 32-bit range is a
// StepFault. At each zoom the capture is compared with each of the references the game may show
// (colors.Candidates()): the search is as sure of the colours as of the zoom.
std::optional<BrowserZoom> FindZoom(const Image& capture, Point origin, DisplayScale display, BrowserZoom current,
                                    const ZoomLadder& ladder, const GameColors& colors);

}  // namespace vorlint
