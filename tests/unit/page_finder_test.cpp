// Finding the game in a browser that draws the page in its own client area, under toolbars of a
// height only looking tells: practice pages drawn under toolbars of several heights at the
// browser's zoom steps are found at their true height and zoom, and a page without the game
// gives nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/practice_page_image.h"
#include "tracking/browsers.h"
#include "tracking/page_finder.h"

namespace vorlint {
namespace {

constexpr Point kClientCorner{40, 30};
constexpr const Browser& kFirefox = BrowserNamed("Firefox");

// The practice page of `screen` drawn at `zoom` of Firefox's ladder under toolbars `toolbar` high,
// in a client area whose top-left corner is kClientCorner.
struct ClientArea {
  fixtures::PracticePageImage page;
  Rect client;
};
ClientArea DrawClientArea(practice::Screen screen, BrowserZoom zoom, int32_t toolbar, int level = 3) {
  const DisplayScale scale = kFirefox.ladder.ScaleAt(DisplayScale{}, zoom);
  ClientArea area{fixtures::DrawPracticePage(screen, 7, level, Point{kClientCorner.x, kClientCorner.y + toolbar},
                                             practice::PageScale(scale.Numerator(), scale.Denominator())),
                  {}};
  area.client = Rect{kClientCorner.x, kClientCorner.y, area.page.image.width - 20, area.page.image.height - 30};
  return area;
}

std::string Describe(const std::optional<GameInClientArea>& found) {
  if (!found) return "nothing";
  return std::to_string(found->top) + " at " + std::to_string(found->zoom.ShownPercent()) + " %";
}

TEST(PageFinder, FindsTheGameUnderToolbarsOfAnyHeightAtTheBrowsersZoomStepsOrNothingWhereInDoubt) {
  struct Page {
    practice::Screen screen;
    bool found;  // whether it is found from the client area's top at every zoom from 50 %
  } pages[] = {
      // The whole board tells the place exactly.
      {practice::Screen::Board, true},
      // Two points alone match another dialog or another zoom at another height: these are found
      // only where they happen to be alone, and must never be found at the wrong place.
      {practice::Screen::Title, false},    {practice::Screen::ContinueGame, false}, {practice::Screen::Back, false},
      {practice::Screen::Continue, false}, {practice::Screen::GameOver, false},     {practice::Screen::Next, false},
  };
  // Every zoom step whose page fits the capture, each under toolbars of another height.
  const int32_t toolbars[] = {0, 37, 86, 131};
  size_t next = 0;
  for (const BrowserZoom zoom : kFirefox.ladder.steps) {
    if (zoom.ShownPercent() < 50 || zoom.ShownPercent() > 170) continue;
    for (const int32_t toolbar : {toolbars[next++ % std::size(toolbars)]}) {
      for (const Page& p : pages) {
        SCOPED_TRACE("zoom " + std::to_string(zoom.ShownPercent()) + " toolbar " + std::to_string(toolbar) + " screen " +
                     practice::ScreenName(p.screen));
        const ClientArea area = DrawClientArea(p.screen, zoom, toolbar);
        const std::optional<GameInClientArea> found =
            FindGameInClientArea(area.page.image, area.client, DisplayScale{}, kDefaultZoom, kFirefox, GameColors{}, std::nullopt);
        if (p.found) {
          EXPECT_TRUE(found.has_value());
        }
        if (found) {
          EXPECT_EQ(found->top, toolbar) << Describe(found);
          // The back arrow's points by the origin look alike at neighbouring zoom steps: the
          // search then keeps one of them, where it reads as well.
          const auto& steps = kFirefox.ladder.steps;
          const size_t at = static_cast<size_t>(std::find(steps.begin(), steps.end(), zoom) - steps.begin());
          const bool neighbour = (at > 0 && found->zoom == steps[at - 1]) || (at + 1 < steps.size() && found->zoom == steps[at + 1]);
          EXPECT_TRUE(found->zoom == zoom || (p.screen == practice::Screen::Back && neighbour)) << Describe(found);
        }
      }
    }
  }
}

TEST(PageFinder, WhereTheGameWasItIsFoundOnEveryScreen) {
  for (const practice::Screen screen : {practice::Screen::Title, practice::Screen::Continue, practice::Screen::GameOver,
                                        practice::Screen::Next, practice::Screen::Board}) {
    SCOPED_TRACE(practice::ScreenName(screen));
    const ClientArea area = DrawClientArea(screen, BrowserZoom{133, 100}, 86);
    const std::optional<GameInClientArea> found = FindGameInClientArea(
        area.page.image, area.client, DisplayScale{}, BrowserZoom{133, 100}, kFirefox, GameColors{}, 86);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->top, 86);
    EXPECT_EQ(found->zoom, (BrowserZoom{133, 100}));
  }
}

TEST(PageFinder, APageWithoutTheGameGivesNothing) {
  std::vector<uint32_t> white(900 * 700, PixelFromColor(Rgb(255, 255, 255)));
  const Image blank{900, 700, 900, white.data(), Point{}};
  EXPECT_FALSE(FindGameInClientArea(blank, Rect{0, 0, 900, 700}, DisplayScale{}, kDefaultZoom, kFirefox,
                                    GameColors{}, std::nullopt));
  EXPECT_FALSE(FindGameInClientArea(blank, Rect{0, 0, 900, 700}, DisplayScale{}, kDefaultZoom, kFirefox,
                                    GameColors{}, 40));
}

}  // namespace
}  // namespace vorlint
