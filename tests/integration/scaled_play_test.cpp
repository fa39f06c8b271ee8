// The whole program against the practice game on a monitor left of the primary one, drawn at
// 150 %: it finds, sizes and plays the game there, and never presses outside it.
#include <gtest/gtest.h>

#include "sim_run.h"
#include "tracking/zoom_hint.h"

namespace vorlint {
namespace {

TEST(ScaledPlay, PlaysOnAMonitorLeftOfThePrimaryAt150Percent) {
  simrun::RunOptions o;
  o.games = 2;
  o.seed = 21;
  o.primaryWidth = 1920;
  o.primaryHeight = 1080;
  o.gameMonitor = simrun::GameMonitor{-1920, 0, 150};
  o.maxVirtualMs = int64_t{4} * 3600 * 1000;
  const simrun::RunSummary s = simrun::RunPracticeGames(o);
  EXPECT_EQ(s.gamePercent, 150);
  EXPECT_FALSE(s.timedOut);
  EXPECT_EQ(s.games, o.games);
  EXPECT_GT(s.moves, 50 * s.games);
  EXPECT_GT(s.statusTexts.count("Okay!") ? s.statusTexts.at("Okay!") : 0, 0) << "levels won, and the next begun";
  EXPECT_EQ(s.statusTexts.count(simrun::ShapeOf(kZoomHintCaption)), 0u);
  EXPECT_EQ(s.rejected, 0);
  EXPECT_EQ(s.stray, 0);
  EXPECT_TRUE(s.violations.empty()) << s.violations.front();
}

}  // namespace
}  // namespace vorlint
