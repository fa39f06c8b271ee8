// Finding the browser's zoom by looking: practice pages drawn at a display scaling times a zoom
// are found at exactly that scale, and read there as at the true scale; a page without the game
// finds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/board_reader.h"
#include "support/practice_page_image.h"
#include "tracking/browsers.h"
#include "tracking/zoom_finder.h"
#include "vision/button_checks.h"

namespace vorlint {
namespace {

constexpr Point kOrigin{31, 17};

// What a play step decides on a screen: the dialog's row, or the board read, or the reader's exit.
std::string Decision(const GameScreen& screen) {
  if (const ButtonCheck* check = FirstMatchingCheck(screen)) return "dialog " + std::to_string(RowOf(*check));
  const BoardLook look = LookAtBoard(screen);
  if (!look.verdict.Playable()) return "status " + look.verdict.status;
  std::string text;
  for (int32_t r = 1; r <= kBoardSize; ++r)
    for (int32_t c = 1; c <= kBoardSize; ++c) text += static_cast<char>('0' + look.verdict.ready.board.At(c, r));
  return "board " + text;
}

std::string PracticeBoardText(const practice::PracticeBoard& board) {
  std::string text;
  for (int32_t r = 1; r <= kBoardSize; ++r)
    for (int32_t c = 1; c <= kBoardSize; ++c) text += static_cast<char>('0' + board.At(c, r).kind);
  return "board " + text;
}

TEST(ZoomFinder, FindsTheZoomOfPracticePagesAndReadsThemAsAtTheTrueScale) {
  struct Scaling {
    int32_t display;  // percent
    BrowserZoom zoom;
  } scalings[] = {
      {100, {2, 3}}, {100, {3, 4}}, {100, {4, 5}}, {100, {9, 10}}, {100, {1, 1}}, {100, {11, 10}},
      {100, {5, 4}}, {100, {3, 2}}, {100, {7, 4}}, {100, {2, 1}}, {125, {9, 10}}, {150, {4, 5}},
      {150, {5, 4}}, {200, {4, 5}}, {300, {4, 5}},
  };
  struct Page {
    practice::Screen screen;
    int level;
    const char* expected;  // the decision; nullptr: the practice game's board
  } pages[] = {
      {practice::Screen::Title, 1, "dialog 11"},      {practice::Screen::ContinueGame, 1, "dialog 1"},
      {practice::Screen::Back, 1, "dialog 8"},        {practice::Screen::Continue, 1, "dialog 9"},
      {practice::Screen::GameOver, 1, "dialog 10"},   {practice::Screen::Next, 1, "dialog 12"},
      {practice::Screen::Board, 1, nullptr},          {practice::Screen::Board, 9, nullptr},
  };
  for (const Scaling& s : scalings) {
    const DisplayScale display = DisplayScale::FromPercent(s.display);
    const practice::PageScale drawn = practice::PageScale(s.display).Times(practice::PageScale(s.zoom.numerator, s.zoom.denominator));
    for (const Page& p : pages) {
      SCOPED_TRACE(std::to_string(s.display) + " % at zoom " + std::to_string(s.zoom.numerator) + "/" +
                   std::to_string(s.zoom.denominator) + ", screen " + std::to_string(static_cast<int>(p.screen)) +
                   " level " + std::to_string(p.level));
      const fixtures::PracticePageImage page = fixtures::DrawPracticePage(p.screen, 7, p.level, kOrigin, drawn);
      const GamePlace trueScale{kOrigin, display.Zoomed(s.zoom)};
      const std::string expected = p.expected != nullptr ? p.expected : PracticeBoardText(page.board);
      EXPECT_EQ(Decision(GameScreen{page.image, trueScale}), expected);
      // The program reads at the display scaling until it learns better.
      const std::optional<BrowserZoom> found = FindZoom(page.image, kOrigin, display, kDefaultZoom, ZoomLadder{kZoomSteps}, GameColors{});
      ASSERT_TRUE(found.has_value());
      // The back arrow by the origin looks alike at neighbouring zooms: where they tie, the search
      // stays at the default zoom, where the arrow reads as well (checked below).
      if (p.screen != practice::Screen::Back || *found != kDefaultZoom) {
        EXPECT_EQ(*found, s.zoom);
      }
      EXPECT_EQ(Decision(GameScreen{page.image, GamePlace{kOrigin, display.Zoomed(*found)}}), expected);
    }
  }
}

std::string ZoomText(std::optional<BrowserZoom> zoom) {
  return zoom ? std::to_string(zoom->ShownPercent()) + " %" : std::string("none");
}

// Every step of a browser's ladder, a page drawn there on a display at 100 %, looked for as the
// program does: from the default zoom, and from each neighbouring step (the zoom the game was
// read at before the player took one step). The search finds the step drawn, never a neighbour;
// a page that does not read even at its own scale (a board at 25 %) is found nowhere. The back
// arrow's two points lie by the origin and look alike at neighbouring steps: where the pixels
// around them fit two steps equally, nothing tells them apart, and the search takes one of them by
// the zoom it read at, the default zoom or the nearest to it: a neighbour where the arrow reads
// as well.
TEST(ZoomFinder, FindsTheStepDrawnNeverANeighbourOnEveryLadder) {
  struct Ladder {
    const char* name;
    ZoomLadder ladder;
  } ladders[] = {{"Chromium", BrowserNamed("Google Chrome").ladder}, {"Firefox", BrowserNamed("Firefox").ladder}};
  struct Page {
    practice::Screen screen;
    int level;
  } pages[] = {{practice::Screen::Back, 1}, {practice::Screen::LevelWon, 1}, {practice::Screen::Next, 1},
               {practice::Screen::Board, 9}};
  const DisplayScale display;
  for (const Page& p : pages) {
    const fixtures::PracticePage page(p.screen, 7, p.level);
    for (const Ladder& l : ladders) {
      const std::span<const BrowserZoom> steps = l.ladder.steps;
      int32_t backFound = 0;
      for (size_t i = 0; i < steps.size(); ++i) {
        const DisplayScale scale = l.ladder.ScaleAt(display, steps[i]);
        SCOPED_TRACE(std::string(l.name) + " " + std::to_string(steps[i].ShownPercent()) + " %, screen " +
                     std::to_string(static_cast<int>(p.screen)));
        const fixtures::PracticePageImage drawn =
            page.At(kOrigin, practice::PageScale(scale.Numerator(), scale.Denominator()));
        const std::string atTrueScale = Decision(GameScreen{drawn.image, GamePlace{kOrigin, scale}});
        const bool reads = atTrueScale.rfind("status ", 0) != 0;
        if (reads && p.screen == practice::Screen::Board) {
          EXPECT_EQ(atTrueScale, PracticeBoardText(drawn.board));
        }
        std::vector<BrowserZoom> readFrom = {kDefaultZoom};
        if (i > 0) readFrom.push_back(steps[i - 1]);
        if (i + 1 < steps.size()) readFrom.push_back(steps[i + 1]);
        for (const BrowserZoom current : readFrom) {
          const std::optional<BrowserZoom> found =
              FindZoom(drawn.image, kOrigin, display, current, l.ladder, GameColors{});
          const bool right = found && *found == steps[i];
          if (p.screen == practice::Screen::Back) {
            ASSERT_TRUE(found.has_value()) << "read from " << ZoomText(current);
            const bool neighbour = (i > 0 && *found == steps[i - 1]) || (i + 1 < steps.size() && *found == steps[i + 1]);
            EXPECT_TRUE(right || neighbour) << "read from " << ZoomText(current) << " found " << ZoomText(found);
            backFound += right ? 1 : 0;
          } else {
            EXPECT_EQ(right, reads) << "read from " << ZoomText(current) << " found " << ZoomText(found);
            EXPECT_TRUE(reads || !found) << "found " << ZoomText(found);
          }
          if (found) {
            const GamePlace there{kOrigin, l.ladder.ScaleAt(display, *found)};
            EXPECT_EQ(Decision(GameScreen{drawn.image, there}), atTrueScale);
          }
        }
        // The back arrow drawn at 200 %, which the neighbouring 175 % matched as well.
        if (p.screen == practice::Screen::Back && steps[i] == BrowserZoom{2, 1}) {
          EXPECT_EQ(FindZoom(drawn.image, kOrigin, display, kDefaultZoom, l.ladder, GameColors{}), (BrowserZoom{2, 1}));
        }
      }
      if (p.screen == practice::Screen::Back) {
        EXPECT_GT(backFound, 0);
      }
    }
  }
}

TEST(ZoomFinder, APageWithoutTheGameFindsNothing) {
  // A plain white page, and an empty capture (every point reads as the invalid colour).
  std::vector<uint32_t> white(1300 * 1000, PixelFromColor(Rgb(255, 255, 255)));
  const Image blank{1300, 1000, 1300, white.data(), Point{}};
  for (const Image& image : {blank, Image{}})
    for (const int32_t display : {100, 150, 300})
      EXPECT_FALSE(FindZoom(image, kOrigin, DisplayScale::FromPercent(display), kDefaultZoom, ZoomLadder{kZoomSteps}, GameColors{}).has_value());
}

TEST(ZoomFinder, TriesEveryZoomStepOnceTheDefaultFirstThenOutward) {
  const ZoomLadder::SearchOrder order = ZoomLadder{kZoomSteps}.InSearchOrder();
  const std::vector<BrowserZoom> tried(order.begin(), order.end());
  const std::vector<BrowserZoom> expected = {
      {1, 1}, {9, 10}, {11, 10}, {4, 5}, {5, 4}, {3, 4}, {3, 2}, {2, 3}, {7, 4},
      {1, 2}, {2, 1}, {1, 3}, {5, 2}, {1, 4}, {3, 1}, {4, 1}, {5, 1},
  };
  EXPECT_EQ(tried, expected);
}

}  // namespace
}  // namespace vorlint
