// A stand-in browser on the simulated desktop: a frame with a toolbar and a page-area child of
// the class the program looks for, laid out again whenever the window is resized.
#pragma once

#include <string>

#include "sim/sim_desktop.h"
#include "tracking/game_locator.h"

namespace vorlint::testing {

// The game's window titles in Chrome and Torch, as those browsers write them.
inline const std::string kChromeTitle = "Stack'em HD | Free Online Matching Puzzle Game | Pogo - Google Chrome";
inline const std::string kTorchTitle = "Stack'em HD | Free Online Matching Puzzle Game | Pogo - Torch";
inline const std::string kChromeUndefined = "undefined - Google Chrome";

struct FakeBrowser {
  static constexpr int32_t kSide = 8;      // frame on the left, right and bottom
  static constexpr int32_t kToolbar = 90;  // title bar, tabs and address bar

  sim::SimDesktop& desktop;
  WindowHandle frame = 0;
  WindowHandle page = 0;

  FakeBrowser(sim::SimDesktop& d, const std::string& title, Point at, Size pageSize) : desktop(d) {
    sim::SimWindow w;
    w.title = title;
    w.className = "Chrome_WidgetWin_1";
    w.rect = Rect{at.x, at.y, at.x + pageSize.width + 2 * kSide, at.y + pageSize.height + kToolbar + kSide};
    w.onResize = [this](sim::SimWindow& self) { Layout(self); };
    frame = desktop.AddWindow(std::move(w)).handle;
    sim::SimWindow child;
    child.parent = frame;
    child.className = kPageAreaClass;
    page = desktop.AddWindow(std::move(child)).handle;
    Layout(*desktop.Window(frame));
  }

  void Layout(sim::SimWindow& self) {
    if (sim::SimWindow* child = desktop.Window(page))
      child->rect = Rect{self.rect.left + kSide, self.rect.top + kToolbar, self.rect.right - kSide,
                         self.rect.bottom - kSide};
  }
  Rect PageRect() { return desktop.WindowRect(page); }
};

}  // namespace vorlint::testing
