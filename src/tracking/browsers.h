// The browsers the game may be open in: how each titles the game's window, the classes of its
// windows and its zoom steps. This table is the one place that names a browser; the locator reads
// it and nothing else.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "base/browser_zoom.h"
#include "base/zoom_ladder.h"

namespace vorlint {

// The game's page titles, the preferred first.
inline constexpr std::array<std::string_view, 2> kPageTitles = {
    "Stack'em HD | Free Online Matching Puzzle Game | Pogo",
    "undefined",
};

// How a browser writes a page's title into its window's title. BRAND is one of the browser's
// names (its editions and channels), PAGE one of kPageTitles.
enum class TitleForm {
  // "PAGE - BRAND" and nothing else: no profile, no count of tabs, in a private window too.
  PageOnly,
  // "PAGE[ and 1 more page| and N more pages][ - PROFILE] - BRAND": the other tabs of the window
  // counted, and the profile's name (or "[InPrivate]") where the browser shows one.
  TabsAndProfile,
  // "PAGE — [PROFILE — ]BRAND[ Private Browsing]", em dashes (U+2014) with a space each side.
  EmDashed,
};

struct Browser {
  std::string_view name;    // as players call it
  std::string_view option;  // as a command line names it
  TitleForm form;
  std::array<std::string_view, 4> brands;  // the names its titles end in, UTF-8; unused ones empty
  std::string_view windowClass;    // the class of its top-level windows
  std::string_view pageAreaClass;  // the class of its page-area child; empty: it draws the page in its
                                   // own client area, under toolbars of a height only looking tells
  int32_t mostToolbarHeight;       // without a page area: the most its toolbars take over the page at
                                   // 100 % (tab strip, menu, navigation and bookmarks bars together
                                   // take about 130); 0 with one
  ZoomLadder ladder;
  // Its titles of the game's page come first, before any other browser's, in the table's order
  // for each page title (the game's own, then "undefined").
  bool triedFirst;

  bool HasPageArea() const { return !pageAreaClass.empty(); }
};

// Firefox's zoom steps, 30 % to 500 %.
inline constexpr std::array<BrowserZoom, 16> kFirefoxZoomSteps = {{
    {3, 10}, {1, 2}, {67, 100}, {4, 5}, {9, 10}, {1, 1}, {11, 10}, {6, 5},
    {133, 100}, {3, 2}, {17, 10}, {2, 1}, {12, 5}, {3, 1}, {4, 1}, {5, 1},
}};

inline constexpr std::string_view kChromiumWindowClass = "Chrome_WidgetWin_1";
inline constexpr std::string_view kFirefoxWindowClass = "MozillaWindowClass";
inline constexpr std::string_view kPageAreaClass = "Chrome_RenderWidgetHostHWND";

// Every browser; those tried first in the order of preference (Google Chrome, then Torch).
// Edge writes "Microsoft", a zero-width space (U+200B), then " Edge"; its other channels add
// " Beta", " Dev" or " Canary".
inline constexpr std::array<Browser, 8> kBrowsers = {{
    {"Google Chrome", "chrome", TitleForm::PageOnly, {"Google Chrome"}, kChromiumWindowClass, kPageAreaClass, 0,
     {kZoomSteps}, true},
    {"Torch", "torch", TitleForm::PageOnly, {"Torch"}, kChromiumWindowClass, kPageAreaClass, 0, {kZoomSteps}, true},
    {"Microsoft Edge", "edge", TitleForm::TabsAndProfile,
     {"Microsoft\u200B Edge", "Microsoft\u200B Edge Beta", "Microsoft\u200B Edge Dev", "Microsoft\u200B Edge Canary"},
     kChromiumWindowClass, kPageAreaClass, 0, {kZoomSteps}, false},
    {"Brave", "brave", TitleForm::PageOnly, {"Brave"}, kChromiumWindowClass, kPageAreaClass, 0, {kZoomSteps}, false},
    {"Opera", "opera", TitleForm::PageOnly, {"Opera", "Opera GX"}, kChromiumWindowClass, kPageAreaClass, 0,
     {kZoomSteps}, false},
    {"Vivaldi", "vivaldi", TitleForm::PageOnly, {"Vivaldi"}, kChromiumWindowClass, kPageAreaClass, 0, {kZoomSteps},
     false},
    {"Chromium", "chromium", TitleForm::PageOnly, {"Chromium"}, kChromiumWindowClass, kPageAreaClass, 0, {kZoomSteps},
     false},
    {"Firefox", "firefox", TitleForm::EmDashed, {"Mozilla Firefox", "Firefox Developer Edition", "Firefox Nightly"},
     kFirefoxWindowClass, "", 320, {kFirefoxZoomSteps, ZoomRounding::Sixtieths}, false},
}};

// The browser of that name; a name no browser has does not compile where it is asked for a constant.
constexpr const Browser& BrowserNamed(std::string_view name) {
  for (const Browser& browser : kBrowsers)
    if (browser.name == name) return browser;
  throw "no browser of that name";
}

// The browser a command line names ("chrome", "edge", "firefox"), or nullptr.
const Browser* BrowserOfOption(std::string_view option);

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

// A title of the game's page in a browser's window: which browser, which page title (an index
// into kPageTitles), and where the title stands in the order of preference: the titles of the
// browsers tried first (0 to 3: the game's own page title in each of them, then "undefined" in
// each), then the game's own page title in any other browser, then "undefined" there.
struct GameTitle {
  const Browser* browser;
  int32_t page;
  int32_t preference;
};

// The browser that titles a window of class `windowClass` `title` for the game's page, exactly as
// it writes such titles; nothing for any other title or class. Titles are UTF-8.
std::optional<GameTitle> MatchGameTitle(std::string_view title, std::string_view windowClass);

}  // namespace vorlint
