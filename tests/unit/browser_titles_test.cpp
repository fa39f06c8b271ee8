// The title rule: which browser writes a window title for the game's page, by the forms the
// browsers write, and the near misses that are no game. The titles are written out here as the
// browsers write them (Edge's and Firefox's as UTF-8 bytes), not taken from the program's table.
#include <gtest/gtest.h>

#include <string>

#include "tracking/browsers.h"

namespace vorlint {
namespace {

const std::string kPage = "Stack'em HD | Free Online Matching Puzzle Game | Pogo";
constexpr const char* kChromium = "Chrome_WidgetWin_1";
constexpr const char* kFirefox = "MozillaWindowClass";
// "Microsoft", U+200B ZERO WIDTH SPACE, a space, "Edge".
const std::string kEdge = "Microsoft\xE2\x80\x8B Edge";
// U+2014 EM DASH with a space each side.
const std::string kDash = " \xE2\x80\x94 ";

TEST(BrowserTitles, EachBrowsersTitlesAsItWritesThem) {
  struct Case {
    std::string title;
    const char* windowClass;
    const char* browser;  // nullptr: no match
    int32_t page;
  } cases[] = {
      {kPage + " - Google Chrome", kChromium, "Google Chrome", 0},
      {"undefined - Google Chrome", kChromium, "Google Chrome", 1},
      {kPage + " - Torch", kChromium, "Torch", 0},
      {"undefined - Torch", kChromium, "Torch", 1},
      {kPage + " - Chromium", kChromium, "Chromium", 0},
      {kPage + " - Brave", kChromium, "Brave", 0},
      {"undefined - Vivaldi", kChromium, "Vivaldi", 1},
      {kPage + " - Opera", kChromium, "Opera", 0},
      {kPage + " - Opera GX", kChromium, "Opera", 0},
      {kPage + " - " + kEdge, kChromium, "Microsoft Edge", 0},
      {kPage + " and 1 more page - " + kEdge, kChromium, "Microsoft Edge", 0},
      {kPage + " and 3 more pages - Work - " + kEdge, kChromium, "Microsoft Edge", 0},
      {"undefined and 12 more pages - Profile 1 - " + kEdge, kChromium, "Microsoft Edge", 1},
      {kPage + " - Personal - " + kEdge, kChromium, "Microsoft Edge", 0},
      {kPage + " - [InPrivate] - " + kEdge, kChromium, "Microsoft Edge", 0},
      {kPage + " - Home - Kids - " + kEdge, kChromium, "Microsoft Edge", 0},  // a profile's name may hold the separator
      {kPage + " - " + kEdge + " Beta", kChromium, "Microsoft Edge", 0},
      {kPage + " and 2 more pages - " + kEdge + " Dev", kChromium, "Microsoft Edge", 0},
      {kPage + " - Work - " + kEdge + " Canary", kChromium, "Microsoft Edge", 0},
      {kPage + kDash + "Mozilla Firefox", kFirefox, "Firefox", 0},
      {"undefined" + kDash + "Mozilla Firefox Private Browsing", kFirefox, "Firefox", 1},
      {kPage + kDash + "default-release" + kDash + "Mozilla Firefox", kFirefox, "Firefox", 0},
      {kPage + kDash + "Firefox Developer Edition", kFirefox, "Firefox", 0},
      {kPage + kDash + "Firefox Nightly Private Browsing", kFirefox, "Firefox", 0},
      // Near misses.
      {kPage + " - YouTube - Google Chrome", kChromium, nullptr, 0},  // Chrome writes no profile
      {kPage + " - Person 1 - Google Chrome", kChromium, nullptr, 0},
      {kPage + " and 1 more page - Google Chrome", kChromium, nullptr, 0},  // nor a count of tabs
      {kPage + " - Code Editor", kChromium, nullptr, 0},  // an app built on Chromium
      {kPage + " - Microsoft Edge", kChromium, nullptr, 0},  // a plain space, no zero-width space
      {kPage + " - Microsoft\xE2\x80\x8B" "Edge", kChromium, nullptr, 0},  // the zero-width space alone
      {kPage + " - Google Chrome - Dev", kChromium, nullptr, 0},  // text after the browser's name
      {kPage + " - " + kEdge + " Stable", kChromium, nullptr, 0},
      {kPage + " - Opera GX Beta", kChromium, nullptr, 0},
      {kPage + " - Google Chrome", "Notepad", nullptr, 0},  // another program's window
      {kPage + " - Google Chrome", kFirefox, nullptr, 0},
      {kPage + kDash + "Mozilla Firefox", kChromium, nullptr, 0},
      {kPage + " - Mozilla Firefox", kFirefox, nullptr, 0},  // a hyphen, not the em dash
      {kPage + kDash + "Mozilla Firefox Private Browsing (2)", kFirefox, nullptr, 0},
      {kPage + kDash + kDash + "Mozilla Firefox", kFirefox, nullptr, 0},  // an empty profile
      {kPage + " - - " + kEdge, kChromium, nullptr, 0},
      {kPage + " and 0 more pages - " + kEdge, kChromium, nullptr, 0},
      {kPage + " and 1 more pages - " + kEdge, kChromium, nullptr, 0},
      {kPage + " and 2 more page - " + kEdge, kChromium, nullptr, 0},
      {kPage + " and 02 more pages - " + kEdge, kChromium, nullptr, 0},
      {kPage + " and more pages - " + kEdge, kChromium, nullptr, 0},
      {kPage + " (2) - Google Chrome", kChromium, nullptr, 0},
      {"Stack'em HD - Google Chrome", kChromium, nullptr, 0},
      {"undefinedx - Google Chrome", kChromium, nullptr, 0},
      {"New Tab - Google Chrome", kChromium, nullptr, 0},
      {"Google Chrome", kChromium, nullptr, 0},
      {"", kChromium, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + " [" + c.windowClass + "]");
    const std::optional<GameTitle> match = MatchGameTitle(c.title, c.windowClass);
    if (c.browser == nullptr) {
      EXPECT_FALSE(match.has_value());
      continue;
    }
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->browser->name, c.browser);
    EXPECT_EQ(match->page, c.page);
  }
}

// Chrome's and Torch's titles come first, the game's own page title in each before "undefined" in
// each; then the game's own title in any other browser, then "undefined" there.
TEST(BrowserTitles, TheOrderOfPreference) {
  const std::string inOrder[] = {
      kPage + " - Google Chrome", kPage + " - Torch", "undefined - Google Chrome", "undefined - Torch",
      kPage + " - " + kEdge,      "undefined" + kDash + "Mozilla Firefox",
  };
  int32_t last = -1;
  for (const std::string& title : inOrder) {
    const std::optional<GameTitle> match =
        MatchGameTitle(title, title.find(kDash) == std::string::npos ? kChromium : kFirefox);
    ASSERT_TRUE(match.has_value()) << title;
    EXPECT_GT(match->preference, last) << title;
    last = match->preference;
  }
  EXPECT_EQ(MatchGameTitle(kPage + " - Brave", kChromium)->preference, MatchGameTitle(kPage + " - " + kEdge, kChromium)->preference)
      << "other browsers are alike: the front-most window decides";
}

}  // namespace
}  // namespace vorlint
