// The move search: hand-made cascades, then agreement with the plain transcription of the rules
// on thousands of random boards.
#include <gtest/gtest.h>

#include <random>

#include "board/move_finder.h"
#include "support/board_fixtures.h"
#include "support/move_search_oracle.h"

namespace vorlint {
namespace {

using fixtures::BoardFrom;

struct CascadeCase {
  const char* name;
  const char* board;  // rows 1 to 10
  BoardCell from;
  int32_t target;
  MoveOutcome expected;
};

// Rows 1 to 7 are empty in every case; only the bottom rows are written out.
constexpr const char* kEmptyTop = "..........\n..........\n..........\n..........\n..........\n..........\n..........\n";

TEST(SimulateMove, CascadesByTheRules) {
  const CascadeCase cases[] = {
      {"four equal tiles stay", "..........\n...1......\n1112......\n", {4, 9}, 1, {0, 0, 0, kEmpty, false, 2}},
      {"five equal tiles clear", "..........\n....1.....\n11112.....\n", {5, 9}, 1, {5, 1, 0, 1, false, 1}},
      {"two groups at once are a combo", ".2222.....\n.11112....\n344441....\n", {6, 10}, 1, {10, 1, 10, 2, false, 2}},
      {"fallen tiles chain into a second group", "222.......\n1111......\n22231.....\n", {5, 10}, 4,
       {11, 2, 0, 2, false, 1}},
      {"stars clear like animals", "..........\n....7.....\n77772.....\n", {5, 9}, 1, {5, 1, 0, kStar, false, 1}},
      {"a removal at the special cell", "..........\n....1.....\n11112.....\nspecial 4,10\n", {5, 9}, 1,
       {5, 1, 0, 1, true, 1}},
      // (1, 9) is cleared, but it falls to (1, 10) before it goes: the special cell is a position.
      {"the special cell is a position at removal", "..........\n....1.....\n11112.....\nspecial 1,9\n", {5, 9}, 1,
       {5, 1, 0, 1, false, 1}},
      {"diagonal neighbours do not join", "..........\n1.1.......\n21213.....\n", {5, 10}, 4, {0, 0, 0, kEmpty, false, 7}},
  };
  for (const CascadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadyBoard board = BoardFrom(std::string(kEmptyTop) + c.board);
    EXPECT_EQ(SimulateMove(board, c.from.column, c.from.row, c.target), c.expected);
    EXPECT_EQ(oracle::SimulateMove(board, c.from.column, c.from.row, c.target), c.expected);
  }
}

TEST(FindBestMove, AmongEqualClearsTheFirstInLoopOrderWins) {
  // Dropping the hen of (5, 9) on any of columns 1 to 4 clears five; column 1 comes first.
  const ReadyBoard board = BoardFrom(std::string(kEmptyTop) + "..........\n....1.....\n11112.....\n");
  EXPECT_EQ(FindBestMove(board), (BestMove{5, 9, 1, 9, {5, 1, 0, 1, false, 1}}));
}

TEST(FindBestMove, WithoutClearsTheFewestGroupsWin) {
  // Nothing clears. Lifting the 2 of (2, 9) onto column 3 leaves three groups, onto column 1
  // two (the 2s and the 3), and no move leaves fewer; later moves that also leave two lose.
  const ReadyBoard board = BoardFrom(std::string(kEmptyTop) + "..........\n.2........\n223.......\n");
  EXPECT_EQ(FindBestMove(board), (BestMove{2, 9, 1, 9, {0, 0, 0, kEmpty, false, 2}}));
}

TEST(FindBestMove, NoLegalMoveLeavesTheInitialValues) {
  const char* boards[] = {
      "..........\n..........\n..........\n..3.......\n..2.......\n..1.......\n..1.......\n..1.......\n..2.......\n..3.......\n",
      "11........\n22........\n33........\n44........\n55........\n66........\n12........\n34........\n56........\n71........\n",
  };
  for (const char* text : boards) {
    const BestMove best = FindBestMove(BoardFrom(text));
    EXPECT_FALSE(best.Found());
    EXPECT_EQ(best, BestMove{});
  }
}

TEST(FindBestMove, AgreesWithThePlainRulesOnRandomBoards) {
  std::mt19937 rng(20261212);
  int chains = 0, combos = 0, specials = 0, stuck = 0;
  for (int i = 0; i < 400; ++i) {
    const int kinds = 2 + i % 6;           // 2..7 kinds: from cascades everywhere to few clears
    const int minHeight = 1 + (i / 6) % 9;  // sparse to crowded boards
    const ReadyBoard board = fixtures::RandomBoard(rng, kinds, minHeight, i % 3 == 0);
    const BestMove expected = oracle::FindBestMove(board);
    ASSERT_EQ(FindBestMove(board), expected) << "board " << i << "\n" << FormatBoard(board.board);
    chains += expected.outcome.chainSteps > 1;
    combos += expected.outcome.comboSize > 0;
    specials += expected.outcome.specialHit;
    stuck += expected.outcome.cleared == 0;
    // Every candidate, not only the winner: the fast search skips work for the losers.
    for (int32_t r = 1; r <= kBoardSize; ++r)
      for (int32_t c = 1; c <= kBoardSize; ++c) {
        if (board.board.At(c, r) == kEmpty) continue;
        for (int32_t t = 1; t <= kBoardSize; ++t) {
          if (t == c || board.topRow[t] - (r - board.topRow[c] + 1) <= 0) continue;
          ASSERT_EQ(SimulateMove(board, c, r, t), oracle::SimulateMove(board, c, r, t))
              << "board " << i << " move " << c << "," << r << " to " << t << "\n" << FormatBoard(board.board);
        }
      }
  }
  // The sample reaches every rule: chains, combos, special clears, and boards where nothing clears.
  EXPECT_GT(chains, 20);
  EXPECT_GT(combos, 20);
  EXPECT_GT(specials, 5);
  EXPECT_GT(stuck, 5);
}

}  // namespace
}  // namespace vorlint
