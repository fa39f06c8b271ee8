// The whole program against the practice game on a monitor beside the primary one, with a
// taskbar, at a display scaling and a browser zoom: it finds the zoom, sizes and plays the game
// there, and never presses outside it; where the game cannot fit the screen it says which zoom
// would make it fit.
#include <gtest/gtest.h>

#include "sim_run.h"
#include "tracking/zoom_hint.h"

namespace vorlint {
namespace {

int64_t CountOf(const std::map<std::string, int64_t>& counts, const std::string& key) {
  const auto it = counts.find(key);
  return it == counts.end() ? 0 : it->second;
}

TEST(ScaledPlay, PlaysAtEveryScaleThatFitsTheScreen) {
  struct Case {
    simrun::GameMonitor monitor;
    int32_t zoom;
    double pagePercent;
  } cases[] = {
      {{-1920, 0, 150, 1920, 1080}, 80, 120},  // a 14-inch laptop, zoomed out to fit
      {{1280, 0, 200, 3840, 2160}, 100, 200},
      {{1280, 0, 250, 3840, 2160}, 100, 250},
      {{0, 1024, 100, 1920, 1080}, 90, 90},
      {{0, 1024, 100, 1920, 1080}, 125, 125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.monitor.percent) + " % at zoom " + std::to_string(c.zoom) + " %");
    simrun::RunOptions o;
    o.games = 1;
    o.seed = 21;
    o.gameMonitor = c.monitor;
    o.zoomPercent = c.zoom;
    o.maxVirtualMs = int64_t{2} * 3600 * 1000;
    const simrun::RunSummary s = simrun::RunPracticeGames(o);
    EXPECT_EQ(s.pagePercent, c.pagePercent);
    EXPECT_FALSE(s.timedOut);
    EXPECT_EQ(s.games, o.games);
    EXPECT_GT(s.moves, 50);
    EXPECT_GT(CountOf(s.buttonClicks, "Next"), 0) << "levels won, and the next begun";
    EXPECT_EQ(s.TimesShown(kZoomHintCaption), 0);
    EXPECT_EQ(s.rejected, 0);
    EXPECT_EQ(s.stray, 0);
    EXPECT_TRUE(s.violations.empty()) << s.violations.front();
  }
}

TEST(ScaledPlay, SaysWhichZoomFitsWhenTheGameCannotFitTheScreen) {
  // At 150 % the page area needs 1272 x 900 pixels: with the browser's frame it is taller than a
  // 1080-pixel screen less its taskbar. At 90 % it fits.
  simrun::RunOptions o;
  o.games = 1;
  o.gameMonitor = simrun::GameMonitor{-1920, 0, 150, 1920, 1080};
  o.maxVirtualMs = 60 * 1000;
  const simrun::RunSummary s = simrun::RunPracticeGames(o);
  EXPECT_EQ(s.lastStatus, "Set browser zoom to 90%");
  EXPECT_EQ(s.TimesShown("Corner hidden"), 0);
  EXPECT_EQ(s.presses, 0);
}

}  // namespace
}  // namespace vorlint
