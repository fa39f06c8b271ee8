// Finding the browser's zoom by looking: practice pages drawn at a display scaling times a zoom
// are found at exactly that scale, and read there as at the true scale; a page without the game
// finds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/board_reader.h"
#include "support/practice_page_image.h"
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
      EXPECT_EQ(Decision(GameScreen{page.image, GamePlace{kOrigin, display.Zoomed(*found)}}), expected);
      // The back arrow by the origin looks alike at neighbouring zooms: only its decision counts.
      if (p.screen != practice::Screen::Back) {
        EXPECT_EQ(*found, s.zoom);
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
