// The board half of the play step, from a painted capture to the drag.
#include <gtest/gtest.h>

#include "tracking/board_play.h"
#include "board/tile_palette.h"
#include "sim/sim_desktop.h"
#include "support/screen_painter.h"
#include "support/fakes.h"

namespace vorlint {
namespace {

TEST(PlayBoard, ReadsFindsAndDragsTheBestMove) {
  // Hens on (1..4, 10) and one more on (5, 9) above a cow: the hen goes onto column 1.
  fixtures::ScreenPainter painter({1280, 1024}, {100, 80});
  painter.ShowDifficulty();
  painter.ShowRowWarning(false);
  const Color nothing = Rgb(30, 30, 30);
  for (int32_t c = 1; c <= 4; ++c) painter.PaintCell({c, 10}, TilePalette[1], nothing);
  painter.PaintCell({5, 10}, nothing, TilePalette[2]);
  painter.PaintCell({5, 9}, TilePalette[1], nothing);

  sim::SimDesktop desktop;
  fixtures::RunSwitch run;
  MouseActuation mouse(desktop, run);
  Form form;
  DefaultRandom random(7);
  PlayBoard(painter.Screen(), 300, form, mouse, random);

  EXPECT_EQ(form.GetLabel(LabelId::Info).caption, "5 yellow hens");
  const auto& inputs = desktop.Inputs();
  ASSERT_EQ(inputs.size(), 5u);
  const Point press = inputs[1].at, release = inputs[3].at;
  EXPECT_EQ((press.x - 100 - 185) / 45 + 1, 5);
  EXPECT_EQ((press.y - 80 - 120) / 45 + 1, 9);
  EXPECT_EQ((release.x - 100 - 185) / 45 + 1, 1);
  EXPECT_EQ((release.y - 80 - 120) / 45 + 1, 9);
  EXPECT_EQ(release.y, press.y);
}

}  // namespace
}  // namespace vorlint
