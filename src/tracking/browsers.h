// The browsers the game may be open in: how each titles the game's window, the classes of its
// windows and its zoom steps. This table is the one place that names a browser; the locator reads
// it and nothing else.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/browser_zoom.h"
#include "base/zoom_ladder.h"

namespace vorlint {

// The game's page titles, the preferred first.
inline constexpr std::array<std::string_view, 2> kPageTitles = {
    "Stack'em HD | Free Online Matching Puzzle Game | Pogo",
    "undefined",
};

// How a browser writes a page's title into its window's title.
enum class TitleForm {
  // "PAGE[ and N more page(s)][ - PROFILE] - BROWSER": the other tabs (as Edge writes them) and the
  // profile (as Chromium browsers write it) are optional.
  Chromium,
  // "PAGE — BROWSER", an em dash; a private window adds " Private Browsing".
  Firefox,
};

struct Browser {
  std::string_view name;           // as its titles end, UTF-8
  TitleForm form;
  std::string_view windowClass;    // the class of its top-level windows
  std::string_view pageAreaClass;  // the class of its page-area child; empty: it draws the page in its
                                   // own client area, under toolbars of a height only looking tells
  int32_t mostToolbarHeight;       // without a page area: the most its toolbars take over the page at
                                   // 100 % (tab strip, menu, navigation and bookmarks bars together
                                   // take about 130); 0 with one
  ZoomLadder ladder;
  bool exactTitles;                // its titles of the game's page are the exact titles, tried first

  bool HasPageArea() const { return !pageAreaClass.empty(); }
};

// Firefox's zoom steps, 30 % to 500 %.
inline constexpr std::array<BrowserZoom, 16> kFirefoxZoomSteps = {{
    {3, 10}, {1, 2}, {67, 100}, {4, 5}, {9, 10}, {1, 1}, {11, 10}, {6, 5},
    {133, 100}, {3, 2}, {17, 10}, {2, 1}, {12, 5}, {3, 1}, {4, 1}, {5, 1},
}};

inline constexpr std::string_view kChromiumWindowClass = "Chrome_WidgetWin_1";
inline constexpr std::string_view kFirefoxWindowClass = "MozillaWindowClass";
inline constexpr const char* kPageAreaClass = "Chrome_RenderWidgetHostHWND";

// Every browser, in the order of preference the exact titles give (Google Chrome, then Torch).
// Edge writes a zero-width space (U+200B) after "Microsoft" in its titles.
inline constexpr std::array<Browser, 8> kBrowsers = {{
    {"Google Chrome", TitleForm::Chromium, kChromiumWindowClass, kPageAreaClass, 0, {kZoomSteps}, true},
    {"Torch", TitleForm::Chromium, kChromiumWindowClass, kPageAreaClass, 0, {kZoomSteps}, true},
    {"Microsoft\u200BEdge", TitleForm::Chromium, kChromiumWindowClass, kPageAreaClass, 0, {kZoomSteps}, false},
    {"Brave", TitleForm::Chromium, kChromiumWindowClass, kPageAreaClass, 0, {kZoomSteps}, false},
    {"Opera", TitleForm::Chromium, kChromiumWindowClass, kPageAreaClass, 0, {kZoomSteps}, false},
    {"Vivaldi", TitleForm::Chromium, kChromiumWindowClass, kPageAreaClass, 0, {kZoomSteps}, false},
    {"Chromium", TitleForm::Chromium, kChromiumWindowClass, kPageAreaClass, 0, {kZoomSteps}, false},
    {"Mozilla Firefox", TitleForm::Firefox, kFirefoxWindowClass, "", 320, {kFirefoxZoomSteps, ZoomRounding::Sixtieths},
     false},
}};

// The browser of that name; a name no browser has does not compile where it is asked for a constant.
constexpr const Browser& BrowserNamed(std::string_view name) {
  for (const Browser& browser : kBrowsers)
    if (browser.name == name) return browser;
  throw "no browser of that name";
}

// A browser window's exact title, and the browser that writes it.
struct ExactTitle {
  std::string title;
  const Browser* browser;
};
// The exact titles, tried before any other title in this order: each page title (the preferred
// first) in the form of each browser that has them ("PAGE - BROWSER"), in the table's order.
const std::vector<ExactTitle>& ExactTitles();

// The top-level window classes of every browser, each once, in the table's order.
inline constexpr auto kBrowserWindowClasses = [] {
  constexpr auto distinct = [] {
    std::array<std::string_view, kBrowsers.size()> classes{};
    size_t count = 0;
    for (const Browser& browser : kBrowsers)
      if (std::find(classes.begin(), classes.begin() + count, browser.windowClass) == classes.begin() + count)
        classes[count++] = browser.windowClass;
    return std::pair{classes, count};
  }();
  std::array<std::string_view, distinct.second> classes{};
  std::copy_n(distinct.first.begin(), distinct.second, classes.begin());
  return classes;
}();

// A title of the game's page in a browser's window: which browser, and which page title (an index
// into kPageTitles).
struct GameTitle {
  const Browser* browser;
  int32_t page;
};

// The browser that titles a window of class `windowClass` `title` for the game's page, by the title
// forms; nothing for any other title or class. Titles are UTF-8.
std::optional<GameTitle> MatchGameTitle(std::string_view title, std::string_view windowClass);

}  // namespace vorlint
