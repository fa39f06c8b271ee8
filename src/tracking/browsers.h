// The browsers the game may be open in: how each titles the game's window, the classes of its
// windows and its zoom steps. This table is the one place that names a browser; the locator reads
// it and nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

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
  ZoomLadder ladder;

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
    {"Google Chrome", TitleForm::Chromium, kChromiumWindowClass, kPageAreaClass, {kZoomSteps}},
    {"Torch", TitleForm::Chromium, kChromiumWindowClass, kPageAreaClass, {kZoomSteps}},
    {"Microsoft\u200BEdge", TitleForm::Chromium, kChromiumWindowClass, kPageAreaClass, {kZoomSteps}},
    {"Brave", TitleForm::Chromium, kChromiumWindowClass, kPageAreaClass, {kZoomSteps}},
    {"Opera", TitleForm::Chromium, kChromiumWindowClass, kPageAreaClass, {kZoomSteps}},
    {"Vivaldi", TitleForm::Chromium, kChromiumWindowClass, kPageAreaClass, {kZoomSteps}},
    {"Chromium", TitleForm::Chromium, kChromiumWindowClass, kPageAreaClass, {kZoomSteps}},
    {"Mozilla Firefox", TitleForm::Firefox, kFirefoxWindowClass, "", {kFirefoxZoomSteps, ZoomRounding::Sixtieths}},
}};

// The browser windows' exact titles, tried before any other title in this order, and the browser
// that writes each.
struct ExactTitle {
  const char* title;
  const Browser& browser;
};
inline constexpr std::array<ExactTitle, 4> kExactTitles = {{
    {"Stack'em HD | Free Online Matching Puzzle Game | Pogo - Google Chrome", kBrowsers[0]},
    {"Stack'em HD | Free Online Matching Puzzle Game | Pogo - Torch", kBrowsers[1]},
    {"undefined - Google Chrome", kBrowsers[0]},
    {"undefined - Torch", kBrowsers[1]},
}};

// The top-level window classes of every browser, each once.
inline constexpr std::array<std::string_view, 2> kBrowserWindowClasses = {kChromiumWindowClass, kFirefoxWindowClass};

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
