// The whole program against the practice game on monitors with colour profiles: the browser
// converts its page into the profile (or, told to, ignores it), and the program plays there as on
// an sRGB monitor; with HDR reported, or colours that match nothing, it says so and presses
// nothing on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/board_reader.h"
#include "lcms/made_profiles.h"
#include "sim/sim_practice_window.h"
#include "sim_run.h"
#include "support/fakes.h"
#include "support/practice_boards.h"
#include "tracking/game_capture.h"
#include "tracking/game_colors.h"
#include "tracking/play_step.h"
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
    bool unreadable;        // the monitor's profile cannot be read
    const char* caption;
  } cases[] = {
      {"HDR", AdvancedColor::Hdr, nullptr, false, kHdrCaption},
      {"automatic colour management", AdvancedColor::AutoColor, nullptr, false, kAutoColorCaption},
      {"a profile the system does not report", AdvancedColor::Off, "p3", false, kColorsOffCaption},
      {"a profile the program cannot read", AdvancedColor::Off, "p3", true, kProfileUnreadableCaption},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    simrun::RunOptions o;
    o.games = 1;
    o.maxVirtualMs = 3 * 60 * 1000;
    o.gameMonitorColors.advanced = c.advanced;
    o.gameMonitorColors.profileUnreadable = c.unreadable;
    if (c.drawnInto != nullptr) o.browserProfile = *MadeProfile(c.drawnInto);
    const simrun::RunSummary s = simrun::RunPracticeGames(o);
    EXPECT_GT(s.TimesShown(c.caption), 0);
    EXPECT_EQ(s.TimesShown(kZoomHintCaption), 0);
    EXPECT_EQ(s.moves, 0) << "no board read in colours that match nothing";
    EXPECT_EQ(s.stray, 0);
    EXPECT_TRUE(s.violations.empty()) << s.violations.front();
  }
}

// A monitor whose profile is near a plain 2.2 gamma curve moves only the red dog's colour beyond
// the comparison's reach; the browser, forced to sRGB, draws the page as it is. With red dogs only
// on the tops of their columns, the converted references read a whole board all the same, the dogs
// taken for empty cells: the plain references read more tiles, and the play step goes by them.
TEST(ColourDecision, TheReadingWithMoreTilesWinsOverABoardReadWithTilesMissing) {
  sim::SimDesktop desktop;
  desktop.SetPrimaryColors(MonitorColors{*MadeProfile("gamma22")});
  practice::PracticeOptions options;
  options.game.seed = 3;
  std::vector<std::string> log;
  sim::SimPracticeWindow window(desktop, options, [&log](const std::string& line) { log.push_back(line); });
  window.SetPageProfile(std::vector<uint8_t>{});
  const Rect outer = desktop.WindowRect(window.Handle()), page = desktop.WindowRect(window.PageHandle());
  desktop.ResizeWindow(window.Handle(),
                       Size{outer.Width() - (page.Width() - 848), outer.Height() - (page.Height() - 600)});
  window.game().StartGameOn(practice::testing::BoardFromText({
      "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", "3333.3....", "124526...."}));
  const Rect area = desktop.WindowRect(window.PageHandle());
  const GamePlace place{Point{area.left, area.top}, {}};

  GameColors colors;
  colors.Use(desktop.ColorsOfMonitor(GameArea(place), false), desktop.Converter());
  const ShownColors* converted = colors.ScreenFor(Image{}, place).colors;
  ASSERT_NE(converted, nullptr);
  const BoardLook asConverted = LookAtBoard(CaptureGame(desktop, place, converted));
  const BoardLook asDrawn = LookAtBoard(CaptureGame(desktop, place, nullptr));
  ASSERT_TRUE(asConverted.verdict.Playable()) << asConverted.verdict.status;
  ASSERT_TRUE(asDrawn.verdict.Playable()) << asDrawn.verdict.status;
  EXPECT_EQ(asConverted.verdict.ready.tileCount, 6) << "the red dogs read as empty cells";
  EXPECT_EQ(asDrawn.verdict.ready.tileCount, 11);

  fixtures::RunSwitch run;
  MouseActuation mouse(desktop, run);
  Form form;
  DefaultRandom random{9};
  SettingsRecord settings;
  settings.SetOption(OptionSlot::Speed, 100);
  BoardWatch watch;
  UnseenGame unseen;
  PlayStep(desktop, form, mouse, random, settings, place, colors, watch, unseen);
  // A red dog dropped on column 5 joins the other four: a clear the converted reading cannot see.
  EXPECT_NE(std::find(log.begin(), log.end(), "clear 5 chain 1"), log.end()) << ::testing::PrintToString(log);
  EXPECT_EQ(colors.ScreenFor(Image{}, place).colors, nullptr) << "the plain colours, decided";
  EXPECT_EQ(window.game().stats().stray, 0);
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
