#include "tracking/game_window.h"

#include <vector>

namespace vorlint {

GameWindow FindGameWindow(Desktop& desktop) {
  for (const ExactTitle& exact : ExactTitles())
    if (const WindowHandle found = desktop.FindTopWindow(exact.title); found != 0) return GameWindow{found, exact.browser};
  std::vector<TopWindow> windows;
  desktop.ListTopWindows(kBrowserWindowClasses, windows);
  GameWindow best;
  int32_t bestPage = static_cast<int32_t>(kPageTitles.size());
  for (const TopWindow& w : windows) {
    const std::optional<GameTitle> title = MatchGameTitle(w.title, w.className);
    // From the top of the z-order down: only a preferred page title beats one found before.
    if (!title || title->page >= bestPage) continue;
    const Browser& browser = *title->browser;
    // Another program's window may carry the page's title; a browser's has its page area.
    if (browser.HasPageArea() && desktop.FindChildByClass(w.handle, std::string(browser.pageAreaClass)) == 0) continue;
    best = GameWindow{w.handle, &browser};
    bestPage = title->page;
  }
  return best;
}

}  // namespace vorlint
