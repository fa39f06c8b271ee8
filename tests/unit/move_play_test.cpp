// The move phase: what the status line says, the drag, and the pauses after it.
#include <gtest/gtest.h>

#include <vector>

#include "tracking/board_play.h"
#include "tracking/refused_input.h"
#include "board/move_report.h"
#include "sim/sim_desktop.h"
#include "support/fakes.h"
#include "base/checked_math.h"

namespace vorlint {
namespace {

bool Anywhere(Point) { return true; }

using sim::InputEvent;

MoveOutcome Outcome(int16_t cleared, int16_t chain, int16_t combo, TileKind last, bool special) {
  return MoveOutcome{cleared, chain, combo, last, special, 3};
}

TEST(ReportMove, CaptionsByPrecedence) {
  struct Case {
    MoveOutcome outcome;
    const char* caption;
    std::optional<bool> bold;
  } cases[] = {
      {Outcome(0, 0, 0, kEmpty, false), "3,8  to  5,8", std::nullopt},
      {Outcome(12, 2, 12, 1, true), "12 combo!", true},
      {Outcome(17, 3, 0, 2, true), "3 chain for 17!", true},
      {Outcome(5, 1, 0, 4, true), "Bomb/Ice!", true},
      {Outcome(5, 1, 0, 3, false), "5 red dogs", false},
      {Outcome(6, 1, 0, kStar, false), "6 stars!", true},
  };
  for (const Case& c : cases) {
    const MoveReport report = ReportMove(BestMove{3, 8, 5, 8, c.outcome});
    EXPECT_EQ(report.caption, c.caption);
    EXPECT_EQ(report.bold, c.bold) << c.caption;
  }
}

class MovePhase : public ::testing::Test {
 protected:
  static constexpr Point kOrigin{200, 150};
  static constexpr Point kUserCursor{640, 512};

  MovePhase() : mouse(desktop, run) { desktop.SetCursorPos(kUserCursor); }

  // Plays (3, 8) to (5, 8) and returns how long the phase took.
  int64_t Play(MoveOutcome outcome, bool rowWarning, int32_t stepDelay) {
    const int64_t start = desktop.Now();
    PlayMove(BestMove{3, 8, 5, 8, outcome}, rowWarning, stepDelay, GamePlace{kOrigin, {}}, form, mouse, random, Anywhere, Anywhere);
    return desktop.Now() - start;
  }
  std::vector<InputEvent> Inputs() const { return {desktop.Inputs().begin() + 1, desktop.Inputs().end()}; }
  const Label& Info() const { return form.GetLabel(LabelId::Info); }

