// The planner: always a legal move with its true outcome, never one that lets a warned row
// overflow when another does not, and the same choice for the same board.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "board/board_after_move.h"
#include "board/planner.h"
#include "support/board_fixtures.h"

namespace vorlint {
namespace {

using fixtures::BoardFrom;

bool Legal(const ReadyBoard& b, const BestMove& m) {
  if (m.column < 1 || m.column > kBoardSize || m.targetColumn < 1 || m.targetColumn > kBoardSize) return false;
  if (m.column == m.targetColumn || b.board.At(m.column, m.row) == kEmpty || b.topRow[m.targetColumn] == 0) return false;
  const int32_t lifted = m.row - b.topRow[m.column] + 1;
  return b.topRow[m.targetColumn] - lifted >= 1 && m.targetRow == b.topRow[m.targetColumn] - 1;
}

// Whether the board a move leaves has a full column, which a rising row overflows.
bool LeavesFullColumn(const ReadyBoard& b, int32_t column, int32_t row, int32_t target) {
  const Board after = BoardAfterMove(b, column, row, target);
  for (int32_t c = 1; c <= kBoardSize; ++c)
    if (after.At(c, 1) != kEmpty) return true;
  return false;
}

bool SomeMoveKeepsRoom(const ReadyBoard& b) {
  for (int32_t r = 1; r <= kBoardSize; ++r)
    for (int32_t c = 1; c <= kBoardSize; ++c) {
      if (b.board.At(c, r) == kEmpty) continue;
      for (int32_t t = 1; t <= kBoardSize; ++t) {
        const int32_t lifted = r - b.topRow[c] + 1;
        if (t == c || b.topRow[t] - lifted < 1) continue;
        if (!LeavesFullColumn(b, c, r, t)) return true;
      }
    }
  return false;
}

TEST(Planner, PlaysLegalMovesWithTheirOutcomesAndAvoidsAnOverflowWhenItCan) {
  std::mt19937 rng(20);
  int crowded = 0;
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    const int kinds = i % 3 == 0 ? 4 : 7;
    const ReadyBoard board = fixtures::RandomBoard(rng, kinds, i % 2 == 0 ? 8 : 3, false);
    for (const bool warning : {false, true}) {
      const BestMove move = FindPlannedMove(board, RowOutlook{.warned = warning});
      const BestMove found = FindBestMove(board);
      ASSERT_EQ(move.Found(), found.Found());
      if (!move.Found()) continue;
      ASSERT_TRUE(Legal(board, move)) << move.column << "," << move.row << " to " << move.targetColumn;
      EXPECT_EQ(move.outcome, SimulateMove(board, move.column, move.row, move.targetColumn));
      EXPECT_EQ(FindPlannedMove(board, RowOutlook{.warned = warning}), move) << "the same board, the same choice";
      if (warning && SomeMoveKeepsRoom(board)) {
        crowded += LeavesFullColumn(board, found.column, found.row, found.targetColumn) ? 1 : 0;
        EXPECT_FALSE(LeavesFullColumn(board, move.column, move.row, move.targetColumn));
      }
    }
  }
  EXPECT_GT(crowded, 0) << "some boards where the move finder's move would overflow";
}

// Four hens on four dogs, a lone hen and a lone dog beside them. The hen clears the hens now and
// leaves nothing ready. The dog laid on the hens first clears nothing but holds a chain ready: the
// hen then clears the hens, the dog falls beside the dogs, and they clear after them.
TEST(Planner, PrefersABoardWithAChainReadyToOneThatClearsMoreNowButLeavesNone) {
  std::string text;
  for (int row = 1; row <= 8; ++row) text += "..........\n";
  const ReadyBoard board = BoardFrom(text + "1111......\n2222312...\n");
  const auto bestAfter = [&](const BestMove& m) {
    return FindBestMove(AcceptBoard(BoardAfterMove(board, m.column, m.row, m.targetColumn), BoardCell{-1, 0}).ready);
  };
  const BestMove found = FindBestMove(board);
  const BestMove planned = FindPlannedMove(board, RowOutlook{});
  EXPECT_EQ(found.outcome.cleared, 5);
  EXPECT_EQ(bestAfter(found).outcome.chainSteps, 1) << "nothing held ready";
  EXPECT_EQ(planned.outcome.cleared, 0) << planned.column << "," << planned.row << " to " << planned.targetColumn;
  EXPECT_EQ(bestAfter(planned).outcome.chainSteps, 2) << "a chain held ready";
}

}  // namespace
}  // namespace vorlint
