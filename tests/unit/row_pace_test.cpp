// The pace of the rows learnt from what the player sees before each move: rows after a count of
// moves, rows on a clock, rows seen only through the warning light, and a new level.
#include <gtest/gtest.h>

#include <cmath>

#include "board/row_pace.h"

namespace vorlint {
namespace {

// A row every `every` moves, the light lit before the move it follows; moves 1400 to 1700 ms apart.
struct RowsAfterMoves {
  int every;
  int32_t now = 0;
  int move = 1;  // the move about to be made
  RowOutlook Look(RowPace& pace) {
    const bool rose = move > 1 && (move - 1) % every == 0;
    return pace.Look(now, move % every == 0, rose ? 1 : 0);
  }
  void Move(RowPace& pace) {
    pace.Moved();
    now += 1400 + 100 * (move % 4);
    ++move;
  }
};

TEST(RowPace, RowsAfterACountOfMovesAreCountedDown) {
  RowPace pace;
  RowsAfterMoves game{3};
  RowOutlook first = game.Look(pace);
  EXPECT_FALSE(first.PaceKnown()) << "nothing seen yet";
  EXPECT_EQ(first.movesToRow, 0);
  for (; game.move <= 7; game.Move(pace)) game.Look(pace);  // rows after moves 3 and 6
  for (int i = 0; i < 6; ++i, game.Move(pace)) {
    const RowOutlook o = game.Look(pace);
    SCOPED_TRACE(game.move);
    EXPECT_EQ(o.movesPerRow, 3);
    EXPECT_EQ(o.warned, game.move % 3 == 0);
    EXPECT_EQ(o.movesToRow, 3 - (game.move + 2) % 3) << "1 on the warned move, then 3 and 2";
  }
  // A new level: its rows count from its start; the pace learnt stays.
  pace.Interrupt();
  game.now += 20000;
  const RowOutlook fresh = pace.Look(game.now, false, -1);
  EXPECT_EQ(fresh.movesPerRow, 3);
  EXPECT_EQ(fresh.movesToRow, 3);
}

TEST(RowPace, ARowThatSetOffAClearIsToldByTheLight) {
  RowPace pace;
  RowsAfterMoves game{2};
  for (; game.move <= 9; game.Move(pace)) {
    // Every row changes the board beyond a plain rise: only the light lit before tells of it.
    const bool rose = game.move > 1 && (game.move - 1) % 2 == 0;
    pace.Look(game.now, game.move % 2 == 0, rose ? -1 : 0);
  }
  EXPECT_EQ(pace.Look(game.now, false, -1).movesPerRow, 2);
}

// Rows every 4 s, moves about 1.5 s apart: the light lit for the last third of each period does
// not always come on the move before a row, and the time between rows tells when the next comes.
TEST(RowPace, RowsOnAClockArePredictedByTheTime) {
  constexpr int32_t kPeriod = 4000;
  RowPace pace;
  int32_t now = 300;
  int rowsBefore = 0, foretold = 0;
  for (int move = 1; move <= 40; ++move) {
    const int rows = now / kPeriod;
    const RowOutlook o = pace.Look(now, 3 * (kPeriod - now % kPeriod) <= kPeriod, rows - rowsBefore);
    rowsBefore = rows;
    if (move > 20) {
      SCOPED_TRACE(move);
      EXPECT_NEAR(o.movesPerRow, kPeriod / 1500.0, 0.25);
      // The move after which the next row is seen.
      const int after = static_cast<int>(std::ceil(static_cast<double>(kPeriod - now % kPeriod) / 1500.0));
      foretold += static_cast<int>(std::ceil(o.movesToRow)) == after ? 1 : 0;
    }
    pace.Moved();
    now += 1300 + 100 * (move % 5);  // 1500 ms a move on average
  }
  EXPECT_GE(foretold, 16) << "of 20 moves";
}

}  // namespace
}  // namespace vorlint
