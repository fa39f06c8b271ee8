// The whole program against the practice game on monitors with colour profiles: the browser
// converts its page into the profile (or, told to, ignores it), and the program plays there as on
// an sRGB monitor; with HDR reported, or colours that match nothing, it says so and presses
// nothing on the board.
#include <gtest/gtest.h>

#include "lcms/made_profiles.h"
#include "sim_run.h"
#include "tracking/game_colors.h"
#include "tracking/zoom_hint.h"

namespace vorlint {
namespace {

// A 1920 x 1080 laptop panel at 150 % holds the game only at a browser zoom of 90 % or less: the
// zoom is found in the panel's colours.
TEST(ColourPlay, PlaysOnAP3MonitorAt150PercentAndZoom80WithNoStrayPress) {
  simrun::RunOptions o;
  o.games = 1;
  o.seed = 21;
  o.primaryWidth = 1920;
  o.primaryHeight = 1080;
  o.gameMonitor = simrun::GameMonitor{-1920, 0, 150};
  o.zoomPercent = 80;
  o.gameMonitorColors.profile = *MadeProfile("p3");
  o.maxVirtualMs = int64_t{4} * 3600 * 1000;
  const simrun::RunSummary s = simrun::RunPracticeGames(o);
  EXPECT_EQ(s.gamePercent, 150);
  EXPECT_DOUBLE_EQ(s.pagePercent, 120);
  EXPECT_FALSE(s.timedOut);
  EXPECT_GT(s.moves, 50);
  EXPECT_GT(s.cleared, 100);
  EXPECT_EQ(s.rejected, 0);
  EXPECT_EQ(s.stray, 0);
  EXPECT_EQ(s.TimesShown(kZoomHintCaption) + s.TimesShown(kColorsOffCaption), 0);
  EXPECT_TRUE(s.violations.empty()) << s.violations.front();
}

TEST(ColourPlay, PlaysAsInSrgbWhetherTheBrowserConvertsIntoTheProfileOrIgnoresIt) {
  simrun::RunOptions o;
  o.games = 1;
  o.seed = 5;
  o.maxVirtualMs = int64_t{4} * 3600 * 1000;
  const simrun::RunSummary srgb = simrun::RunPracticeGames(o);
  ASSERT_FALSE(srgb.timedOut);
  struct Case {
    const char* profile;
    bool browserIgnoresIt;
  } cases[] = {{"office", false}, {"p3", false}, {"p3", true}, {"wide-gamut", false}, {"color-spin", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.profile) + (c.browserIgnoresIt ? ", ignored by the browser" : ""));
    o.gameMonitorColors.profile = *MadeProfile(c.profile);
    if (c.browserIgnoresIt) o.browserProfile = std::vector<uint8_t>{};
    const simrun::RunSummary s = simrun::RunPracticeGames(o);
    EXPECT_FALSE(s.timedOut);
    EXPECT_EQ(s.moves, srgb.moves);
    EXPECT_EQ(s.cleared, srgb.cleared);
    EXPECT_EQ(s.stray, 0);
    EXPECT_TRUE(s.violations.empty()) << s.violations.front();
  }
}

TEST(ColourPlay, SaysWhatIsWrongWhenTheColoursMatchNothing) {
  struct Case {
    const char* what;
    AdvancedColor advanced;
    const char* drawnInto;  // the profile the browser draws into, the monitor reporting none
    const char* caption;
  } cases[] = {
      {"HDR", AdvancedColor::Hdr, nullptr, kHdrCaption},
      {"automatic colour management", AdvancedColor::AutoColor, nullptr, kAutoColorCaption},
      {"a profile the system does not report", AdvancedColor::Off, "p3", kColorsOffCaption},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    simrun::RunOptions o;
    o.games = 1;
    o.maxVirtualMs = 3 * 60 * 1000;
    o.gameMonitorColors.advanced = c.advanced;
    if (c.drawnInto != nullptr) o.browserProfile = *MadeProfile(c.drawnInto);
    const simrun::RunSummary s = simrun::RunPracticeGames(o);
    EXPECT_GT(s.TimesShown(c.caption), 0);
    EXPECT_EQ(s.TimesShown(kZoomHintCaption), 0);
    EXPECT_EQ(s.moves, 0) << "no board read in colours that match nothing";
    EXPECT_EQ(s.stray, 0);
    EXPECT_TRUE(s.violations.empty()) << s.violations.front();
  }
}

TEST(ColourPlay, AProfileThatShowsKindsAlikeReadsNoBoard) {
  simrun::RunOptions o;
  o.games = 1;
  o.maxVirtualMs = 3 * 60 * 1000;
  o.gameMonitorColors.profile = MakeRgbProfile({0.36, 0.33, 0.31, 0.36, 0.30, 0.30, 0.3127, 0.3290}, 2.2);
  const simrun::RunSummary s = simrun::RunPracticeGames(o);
  EXPECT_GT(s.TimesShown(kKindsAlikeCaption), 0);
  EXPECT_EQ(s.moves + s.rejected, 0);
  EXPECT_EQ(s.stray, 0);
}

}  // namespace
}  // namespace vorlint
