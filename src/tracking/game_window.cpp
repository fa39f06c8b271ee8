#include "tracking/game_window.h"

#include <algorithm>

namespace vorlint {

void ListGameWindows(Desktop& desktop, std::vector<GameWindow>& out) {
  out.clear();
  std::vector<TopWindow> windows;
  desktop.ListTopWindows(kBrowserWindowClasses, windows);  // from the top of the z-order down
  for (const TopWindow& w : windows)
    if (const std::optional<GameTitle> title = MatchGameTitle(w.title, w.className))
      out.push_back(GameWindow{w.handle, title->browser, title->preference});
  std::stable_sort(out.begin(), out.end(),
                   [](const GameWindow& a, const GameWindow& b) { return a.preference < b.preference; });
}

}  // namespace vorlint
