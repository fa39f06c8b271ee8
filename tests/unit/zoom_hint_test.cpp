// What the program keeps of the browser's zoom from step to step: the zoom the game was last seen
// at, a widened page area after a while without the game, and the hint only at the default zoom.
#include <gtest/gtest.h>

#include "tracking/zoom_hint.h"

namespace vorlint {
namespace {

TEST(UnseenGame, WidensThenGoesBackToTheDefaultZoomBeforeItHints) {
  UnseenGame unseen;
  unseen.SeenAt(BrowserZoom{4, 5});
  int32_t step = 0;
  while (step < UnseenGame::kStepsBeforeWidening - 1) {
    EXPECT_FALSE(unseen.Missed());
    ++step;
  }
  EXPECT_FALSE(unseen.Widened());
  EXPECT_FALSE(unseen.Missed());
  EXPECT_TRUE(unseen.Widened()) << "after " << UnseenGame::kStepsBeforeWidening << " steps without the game";
  for (++step; step < UnseenGame::kStepsBeforeHint; ++step) EXPECT_FALSE(unseen.Missed()) << step;
  // At 80 % the game is not where it was: back to the default zoom, counted anew, no hint.
  EXPECT_EQ(unseen.Zoom(), kDefaultZoom);
  EXPECT_FALSE(unseen.Widened());
  for (step = 1; step < UnseenGame::kStepsBeforeHint; ++step) EXPECT_FALSE(unseen.Missed()) << step;
  EXPECT_TRUE(unseen.Missed()) << "at the default zoom the hint is due";
  EXPECT_FALSE(unseen.Widened()) << "the page area goes back to its size while the hint shows";
  EXPECT_TRUE(unseen.Missed());
  unseen.Seen();
  EXPECT_FALSE(unseen.Missed());
}

TEST(UnseenGame, ACoveredWidePageAreaIsNotWidenedAgainUntilTheGameIsSeen) {
  UnseenGame unseen;
  for (int32_t step = 0; step < UnseenGame::kStepsBeforeWidening; ++step) EXPECT_FALSE(unseen.Missed());
  ASSERT_TRUE(unseen.Widened());
  unseen.CannotWiden();
  EXPECT_FALSE(unseen.Widened());
  EXPECT_FALSE(unseen.Missed());
  EXPECT_FALSE(unseen.Widened());
  unseen.Seen();
  for (int32_t step = 0; step < UnseenGame::kStepsBeforeWidening; ++step) EXPECT_FALSE(unseen.Missed());
  EXPECT_TRUE(unseen.Widened());
}

}  // namespace
}  // namespace vorlint
