// A screenshot of the game shown as the practice window's page: the window then looks to a player
// as the real game's page did when the screenshot was taken, whatever that drawing holds (a dialog
// drawn otherwise than ours, colours at the edge of what a player's eye takes for the game's), and
// it answers no press but logs each one in page coordinates.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "practice/page_canvas.h"

namespace vorlint::practice {

// The page cut out of a 24- or 32-bit BMP (rows bottom-up or top-down; 32-bit pixels plain or in
// the standard bit fields): the 848 x 600 pixels from `origin`, the game area's top-left corner
// in the screenshot; white where the page reaches beyond the screenshot. A message saying what is
// wrong with any other file.
std::variant<PageCanvas, std::string> PageFromPicture(std::string_view bmp, PagePoint origin);

// The log line of a press ("press X,Y") or a release ("release X,Y") at a page point.
std::string PictureInputLine(bool press, PagePoint at);

}  // namespace vorlint::practice
