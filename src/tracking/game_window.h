// Finding the browser window that shows the game: by one of the exact titles first, in their
// order; else among the browsers' windows by the form of their titles. A Chromium browser's window
// counts only with its page-area child; of several, the preferred page title wins, then the window
// nearest the top of the z-order.
#pragma once

#include "ports/desktop.h"
#include "tracking/browsers.h"

namespace vorlint {

struct GameWindow {
  WindowHandle handle = 0;
  const Browser* browser = nullptr;  // set whenever handle is

  explicit operator bool() const { return handle != 0; }
};

GameWindow FindGameWindow(Desktop& desktop);

}  // namespace vorlint
