// What the vorlint-inspect subcommands that read screenshots share: their numbers and the monitor's
// colour profile, each read once here.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "tracking/game_colors.h"

namespace vorlint {

// The scale a screenshot shows the game at, in percent: the display scaling times the browser's
// zoom (125 % at a zoom of 150 % is 187.5), with up to three decimals.
constexpr int32_t kLowestScale = 25, kHighestScale = 2500;
// The display scaling of the screenshot's monitor, in percent: Windows offers 100 to 500.
constexpr int32_t kLowestDisplay = 100, kHighestDisplay = 500;

// "X,Y", each a 32-bit whole number (negative on a screen left of or above the primary one).
bool ParsePoint(std::string_view text, Point& point);
// "X,Y,W,H": a rectangle from X,Y of W x H, the size positive.
bool ParseRect(std::string_view text, Rect& rect);
// A percentage from `lowest` to `highest` with up to three decimals.
std::optional<DisplayScale> ParsePercent(std::string_view text, int32_t lowest, int32_t highest);
// A scale in percent as --scale takes it: 120, 187.5, 66.667.
std::string PercentText(DisplayScale scale);

// --display: the display scaling, 100 % when `text` is empty; nothing, with a message on `err`,
// when it is not one.
std::optional<DisplayScale> ReadDisplay(const std::string& text, std::ostream& err);
// --profile: `colors` takes the monitor's colour profile from the ICC file at `path` (none when
// empty); false, with a message on `err`, when it cannot be read or is no display's profile.
bool ReadMonitorProfile(const std::string& path, GameColors& colors, std::ostream& err);

}  // namespace vorlint
