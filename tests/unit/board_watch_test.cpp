// What the play step makes of a board from what it remembers of its last drag.
#include <gtest/gtest.h>

#include "board/board_after_move.h"
#include "support/board_fixtures.h"
#include "base/ticks.h"
#include "tracking/board_watch.h"

namespace vorlint {
namespace {

using fixtures::BoardFrom;

constexpr const char* kEmptyTop = "..........\n..........\n..........\n..........\n..........\n..........\n";

// Four hens and a fifth on column 5: moving it onto column 1 clears them.
const ReadyBoard kBefore = BoardFrom(std::string(kEmptyTop) + "..........\n..........\n....1.....\n11112...3.\n");
const ReadyBoard kAfter = BoardFrom(std::string(kEmptyTop) + "..........\n..........\n..........\n....2...3.\n");
const ReadyBoard kAfterWithRow = BoardFrom(std::string(kEmptyTop) + "..........\n..........\n....2...3.\n4512345123\n");
const ReadyBoard kElse = BoardFrom(std::string(kEmptyTop) + "..........\n..........\n..........\n....2..33.\n");

TEST(BoardWatch, TheForetoldBoardIsPlayedAtOnceAndAnyOtherLookedAtTwice) {
  struct Case {
    const char* what;
    bool rowRises;
    const ReadyBoard& seen;
    BoardCall call;
  } cases[] = {
      {"the board the move leaves", false, kAfter, BoardCall::Play},
      {"the board the move leaves with the warned row under it", true, kAfterWithRow, BoardCall::Play},
      {"the warned row has not risen yet", true, kAfter, BoardCall::LookAgain},
      {"a row rose that no warning announced", false, kAfterWithRow, BoardCall::LookAgain},
      {"a board nobody foresaw", false, kElse, BoardCall::LookAgain},
  };
  for (const Case& c : cases) {
    BoardWatch watch;
    EXPECT_EQ(watch.Judge(c.seen, 0), BoardCall::LookAgain) << "before any drag";
    watch.Dragged(kBefore, 5, 9, 1, c.rowRises, 100);
    EXPECT_EQ(watch.Judge(c.seen, 400), c.call) << c.what;
    EXPECT_EQ(watch.Judge(c.seen, 500), BoardCall::LookAgain) << c.what << ": a prediction vouches once";
  }
}

TEST(BoardWatch, AnUnansweredDragWaitsUntilTheBoardChangesOrTheRetryIsDue) {
  for (const int32_t draggedAt : {100, INT32_MAX - 1000}) {  // also across the counter's wrap
    BoardWatch watch;
    watch.Dragged(kBefore, 5, 9, 1, false, draggedAt);
    EXPECT_EQ(watch.Judge(kBefore, draggedAt + 300), BoardCall::Wait);
    EXPECT_EQ(watch.Judge(kBefore, TickAfter(draggedAt, kRetryAfterMs - 1)), BoardCall::Wait);
    EXPECT_EQ(watch.Judge(kBefore, TickAfter(draggedAt, kRetryAfterMs)), BoardCall::LookAgain);

    watch.Dragged(kBefore, 5, 9, 1, false, draggedAt);
    EXPECT_EQ(watch.Judge(kBefore, draggedAt + 300), BoardCall::Wait);
    EXPECT_EQ(watch.Judge(kAfter, draggedAt + 600), BoardCall::Play) << "the game answered late";

    watch.Dragged(kBefore, 5, 9, 1, false, draggedAt);
    watch.Forget();
    EXPECT_EQ(watch.Judge(kBefore, draggedAt + 300), BoardCall::LookAgain) << "a new run tries afresh";
  }
}

TEST(BoardWatch, TwoLooksAgreeOnTilesSpecialCellAndWarning) {
  ReadyBoard special = kBefore;
  special.specialCell = BoardCell{5, 9};
  EXPECT_TRUE(SameLook(kBefore, false, kBefore, false));
  EXPECT_FALSE(SameLook(kBefore, false, kAfter, false));
  EXPECT_FALSE(SameLook(kBefore, false, special, false));
  EXPECT_FALSE(SameLook(kBefore, false, kBefore, true));
}

TEST(IsRowRisenOn, EveryTileOneHigherAndAFullNewRow) {
  const Board after = kAfter.board;
  EXPECT_TRUE(IsRowRisenOn(kAfterWithRow.board, after));
  Board gap = kAfterWithRow.board;
  gap.At(7, 10) = kEmpty;  // a column without its new tile
  EXPECT_FALSE(IsRowRisenOn(gap, after));
  Board changed = kAfterWithRow.board;
  changed.At(5, 9) = 3;  // a tile that is not the one from below
  EXPECT_FALSE(IsRowRisenOn(changed, after));
  EXPECT_FALSE(IsRowRisenOn(after, after));
  Board full = after;
  full.At(1, 1) = 1;  // no room left at the top: a row would overflow
  EXPECT_FALSE(IsRowRisenOn(kAfterWithRow.board, full));
}

TEST(RowsRisenOn, CountsTheNewRowsUnderABoard) {
  const Board after = kAfter.board;
  const ReadyBoard twoRows = BoardFrom(std::string(kEmptyTop) + "..........\n....2...3.\n4512345123\n3333311111\n");
  EXPECT_EQ(RowsRisenOn(after, after), 0);
  EXPECT_EQ(RowsRisenOn(kAfterWithRow.board, after), 1);
  EXPECT_EQ(RowsRisenOn(twoRows.board, after), 2);
  EXPECT_EQ(RowsRisenOn(kElse.board, after), -1);
  EXPECT_EQ(RowsRisenOn(after, kAfterWithRow.board), -1) << "rows do not sink";
}

// The rows that rose are told by the board the last drag should leave: it with rows under it.
TEST(BoardWatch, LearnsThePaceFromTheRowsUnderTheBoardsItPlays) {
  BoardWatch watch;
  int32_t now = 0;
  RowOutlook outlook;
  for (int move = 1; move <= 6; ++move, now += 1500) {
    // A row after every second move, each under the board the move leaves.
    outlook = watch.LookedAt(move % 2 == 1 && move > 1 ? kAfterWithRow : move == 1 ? kBefore : kAfter, move % 2 == 0, now);
    watch.Dragged(kBefore, 5, 9, 1, move % 2 == 0, now + 100);
    watch.Judge(kAfter, now + 1000);
  }
  EXPECT_EQ(outlook.movesPerRow, 2);
  EXPECT_TRUE(outlook.warned);
  EXPECT_EQ(outlook.movesToRow, 1);
}

}  // namespace
}  // namespace vorlint
