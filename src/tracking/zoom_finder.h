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

// The zoom step of `ladder` at which `capture` shows the game surely (ShowsGameSurely), for a game
// whose origin is `origin` on a display at `display`, as read at the zoom `current`: `current`
// first, then the steps in the ladder's search order; nothing when no zoom shows it. Each zoom is
// tried at the scale the ladder gives for it. A dialog
// whose points lie by the game origin (the back arrow) shows the game at several neighbouring
// zooms alike: it decides only when no zoom shows better evidence. Arithmetic beyond the 32-bit
// range is a StepFault. At each zoom the capture is compared with each of the references the game
// may show (colors.Candidates()): the search is as sure of the colours as of the zoom.
std::optional<BrowserZoom> FindZoom(const Image& capture, Point origin, DisplayScale display, BrowserZoom current,
                                    const ZoomLadder& ladder, const GameColors& colors);

}  // namespace vorlint
