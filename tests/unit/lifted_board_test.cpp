// The judgement of drops without simulating them (board/lifted_board.h) and the test for a
// standing group of five: hand-made boards for each way a drop meets the groups around it, then
// every drop on them and on generated boards against the plain transcription of the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/bit_board.h"
#include "board/board_text.h"
#include "board/lifted_board.h"
#include "support/board_families.h"
#include "support/board_fixtures.h"
#include "support/move_search_oracle.h"

namespace vorlint {
namespace {

using bitboard::DropVerdict;
using bitboard::FromBoard;
using bitboard::LiftedBoard;

// A board from its lowest rows, the last line being row 10; the rows above are empty.
ReadyBoard Bottom(const std::string& rows) {
  std::string text;
  for (int row = 1 + static_cast<int>(std::count(rows.begin(), rows.end(), '\n')); row <= kBoardSize; ++row) {
    text += "..........\n";
  }
  return fixtures::BoardFrom(text + rows);
}

// The verdict on moving the tile at (column, row) with everything on it onto `target`.
DropVerdict Judge(const ReadyBoard& board, int32_t column, int32_t row, int32_t target) {
  LiftedBoard lifted(FromBoard(board));
  lifted.BeginColumn(column);
  for (int32_t r = board.topRow[column]; r <= row; ++r) lifted.LiftNext();
  return lifted.Drop(target);
}

struct DropCase {
  const char* name;
  const char* rows;  // the lowest rows, the last one row 10
  BoardCell from;
  int32_t target;
  int16_t firstClear;  // tiles of the groups of five that the drop forms
  int16_t groups;      // left after the drop when nothing clears
};

const DropCase kDropCases[] = {
    {"a stack that touches nothing of its kinds takes its groups along",  //
     "1.........\n3.........\n2.5.4.....\n", {1, 9}, 3, 0, 5},
    {"a tile dropped between two of its kind joins them into one group",  //
     "1.1.1.....\n565.2.....\n", {5, 9}, 2, 0, 5},
    {"a tile dropped on its kind beside two more closes a 2 x 2 block",  //
     "..1.1.....\n.11.4.....\n", {5, 9}, 2, 0, 2},
    {"two runs of one kind meet through the group beside them and make five",  //
     "..1.1.....\n..1.2.....\n..1.1.....\n.34.4.....\n", {5, 9}, 2, 5, 0},
    {"two runs of one kind that reach five only between them clear nothing",  //
     "..1.......\n..1.1.....\n..4.2.....\n1.5.1.....\n134.4.....\n", {5, 9}, 2, 0, 8},
    {"the column lifted from no longer holds the lifted tiles beside the drop",  //
     "1.........\n12........\n23........\n", {1, 8}, 2, 0, 5},
    {"lifting the joint of a group splits it",  //
     "111.......\n515.3.....\n", {2, 9}, 5, 0, 7},
};

TEST(LiftedBoard, JudgesEachWayADropMeetsTheGroupsAroundIt) {
  for (const DropCase& c : kDropCases) {
    SCOPED_TRACE(c.name);
    const ReadyBoard board = Bottom(c.rows);
    const DropVerdict verdict = Judge(board, c.from.column, c.from.row, c.target);
    EXPECT_EQ(verdict.clearing.tiles, c.firstClear);
    const MoveOutcome rules = oracle::SimulateMove(board, c.from.column, c.from.row, c.target);
    EXPECT_EQ(rules.cleared, c.firstClear);  // no case here sets off a chain
    if (c.firstClear == 0) {
      EXPECT_EQ(verdict.groups, c.groups);
      EXPECT_EQ(rules.groupsLeft, c.groups);
    }
  }
}

struct DropCount {
  int drops = 0, clearing = 0;
};

// Every drop on `board`, lifts growing from the top of each column as the search makes them,
// against the plain rules.
void CheckEveryDrop(const ReadyBoard& board, DropCount& count) {
  LiftedBoard lifted(FromBoard(board));
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    if (board.topRow[c] == 0) continue;
    lifted.BeginColumn(c);
    for (int32_t r = board.topRow[c]; r <= kBoardSize; ++r) {
      lifted.LiftNext();
      const int liftedTiles = r - board.topRow[c] + 1;
      for (int32_t t = 1; t <= kBoardSize; ++t) {
        if (t == c || board.topRow[t] - liftedTiles <= 0) continue;
        SCOPED_TRACE("move " + std::to_string(c) + "," + std::to_string(r) + " to " + std::to_string(t) + "\n" +
                     FormatBoard(board.board));
        const DropVerdict verdict = lifted.Drop(t);
        const MoveOutcome rules = oracle::SimulateMove(board, c, r, t);
        EXPECT_EQ(verdict.Clears(), rules.cleared > 0);
        if (!verdict.Clears()) {
          EXPECT_EQ(verdict.groups, rules.groupsLeft);
        } else if (rules.chainSteps == 1) {
          // The verdict holds the first step of the cascade; here it is the only one.
          EXPECT_EQ(verdict.clearing.tiles, rules.cleared);
          EXPECT_EQ(verdict.clearing.groups > 1, rules.comboSize > 0);
        }
        ++count.drops;
        count.clearing += verdict.Clears() ? 1 : 0;
      }
    }
  }
}

TEST(LiftedBoard, JudgesEveryDropAsThePlainRulesSimulateIt) {
  std::vector<ReadyBoard> boards;
  for (const DropCase& c : kDropCases) boards.push_back(Bottom(c.rows));
  // The drops are judged only on boards without a standing group of five.
  const fixtures::BoardFamily families[] = {fixtures::BoardFamily::kRealistic, fixtures::BoardFamily::kOpen,
                                            fixtures::BoardFamily::kNothingClears, fixtures::BoardFamily::kCascadeRich};
  for (const fixtures::BoardFamily family : families) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      const ReadyBoard board = fixtures::GenerateBoard(family, seed);
      if (!FromBoard(board).HoldsClearingGroup()) boards.push_back(board);
    }
  }
  DropCount count;
  for (const ReadyBoard& board : boards) CheckEveryDrop(board, count);
  // The sample reaches both verdicts often.
  EXPECT_GT(count.clearing, 200);
  EXPECT_GT(count.drops - count.clearing, 10000);
}

TEST(SimBoard, FindsAStandingGroupOfFiveOfAnyShape) {
  struct Case {
    const char* name;
    const char* rows;
    bool holds;
  };
  const Case cases[] = {
      {"four in a row and a pair of the same kind", "1111.11...\n", false},
      {"five in a row", "11111.....\n", true},
      {"a plus of five", ".1........\n111.......\n212.......\n", true},
      {"a 2 x 2 block and one more", "11........\n111.......\n", true},
      {"two groups of four of one kind and one of another", "11..11..22\n11..11..22\n", false},
      {"a group of four before a group of five of the kind", "1.........\n1.........\n1..1......\n12.1111...\n",
       true},
      {"four of a kind and a star beside them", "11........\n117.......\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadyBoard board = Bottom(c.rows);
    EXPECT_EQ(FromBoard(board).HoldsClearingGroup(), c.holds);
    // The plain rules clear a standing group with any move: the board's own verdict.
    bool rulesClear = false;
    oracle::FindBestMove(board, [&](int32_t, int32_t, int32_t, const MoveOutcome& o) { rulesClear |= o.cleared > 0; });
    if (c.holds) {
      EXPECT_TRUE(rulesClear);
    }
  }
}

}  // namespace
}  // namespace vorlint
