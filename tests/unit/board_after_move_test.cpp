// The board a move leaves: hand-made cascades, then agreement with the move search's own count
// of cleared tiles on random boards.
#include <gtest/gtest.h>

#include <random>

#include "board/board_after_move.h"
#include "board/move_finder.h"
#include "support/board_fixtures.h"

namespace vorlint {
namespace {

using fixtures::BoardFrom;

// Seven empty rows put above each case's three rows, so BoardFrom gets all ten rows.
constexpr const char* kEmptyTop = "..........\n..........\n..........\n..........\n..........\n..........\n..........\n";

// Counts occupied cells over columns and rows 1 to kBoardSize; the drop in this count across a
// move is the number of tiles it cleared.
int TileCount(const Board& board) {
  int tiles = 0;
  for (int32_t c = 1; c <= kBoardSize; ++c)
    for (int32_t r = 1; r <= kBoardSize; ++r) tiles += board.At(c, r) != kEmpty;
  return tiles;
}

TEST(BoardAfterMove, PlaysTheCascadeOut) {
  struct Case {
    const char* name;
    const char* before;  // rows 8 to 10
    BoardCell from;
    // Column the tile is moved onto. In "five equal tiles clear" the hen at (5, 9) lands on (1,
    // 9), above the four hens of row 10; the five clear and the cow stays at (5, 10).
    int32_t target;
    const char* after;   // rows 8 to 10
  } cases[] = {
      {"a stack of two keeps its order", "1.........\n2.........\n34........\n", {1, 9}, 2, ".1........\n.2........\n34........\n"},
      {"five equal tiles clear", "..........\n....1.....\n11112.....\n", {5, 9}, 1, "..........\n..........\n....2.....\n"},
      {"two groups at once", ".2222.....\n.11112....\n344441....\n", {6, 10}, 1,
       "..........\n..........\n34444.....\n"},
      {"fallen tiles chain into a second group", "222.......\n1111......\n22231.....\n", {5, 10}, 4,
       "..........\n..........\n...3......\n"},
      {"four equal tiles stay", "..........\n...1......\n1112......\n", {4, 9}, 1, "..........\n1.........\n1112......\n"},
  };
  for (const Case& c : cases) {
    const ReadyBoard before = BoardFrom(std::string(kEmptyTop) + c.before);
    const ReadyBoard after = BoardFrom(std::string(kEmptyTop) + c.after);
    // Only the grid of kinds is compared, so each case's after-board needs nothing but its rows.
    EXPECT_EQ(BoardAfterMove(before, c.from.column, c.from.row, c.target).kinds, after.board.kinds) << c.name;
  }
}

TEST(BoardAfterMove, AMoveThatIsNotLegalChangesNothing) {
  // Column 1 full, column 2 of height 3, column 3 empty.
  const ReadyBoard board = BoardFrom(
      "1.........\n2.........\n1.........\n2.........\n1.........\n2.........\n1.........\n23........\n"
      "14........\n23........\n");
  // Among these: the full column 1 as target, the empty cell (2, 7) as source, a tile moved to its
  // own column, and columns 0, 11 and -4, outside 1 to 10.
  const struct {
    BoardCell from;
    int32_t target;
  } moves[] = {{{2, 8}, 1}, {{2, 8}, 3}, {{2, 7}, 1}, {{1, 1}, 1}, {{0, 10}, 2}, {{1, 1}, 11}, {{2, 8}, -4}, {{1, 10}, 2}};
  for (const auto& m : moves) {
    EXPECT_EQ(BoardAfterMove(board, m.from.column, m.from.row, m.target).kinds, board.board.kinds)
        << m.from.column << "," << m.from.row << " to " << m.target;
  }
}

// Plays the search's own best move on 400 random boards from a fixed seed, so every run sees the
// same boards.
TEST(BoardAfterMove, ClearsWhatTheSearchCountsAndLeavesNoGap) {
  std::mt19937 rng(41);
  int cascades = 0;
  for (int i = 0; i < 400; ++i) {
    const ReadyBoard board = fixtures::RandomBoard(rng, 3 + i % 3, 2, false);
    const BestMove move = FindBestMove(board);
    // Boards where the search finds no move are skipped, so fewer than 400 may be checked.
    if (!move.Found()) continue;
    const Board after = BoardAfterMove(board, move.column, move.row, move.targetColumn);
    EXPECT_EQ(TileCount(board.board) - TileCount(after), move.outcome.cleared) << i;
    const BoardVerdict verdict = AcceptBoard(after, BoardCell{-1, 0});
    // A move that clears every tile leaves a board AcceptBoard rejects as "No animals"; any other
    // result must be playable, which fails if a gap is left under a tile.
    EXPECT_TRUE(verdict.Playable() || verdict.status == "No animals") << i << ": " << verdict.status;
    // A chain of more than one step means tiles that fell formed a further group.
    cascades += move.outcome.chainSteps > 1;
  }
  EXPECT_GT(cascades, 20);  // the boards exercise chains, not only single clears
}

}  // namespace
}  // namespace vorlint
