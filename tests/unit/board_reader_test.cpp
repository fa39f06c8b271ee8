// Reading the board from a capture: cell classification, the scan's rules, and the phase's exits.
#include <gtest/gtest.h>

#include "board/board_reader.h"
#include "tracking/board_play.h"
#include "board/tile_palette.h"
#include "sim/sim_desktop.h"
#include "support/screen_painter.h"
#include "support/fakes.h"

namespace vorlint {
namespace {

using fixtures::ScreenPainter;

// A colour 8 away from `c` in every channel: still the same colour at tolerance 9.
Color Shade(Color c) { return c + Rgb(8, 8, 8) <= Rgb(255, 255, 255) ? c + Rgb(8, 8, 8) : c - Rgb(8, 8, 8); }
// Paints the unused half of a cell; the cases expect it to match no palette entry.
constexpr Color kNothing = Rgb(30, 30, 30);

// By these cases, palette index k from 1 to 6 is kind k plain, 6 + k and 12 + k are kind k
// special, and 0 is the star, which counts only on A and loses to an animal on B.
TEST(ClassifyCell, ThePaletteOrderDecides) {
  struct Case {
    const char* name;
    Color a, b;
    CellSight expected;
  } cases[] = {
      {"plain on A", TilePalette[3], kNothing, {3, false}},
      {"plain on B, shaded", kNothing, Shade(TilePalette[5]), {5, false}},
      {"special first set", TilePalette[9], kNothing, {3, true}},
      {"special second set on B", kNothing, TilePalette[18], {6, true}},
      {"index 3 on B comes before index 9 on A", TilePalette[9], TilePalette[3], {3, false}},
      {"an animal beats the star", TilePalette[0], TilePalette[4], {4, false}},
      {"star on A", TilePalette[0], kNothing, {kStar, false}},
      {"star on B only is nothing", kNothing, TilePalette[0], {kEmpty, false}},
      {"nine off is another colour", TilePalette[1] + Rgb(0, 9, 0), kNothing, {kEmpty, false}},
  };
  for (const Case& c : cases) {
    // The name tags each failure, since the loop shares one test.
    SCOPED_TRACE(c.name);
    const CellSight sight = ClassifyCell(c.a, c.b);
    EXPECT_EQ(sight.kind, c.expected.kind);
    EXPECT_EQ(sight.special, c.expected.special);
  }
}

class BoardOnScreen : public ::testing::Test {
 protected:
  // A 1280 × 1024 capture with the game at (200, 150); the difficulty marker is shown because
  // LookAtBoard stops at "No difficulty" without it.
  BoardOnScreen() : painter({1280, 1024}, {200, 150}) {
    painter.ShowDifficulty();
    painter.ShowRowWarning(false);
  }
  // Column `column` holds `kinds` (plain colours) from row 10 upwards.
  void Stack(int32_t column, std::initializer_list<TileKind> kinds) {
    int32_t row = 10;
    // Rows count down as the stack rises, so later kinds sit higher; the star is painted with
    // palette index 0 and every other kind with its own index.
    for (TileKind kind : kinds) painter.PaintCell({column, row--}, TilePalette[kind == kStar ? 0 : kind], kNothing);
  }
  ScreenPainter painter;
};

// What a drag looks at again before it presses: the tile it chose, on a board still in play.
TEST_F(BoardOnScreen, ATileIsStillThereForThePress) {
  // A hen at (3, 10) and kind 4 above it at (3, 9).
  Stack(3, {1, 4});
  EXPECT_TRUE(ShowsTileAt(painter.Screen(), {3, 9}, 4));
  EXPECT_FALSE(ShowsTileAt(painter.Screen(), {3, 9}, 1)) << "another kind: the board moved";
  EXPECT_FALSE(ShowsTileAt(painter.Screen(), {3, 8}, 4)) << "an empty cell";
  painter.ShowDifficulty(false);
  EXPECT_FALSE(ShowsTileAt(painter.Screen(), {3, 9}, 4)) << "the level is over or a dialog came up";
}

TEST_F(BoardOnScreen, ReadsStacksKindsAndTheLastSpecialCell) {
  Stack(1, {1, 2, 3});
  Stack(4, {kStar});
  painter.PaintCell({2, 10}, kNothing, TilePalette[7]);   // special hen
  painter.PaintCell({9, 10}, TilePalette[14], kNothing);  // special cow, later in scan order
  painter.PaintCell({9, 9}, TilePalette[16], kNothing);   // special duck above it: scanned first
  painter.ShowRowWarning(true);
  const BoardLook look = LookAtBoard(painter.Screen());
  ASSERT_TRUE(look.verdict.Playable()) << look.verdict.status;
  const ReadyBoard& ready = look.verdict.ready;
  EXPECT_TRUE(look.rowWarning);
  // Three tiles in column 1, one each at (2, 10), (4, 10), (9, 9) and (9, 10): 7.
  EXPECT_EQ(ready.tileCount, 7);
  // Scanning goes column by column and top down within a column, so of the three special cells (9,
  // 10) is met last and is the one kept.
  EXPECT_EQ(ready.specialCell, (BoardCell{9, 10}));
  EXPECT_EQ(ready.board.At(1, 8), 3);
  EXPECT_EQ(ready.board.At(1, 10), 1);
  EXPECT_EQ(ready.board.At(2, 10), 1);
  EXPECT_EQ(ready.board.At(4, 10), kStar);
  EXPECT_EQ(ready.board.At(9, 9), 4);
  // Each column's highest occupied row, 0 for an empty column: column 1 has tiles in rows 8 to 10.
  EXPECT_EQ(ready.topRow[1], 8);
  EXPECT_EQ(ready.topRow[3], 0);
  EXPECT_EQ(ready.topRow[9], 9);
}

TEST_F(BoardOnScreen, ExitsWithTheirStatusTexts) {
  {
    SCOPED_TRACE("no tiles");
    EXPECT_EQ(LookAtBoard(painter.Screen()).verdict.status, "No animals");
  }
  Stack(4, {1, 2});
  // Column 4 holds rows 10 and 9, then a tile at row 7 over the empty (4, 8).
  painter.PaintCell({4, 7}, TilePalette[2], kNothing);  // (4, 8) unrecognised below a tile
  Stack(6, {1, 1});
  painter.PaintCell({6, 5}, TilePalette[3], kNothing);  // (6, 6) and (6, 7) too, later in scan order
  {
    SCOPED_TRACE("a gap below a tile");
    const BoardLook look = LookAtBoard(painter.Screen());
    // Only the first gap met in scan order is named; column 4 comes before column 6.
    EXPECT_EQ(look.verdict.status, "Bad animal: 4,8");
    EXPECT_FALSE(look.rowWarning);
  }
  painter.ShowRowWarning(true);
  painter.ShowDifficulty(false);
  {
    SCOPED_TRACE("no difficulty marker, before anything else");
    const BoardLook look = LookAtBoard(painter.Screen());
    EXPECT_EQ(look.verdict.status, "No difficulty");
    EXPECT_FALSE(look.rowWarning) << "the marker gate comes before the warning pixel";
  }
}

TEST_F(BoardOnScreen, AGameAreaPartlyOffTheCaptureReadsAsWhiteWithoutFault) {
  // At (1200, 1000) most of the game area lies beyond the 1280 × 1024 capture; those pixels read
  // as white, so no marker is found and nothing throws.
  const GameScreen screen{painter.Screen().image, GamePlace{Point{1200, 1000}, {}}};
  EXPECT_EQ(LookAtBoard(screen).verdict.status, "No difficulty");
}

TEST_F(BoardOnScreen, TheReaderPhaseReportsOnceWaitsAndHonoursAStop) {
  sim::SimDesktop desktop;
  fixtures::RunSwitch run;
  MouseActuation mouse(desktop, run);
  Form form;
  bool rowWarning = true;
  // Preset to what an empty board reports, so the check below shows the status is left as it
  // stands.
  form.SetLabelCaption(LabelId::Info, "No animals");
  form.SetLabelBold(LabelId::Info, true);

  const int64_t before = desktop.Now();
  EXPECT_FALSE(ReadBoard(painter.Screen(), form, mouse, rowWarning));
  // An empty board costs a 200 ms wait on the simulated clock before ReadBoard returns false.
  EXPECT_EQ(desktop.Now() - before, 200);
  EXPECT_EQ(form.GetLabel(LabelId::Info).caption, "No animals");
  // Reset even though no tiles were read.
  EXPECT_FALSE(rowWarning);

  Stack(2, {5});
  EXPECT_TRUE(ReadBoard(painter.Screen(), form, mouse, rowWarning));
  // Posted at the current time so it fires inside ReadBoard's yield; the read then returns false
  // though the board holds a tile.
  desktop.Post(desktop.Now(), [&] { run.running = false; });  // Pause arrives during the yield
  EXPECT_FALSE(ReadBoard(painter.Screen(), form, mouse, rowWarning));
  EXPECT_EQ(form.GetLabel(LabelId::Info).caption, "No animals") << "a stop leaves the status alone";
}

}  // namespace
}  // namespace vorlint
