// The play step against the practice game when the game is not at rest: a board caught while
// it still moves is not played, and a game that hangs gets no drags on its stale picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sim/sim_practice_window.h"
#include "sim/sim_program.h"
#include "support/fakes.h"
#include "support/practice_boards.h"
#include "tracking/play_step.h"

namespace vorlint {
namespace {

using sim::InputEvent;

int64_t CountLines(const std::vector<std::string>& log, const std::string& ending) {
  return std::count_if(log.begin(), log.end(), [&](const std::string& line) {
    return line.size() >= ending.size() && line.compare(line.size() - ending.size(), ending.size(), ending) == 0;
  });
}

// The practice game alone on the desktop, its page at the game's size, at level 5: a new row
// rises after every third move.
class StillBoard : public ::testing::Test {
 protected:
  StillBoard() : window(desktop, Options(), [this](const std::string& line) { log.push_back(line); }), mouse(desktop, run) {
    const Rect outer = desktop.WindowRect(window.Handle()), page = desktop.WindowRect(window.PageHandle());
    desktop.ResizeWindow(window.Handle(), Size{outer.Width() - (page.Width() - 848), outer.Height() - (page.Height() - 600)});
    settings.SetOption(OptionSlot::Speed, 100);
  }
  static practice::PracticeOptions Options() {
    practice::PracticeOptions options;
    options.game.seed = 3;
    options.game.level = 5;
    return options;
  }
  Point Origin() { return Point{desktop.WindowRect(window.PageHandle()).left, desktop.WindowRect(window.PageHandle()).top}; }
  // Drags like a player, at once: from the middle of a cell to the middle of a column.
  void DragCell(int col, int row, int target) {
    const practice::PagePoint from = practice::testing::CellCentre(col, row);
    const practice::PagePoint to = practice::testing::CellCentre(target, 1);
    desktop.SetCursorPos(Point{Origin().x + from.x, Origin().y + from.y});
    desktop.LeftButtonDown();
    desktop.SetCursorPos(Point{Origin().x + to.x, Origin().y + to.y});
    desktop.LeftButtonUp();
  }
  void Step() { PlayStep(desktop, form, mouse, random, settings, GamePlace{Origin(), {}}, gameColors, watch, unseen); }

  std::vector<std::string> log;
  sim::SimDesktop desktop;
  sim::SimPracticeWindow window;
  fixtures::RunSwitch run;
  MouseActuation mouse;
  Form form;
  DefaultRandom random{9};
  SettingsRecord settings;
  BoardWatch watch;
  GameColors gameColors;
  UnseenGame unseen;
};

TEST_F(StillBoard, ABoardCaughtWhileARowRisesIsNotPlayed) {
  window.game().StartGameOn(practice::testing::BoardFromText({
      "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", "1.3.5.....", "2.4.6.1.3.", "3.5.1.2.4."}));
  // Two moves that clear nothing, then a third after which a row rises.
  DragCell(1, 8, 7);
  desktop.RunFor(1000);
  DragCell(3, 8, 9);
  desktop.RunFor(1000);
  DragCell(5, 8, 1);
  const int64_t risen = desktop.Now() + practice::GameSettings{}.animationMs / 2;
  ASSERT_EQ(log.back(), "row");
  ASSERT_TRUE(window.game().Animating());
  // Just after the rise began the board stands one row low: it reads as the board before.
  desktop.RunFor(1);
  const size_t before = desktop.Inputs().size();
  while (window.game().stats().moves == 3 && desktop.Now() < 5000) Step();
  for (size_t i = before; i < desktop.Inputs().size(); ++i) {
    const InputEvent& e = desktop.Inputs()[i];
    if (e.kind != InputEvent::Kind::Down) continue;
    EXPECT_GE(e.time, risen) << "a press while the row still rose";
  }
  EXPECT_EQ(CountLines(log, " rejected"), 0);
  EXPECT_EQ(window.game().stats().stray, 0);
  EXPECT_EQ(window.game().stats().moves, 4);
}

TEST(HungGame, NoDragOnTheStalePictureAndPlayGoesOnAfterwards) {
  sim::SimDesktop desktop(Size{1280, 1024});
  practice::PracticeOptions options;
  options.game.seed = 21;
  std::vector<std::string> log;
  sim::SimPracticeWindow window(desktop, options, [&](const std::string& line) { log.push_back(line); });
  DefaultRandom random(4);
  sim::SimProgram program(desktop, random);
  program.Launch();
  program.main().Settings().SetOption(OptionSlot::Speed, 100);
  program.ChooseAt(desktop.Now(), MenuId::Start);
  // Into a game, at a moment of play on the board.
  while (desktop.Now() < 60000 && (window.game().stats().moves < 20 || window.game().screen() != practice::Screen::Board ||
                                   window.game().Animating()))
    desktop.RunFor(10);
  ASSERT_GE(window.game().stats().moves, 20);

  const int64_t from = desktop.Now(), until = from + 5000;
  const int64_t movesBefore = window.game().stats().moves;
  window.FreezeUntil(until);
  desktop.RunUntil(until - 1);
  int64_t pressesWhileHung = 0;
  for (const InputEvent& e : desktop.Inputs()) pressesWhileHung += e.kind == InputEvent::Kind::Down && e.time >= from;
  EXPECT_LE(pressesWhileHung, 1) << "one drag at most on the picture that stands still";
  EXPECT_EQ(program.form().GetLabel(LabelId::Info).caption, kNotRespondingCaption);

  desktop.RunFor(30000);
  EXPECT_EQ(window.game().stats().stray, 0) << "no press on cells that the waiting drag emptied";
  EXPECT_EQ(CountLines(log, " rejected"), 0);
  EXPECT_GT(window.game().stats().moves, movesBefore + 20) << "play goes on once the game answers";
  EXPECT_NE(program.form().GetLabel(LabelId::Info).caption, kNotRespondingCaption);
}

}  // namespace
}  // namespace vorlint