  sim::SimDesktop desktop;
  fixtures::RunSwitch run;
  MouseActuation mouse;
  Form form;
  fixtures::ScriptedRandom random{{0.5f, 0.2f}};  // jitter 12 across, 5 down
};

TEST_F(MovePhase, DragsAtOneJitterInsideBothCellsAndPutsTheCursorBack) {
  // 301 ms a step: each phase of the drag waits 150 (half of 301, the half to the even side).
  const int64_t start = desktop.Now();
  Play(Outcome(0, 0, 0, kEmpty, false), false, 301);
  const Point press{200 + 195 + 45 * 2 + 12, 150 + 130 + 45 * 7 + 5};
  const Point release{200 + 195 + 45 * 4 + 12, press.y};
  const std::vector<InputEvent> inputs = Inputs();
  ASSERT_EQ(inputs.size(), 5u);
  const InputEvent::Kind kinds[] = {InputEvent::Kind::Move, InputEvent::Kind::Down, InputEvent::Kind::Move,
                                    InputEvent::Kind::Up, InputEvent::Kind::Move};
  const Point points[] = {press, press, release, release, kUserCursor};
  const int64_t times[] = {0, 150, 300, 450, 450};
  for (size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(inputs[i].kind, kinds[i]) << i;
    EXPECT_EQ(inputs[i].at, points[i]) << i;
    EXPECT_EQ(inputs[i].time - start, times[i]) << i;
  }
}

TEST_F(MovePhase, PausesGrowWithChainsAndSpecialClears) {
  struct Case {
    const char* name;
    MoveOutcome outcome;
    bool rowWarning;
    int64_t afterDrag;  // with a step of 300 ms
    const char* finalCaption;
  } cases[] = {
      {"nothing cleared", Outcome(0, 0, 0, kEmpty, false), false, 300, "3,8  to  5,8"},
      {"a combo waits no chain time", Outcome(10, 2, 10, 1, false), false, 300 + 300, "10 combo!"},
      {"a 3-step chain", Outcome(17, 3, 0, 1, false), false, 1500 + 300 + 450, "3 chain for 17!"},
      {"a special clear", Outcome(5, 1, 0, 1, true), false, 300 + 1000 + 150, "Bomb/Ice!"},
      {"one plain group", Outcome(5, 1, 0, 3, false), false, 300 + 500 + 150, "5 red dogs"},
      {"a rising row", Outcome(5, 1, 0, 3, false), true, 300 + 500 + 150 + 1000, "Another row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.SetLabelBold(LabelId::Info, true);
    EXPECT_EQ(Play(c.outcome, c.rowWarning, 300), 450 + c.afterDrag);
    EXPECT_EQ(Info().caption, c.finalCaption);
    EXPECT_FALSE(Info().bold) << "the bold face goes once the move has settled";
  }
}

TEST_F(MovePhase, AStopBeforeTheDragMovesNothing) {
  run.running = false;
  Play(Outcome(17, 3, 0, 1, false), true, 300);
  EXPECT_TRUE(Inputs().empty());
  EXPECT_EQ(Info().caption, "3 chain for 17!");
  EXPECT_TRUE(Info().bold);
}

TEST_F(MovePhase, AStopDuringTheDragFinishesItAndEndsAfterTheChainWait) {
  desktop.Post(desktop.Now() + 200, [&] { run.running = false; });  // between press and release
  const int64_t took = Play(Outcome(17, 3, 0, 1, false), true, 300);
  const std::vector<InputEvent> inputs = Inputs();
  ASSERT_EQ(inputs.size(), 5u);
  EXPECT_EQ(inputs[3].kind, InputEvent::Kind::Up);
  EXPECT_EQ(desktop.CursorPos(), kUserCursor);
  EXPECT_FALSE(desktop.ButtonDown());
  EXPECT_EQ(took, 200);
  EXPECT_EQ(Info().caption, "3 chain for 17!") << "no \"Another row\" after a stop in the chain wait";
  EXPECT_TRUE(Info().bold);
}

TEST_F(MovePhase, WithoutALegalMoveNothingIsDraggedOffTheBoard) {
  const int64_t start = desktop.Now();
  PlayMove(BestMove{}, true, 300, GamePlace{kOrigin, {}}, form, mouse, random, Anywhere, Anywhere);
  EXPECT_TRUE(Inputs().empty());
  EXPECT_EQ(Info().caption, kNoMoveCaption);
  EXPECT_EQ(desktop.Now() - start, 300) << "it waits the step's pace";
}

TEST_F(MovePhase, EndingTheProcessMidDragReleasesTheButtonAndPutsTheCursorBackFirst) {
  // Quit arrives while the button is held (after the first half-delay wait of 150 ms). The ended
  // process puts out nothing more, as on Windows, where ExitProcess unwinds nothing: what the
  // desktop shows is the work of EndProcess itself.
  desktop.Post(desktop.Now() + 200, [this] { desktop.EndProcess(); });
  EXPECT_THROW(PlayMove(BestMove{3, 8, 5, 8, Outcome(0, 0, 0, kEmpty, false)}, false, 300, GamePlace{kOrigin, {}}, form, mouse,
                        random, Anywhere, Anywhere),
               sim::ProcessEnded);
  EXPECT_FALSE(desktop.ButtonDown());
  EXPECT_EQ(desktop.CursorPos(), kUserCursor);
  const std::vector<InputEvent> inputs = Inputs();
  ASSERT_EQ(inputs.size(), 4u);
  EXPECT_EQ(inputs[2].kind, InputEvent::Kind::Up);
  EXPECT_EQ(inputs[2].at, inputs[1].at) << "released where it was pressed, before the cursor goes back";
  EXPECT_EQ(inputs[3].kind, InputEvent::Kind::Move);
}

TEST_F(MovePhase, EndingTheProcessAfterADragLeavesTheCursorWhereTheUserPutIt) {
  Play(Outcome(0, 0, 0, kEmpty, false), false, 300);
  const Point moved{30, 40};
  desktop.SetCursorPos(moved);
  const size_t before = desktop.Inputs().size();
  EXPECT_THROW(desktop.EndProcess(), sim::ProcessEnded);
  EXPECT_EQ(desktop.CursorPos(), moved);
  EXPECT_EQ(desktop.Inputs().size(), before);
}

TEST_F(MovePhase, RefusedInputEndsTheDragWithTheButtonUpAndSaysSo) {
  struct Case {
    const char* what;
    bool pauseFirst;  // the user paused in the wait before the press
    const char* caption;
  } cases[] = {
      {"refused press", false, kInputRefusedCaption},
      {"refused press after a pause", true, "Paused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    run.running = true;
    form.SetLabelCaption(LabelId::Info, "");
    desktop.SetInputRefused(true);
    if (c.pauseFirst)
      desktop.Post(desktop.Now() + 100, [this] {
        run.running = false;
        form.SetLabelCaption(LabelId::Info, "Paused");
      });
    const size_t before = desktop.Inputs().size();
    Play(Outcome(5, 1, 0, 3, false), true, 300);
    EXPECT_FALSE(desktop.ButtonDown());
    EXPECT_EQ(desktop.CursorPos(), kUserCursor);
    for (size_t i = before; i < desktop.Inputs().size(); ++i) EXPECT_EQ(desktop.Inputs()[i].kind, InputEvent::Kind::Move);
    EXPECT_EQ(Info().caption, c.caption);
  }
}

TEST_F(MovePhase, ACoordinateOverflowIsAStepFault) {
  EXPECT_THROW(PlayMove(BestMove{3, 8, 5, 8, Outcome(0, 0, 0, kEmpty, false)}, false, 300, GamePlace{Point{INT32_MAX - 100, 0}, {}},
                        form, mouse, random, Anywhere, Anywhere),
               StepFault);
  EXPECT_TRUE(Inputs().empty());
}

}  // namespace
}  // namespace vorlint
