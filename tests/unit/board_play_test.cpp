// The board half of the play step, from a painted screen to the drag: a board is played once it
// stands still, and not while the game leaves the last drag unanswered.
#include <gtest/gtest.h>

#include <algorithm>

#include "tracking/board_play.h"
#include "board/tile_palette.h"
#include "sim/sim_desktop.h"
#include "support/screen_painter.h"
#include "support/fakes.h"

namespace vorlint {
namespace {

bool Anywhere(Point) { return true; }
PressCheck AnywhereFor(const DecisionLook&) { return Anywhere; }

constexpr Point kOrigin{100, 80};
constexpr Size kScreen{920, 700};  // the game area and a margin: captures stay cheap
const Color kNothing = Rgb(30, 30, 30);

// Hens on (1..4, 10) and one more on (5, 9) above a cow, a fox on (8, 10): the best move puts
// that hen onto column 1 and clears five hens.
void PaintHens(fixtures::ScreenPainter& painter) {
  painter.ShowDifficulty();
  painter.ShowRowWarning(false);
  for (int32_t c = 1; c <= 4; ++c) painter.PaintCell({c, 10}, TilePalette[1], kNothing);
  painter.PaintCell({5, 10}, kNothing, TilePalette[2]);
  painter.PaintCell({5, 9}, TilePalette[1], kNothing);
  painter.PaintCell({8, 10}, TilePalette[4], kNothing);
}

// The screen of the simulated desktop shows what the painter holds at the moment of capture.
class BoardPlay : public ::testing::Test {
 protected:
  BoardPlay() : mouse(desktop, run) {
    sim::SimWindow screen;
    screen.rect = Rect{0, 0, kScreen.width, kScreen.height};
    screen.paintRow = [this](int32_t y, int32_t x0, int32_t x1, uint32_t* out) {
      const Image image = painter.Screen().image;
      std::copy(image.pixels + y * image.stride + x0, image.pixels + y * image.stride + x1, out);
    };
    desktop.AddWindow(std::move(screen));
    PaintHens(painter);
  }
  void Play() { PlayBoard(desktop, GameScreen{desktop.CaptureArea(GameArea(GamePlace{kOrigin, {}})), GamePlace{kOrigin, {}}}, 300, watch, form, mouse, random, AnywhereFor); }
  std::vector<sim::InputEvent> Presses() const {
    std::vector<sim::InputEvent> out;
    for (const sim::InputEvent& e : desktop.Inputs())
      if (e.kind == sim::InputEvent::Kind::Down) out.push_back(e);
    return out;
  }
  static BoardCell CellAt(Point p) {
    return BoardCell{(p.x - kOrigin.x - 185) / 45 + 1, (p.y - kOrigin.y - 120) / 45 + 1};
  }

  fixtures::ScreenPainter painter{kScreen, kOrigin};
  sim::SimDesktop desktop{kScreen};
  fixtures::RunSwitch run;
  MouseActuation mouse;
  Form form;
  DefaultRandom random{7};
  BoardWatch watch;
};

TEST_F(BoardPlay, LooksTwiceThenDragsTheBestMove) {
  Play();
  EXPECT_EQ(form.GetLabel(LabelId::Info).caption, "5 yellow hens");
  const auto& inputs = desktop.Inputs();
  ASSERT_EQ(inputs.size(), 5u);
  EXPECT_GE(inputs[1].time, kSecondLookMs);
  EXPECT_EQ(CellAt(inputs[1].at), (BoardCell{5, 9}));
  EXPECT_EQ(CellAt(inputs[3].at), (BoardCell{1, 9}));
  EXPECT_EQ(inputs[3].at.y, inputs[1].at.y);
}

TEST_F(BoardPlay, ABoardThatChangesBetweenTheLooksIsNotPlayed) {
  // A tile still on its way down: the second look finds it one row lower.
  painter.PaintCell({7, 9}, TilePalette[3], kNothing);
  painter.PaintCell({7, 10}, TilePalette[4], kNothing);
  desktop.Post(kSecondLookMs / 2, [this] {
    painter.PaintCell({7, 9}, kNothing, kNothing);
    painter.PaintCell({7, 10}, TilePalette[3], kNothing);
  });
  Play();
  EXPECT_TRUE(Presses().empty());
  Play();  // at rest now
  EXPECT_EQ(Presses().size(), 1u);
}

TEST_F(BoardPlay, TheBoardTheMoveForetoldIsPlayedAtOnce) {
  Play();
  // The game clears the five hens and leaves the cow and the fox.
  for (int32_t c = 1; c <= 4; ++c) painter.PaintCell({c, 10}, kNothing, kNothing);
  painter.PaintCell({5, 9}, kNothing, kNothing);
  const int64_t start = desktop.Now();
  Play();
  ASSERT_EQ(Presses().size(), 2u);
  EXPECT_EQ(Presses()[1].time - start, 150);  // the drag's own pause: no second look
}

TEST_F(BoardPlay, AnUnansweredDragIsNotRepeatedUntilTheBoardChangesOrLongAfter) {
  Play();
  const int64_t dragged = desktop.Now();
  for (int i = 0; i < 5; ++i) Play();  // the game ignores the drag: the board stays as it was
  EXPECT_EQ(Presses().size(), 1u);
  EXPECT_EQ(form.GetLabel(LabelId::Info).caption, kNotRespondingCaption);
  while (desktop.Now() - dragged < kRetryAfterMs) Play();
  EXPECT_EQ(Presses().size(), 1u);
  Play();  // long after: tried once more
  EXPECT_EQ(Presses().size(), 2u);
  Play();
  EXPECT_EQ(Presses().size(), 2u);
  EXPECT_EQ(form.GetLabel(LabelId::Info).caption, kNotRespondingCaption);
  // The game answers at last: a new board, played once it stands still.
  painter.PaintCell({5, 9}, kNothing, kNothing);
  painter.PaintCell({1, 9}, TilePalette[1], kNothing);
  Play();
  EXPECT_EQ(Presses().size(), 3u);
  EXPECT_NE(form.GetLabel(LabelId::Info).caption, kNotRespondingCaption);
}

}  // namespace
}  // namespace vorlint
