// Finding the browser's zoom by looking: the zoom step at which a capture shows the game surely.
#pragma once

#include <array>
#include <optional>

#include "base/browser_zoom.h"
#include "base/display_scale.h"
#include "base/image.h"
#include "tracking/game_colors.h"
#include "vision/game_screen.h"

namespace vorlint {

// The zoom steps in the order they are tried: the default zoom (the page at the display scaling)
// first, then outward from it, the smaller of each pair first.
extern const std::array<BrowserZoom, kZoomSteps.size()> kZoomSearchOrder;

// The zoom at which `capture` shows the game surely (ShowsGameSurely), for a game at `place` as
// read at the zoom `current`: `current` first, then the steps in search order; nothing when no
// zoom shows it. Each zoom is tried at the display scaling times that zoom, exactly. A dialog
// whose points lie by the game origin (the back arrow) shows the game at several neighbouring
// zooms alike: it decides only when no zoom shows better evidence. Arithmetic beyond the 32-bit
// range is a StepFault. At each zoom the capture is compared with each of the references the game
// may show (colors.Candidates()): the search is as sure of the colours as of the zoom.
std::optional<BrowserZoom> FindZoom(const Image& capture, const GamePlace& place, BrowserZoom current,
                                    const GameColors& colors);

}  // namespace vorlint
