// The windows that may show the game: top-level windows of a browser's class whose title is that
// browser's title for the game's page (MatchGameTitle), in the order of preference.
#pragma once

#include <vector>

#include "ports/desktop.h"
#include "tracking/browsers.h"

namespace vorlint {

struct GameWindow {
  WindowHandle handle = 0;
  const Browser* browser = nullptr;
  int32_t preference = 0;  // GameTitle::preference of its title
};

// Every window titled for the game's page, by the preference of its title, then from the top of
// the z-order down.
void ListGameWindows(Desktop& desktop, std::vector<GameWindow>& out);

}  // namespace vorlint
