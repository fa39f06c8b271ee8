// The whole program against the practice game on the simulated desktop: long runs keep the
// safety rules, and a pause stops all input.
#include <gtest/gtest.h>

#include "sim/sim_practice_window.h"
#include "sim/sim_program.h"
#include "sim_run.h"

namespace vorlint {
namespace {

simrun::RunOptions Games(int games, uint64_t seed, int speed = 90, int frequency = 0, int duration = 0) {
  simrun::RunOptions o;
  o.games = games;
  o.seed = seed;
  o.speed = speed;
  o.frequency = frequency;
  o.duration = duration;
  return o;
}

TEST(PracticePlay, LongRunsKeepEveryPressSafe) {
  struct Case {
    const char* what;
    simrun::RunOptions options;
  } cases[] = {
      {"default pace", Games(8, 11)},
      {"fastest pace", Games(8, 12, 100)},
      {"slow pace with rest breaks", Games(2, 13, 40, 20, 10)},
  };
  for (const Case& c : cases) {
    const simrun::RunSummary s = simrun::RunPracticeGames(c.options);
    EXPECT_FALSE(s.timedOut) << c.what;
    EXPECT_EQ(s.games, c.options.games) << c.what;
    EXPECT_GT(s.moves, 50 * s.games) << c.what;
    EXPECT_GT(s.cleared, 0) << c.what;
    EXPECT_EQ(s.stray, 0) << c.what;
    EXPECT_LE(s.rejected, 2) << c.what;
    EXPECT_TRUE(s.violations.empty()) << c.what << ": " << s.violations.front();
  }
}

TEST(PracticePlay, RestBreaksShowUp) {
  const simrun::RunSummary s = simrun::RunPracticeGames(Games(2, 13, 90, 20, 10));
  EXPECT_GT(s.statusTexts.count("Snoozy") ? s.statusTexts.at("Snoozy") : 0, 0);
}

TEST(PracticePlay, CtrlStopsAllInput) {
  sim::SimDesktop desktop(Size{1280, 1024});
  DefaultRandom random(5);
  practice::PracticeOptions options;
  sim::SimPracticeWindow game(desktop, options);
  sim::SimProgram program(desktop, random);
  program.Launch();
  program.ChooseAt(desktop.Now(), MenuId::Start);
  desktop.RunFor(60000);
  ASSERT_GT(game.game().stats().moves, 10);
  desktop.SetCtrlDown(true);
  desktop.RunFor(50);
  ASSERT_EQ(program.form().Menu(MenuId::Start).caption, "&Start");
  const int64_t paused = desktop.Now();
  desktop.SetCtrlDown(false);
  desktop.RunFor(60000);
  for (const sim::InputEvent& e : desktop.Inputs()) {
    if (e.time > paused) {
      EXPECT_NE(e.kind, sim::InputEvent::Kind::Down) << "a press at " << e.time;
    }
  }
  EXPECT_FALSE(desktop.ButtonDown());
}

}  // namespace
}  // namespace vorlint
