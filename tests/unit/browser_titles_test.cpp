// The title rule: which browser writes a window title for the game's page, by the forms the
// browsers write, and the near misses that are no game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tracking/browsers.h"

namespace vorlint {
namespace {

constexpr const char* kPage = "Stack'em HD | Free Online Matching Puzzle Game | Pogo";
constexpr const char* kChromium = "Chrome_WidgetWin_1";
constexpr const char* kFirefox = "MozillaWindowClass";
const std::string kEdge = "Microsoft\u200BEdge";  // with Edge's zero-width space
constexpr const char* kEmDash = " \u2014 ";

TEST(BrowserTitles, EachBrowsersTitlesWithAndWithoutTabsAndProfile) {
  struct Case {
    std::string title;
    const char* windowClass;
    const char* browser;  // nullptr: no match
    int32_t page;
  } cases[] = {
      {std::string(kPage) + " - Google Chrome", kChromium, "Google Chrome", 0},
      {"undefined - Torch", kChromium, "Torch", 1},
      {std::string(kPage) + " - Person 1 - Google Chrome", kChromium, "Google Chrome", 0},
      {std::string(kPage) + " - " + kEdge, kChromium, "Microsoft\u200BEdge", 0},
      {std::string(kPage) + " and 1 more page - " + kEdge, kChromium, "Microsoft\u200BEdge", 0},
      {std::string(kPage) + " and 12 more pages - Work - " + kEdge, kChromium, "Microsoft\u200BEdge", 0},
      {"undefined and 2 more pages - Profile 1 - " + kEdge, kChromium, "Microsoft\u200BEdge", 1},
      {std::string(kPage) + " - Brave", kChromium, "Brave", 0},
      {std::string(kPage) + " - Opera", kChromium, "Opera", 0},
      {"undefined - Vivaldi", kChromium, "Vivaldi", 1},
      {std::string(kPage) + " - Default - Chromium", kChromium, "Chromium", 0},
      // A profile's name may hold the separator itself.
      {std::string(kPage) + " - Home - Kids - Brave", kChromium, "Brave", 0},
      {std::string(kPage) + kEmDash + "Mozilla Firefox", kFirefox, "Mozilla Firefox", 0},
      {std::string("undefined") + kEmDash + "Mozilla Firefox Private Browsing", kFirefox, "Mozilla Firefox", 1},
      // Near misses.
      {std::string(kPage) + " - Microsoft Edge", kChromium, nullptr, 0},  // no zero-width space
      {std::string(kPage) + " - Google Chrome - Dev", kChromium, nullptr, 0},  // text after the name
      {std::string(kPage) + " - Google Chrome", "Notepad", nullptr, 0},  // another program's window
      {std::string(kPage) + " - Google Chrome", kFirefox, nullptr, 0},
      {std::string(kPage) + kEmDash + "Mozilla Firefox", kChromium, nullptr, 0},
      {std::string(kPage) + " - Mozilla Firefox", kFirefox, nullptr, 0},  // a hyphen, not the em dash
      {std::string(kPage) + " - - Google Chrome", kChromium, nullptr, 0},  // an empty profile
      {std::string(kPage) + " and 0 more pages - " + kEdge, kChromium, nullptr, 0},
      {std::string(kPage) + " and more pages - " + kEdge, kChromium, nullptr, 0},
      {std::string(kPage) + " (2) - Google Chrome", kChromium, nullptr, 0},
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

TEST(BrowserTitles, TheExactTitlesAreTheChromeAndTorchFormsOfBothPages) {
  const std::vector<std::string> expected = {std::string(kPage) + " - Google Chrome", std::string(kPage) + " - Torch",
                                             "undefined - Google Chrome", "undefined - Torch"};
  ASSERT_EQ(ExactTitles().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(ExactTitles()[i].title, expected[i]);
  for (const ExactTitle& exact : ExactTitles()) {
    const std::optional<GameTitle> match = MatchGameTitle(exact.title, exact.browser->windowClass);
    ASSERT_TRUE(match.has_value()) << exact.title;
    EXPECT_EQ(match->browser, exact.browser) << exact.title;
  }
}

}  // namespace
}  // namespace vorlint
