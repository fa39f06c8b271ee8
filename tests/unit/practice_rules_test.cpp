// The practice game's rules: groups, chains, bombs and ice, rising rows, overflow, legal drops.
#include <gtest/gtest.h>

#include "support/practice_boards.h"

namespace vorlint::practice {
namespace {

using testing::BoardFromText;
using testing::BoardText;
using testing::CellCentre;
using testing::LoggedGame;

GameSettings Settings(int32_t animationMs = 0) {
  GameSettings s;
  s.seed = 7;
  s.animationMs = animationMs;
  return s;
}

TEST(PracticeBoardRules, GroupsOfFiveClearAndFourDoNot) {
  struct Case {
    const char* what;
    std::vector<std::string> board;
    int cleared;
  };
  const Case cases[] = {
      {"four in a row", {"..........", "..........", "..........", "..........", "..........", "..........",
                         "..........", "..........", "..........", "11112....."}, 0},
      {"five in a row", {"..........", "..........", "..........", "..........", "..........", "..........",
                         "..........", "..........", "..........", "11111....."}, 5},
      {"an L of five", {"..........", "..........", "..........", "..........", "..........", "..........",
                        "..........", "3.........", "3.........", "3332......"}, 5},
      {"corners do not join", {"..........", "..........", "..........", "..........", "..........", "..........",
                               "..........", "..........", "..4.......", "44.44....."}, 0},
      {"stars group only with stars", {"..........", "..........", "..........", "..........", "..........",
                                       "..........", "..........", "..........", "..........", "77177....."}, 0},
      {"five stars", {"..........", "..........", "..........", "..........", "..........", "..........",
                      "..........", "..........", "7.........", "7777......"}, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardFromText(c.board).FindClear().count, c.cleared) << c.what;
  }
}

TEST(PracticeBoardRules, BombsAndIceWidenTheClear) {
  const PracticeBoard bomb = BoardFromText({"..........", "..........", "..........", "..........", "..........",
                                            "..........", "..........", "..........", "55........", "1a111....."});
  const ClearStep b = bomb.FindClear();
  EXPECT_EQ(b.count, 7) << "the five and the two pigs beside the bomb";
  EXPECT_TRUE(b.cleared[0][8] && b.cleared[1][8]);
  EXPECT_EQ(b.specials, 1);

  const PracticeBoard ice = BoardFromText({"..........", "..........", "..........", "..........", "..........",
                                           "..........", "..........", "..........", "2.........", "11A11234.5"});
  const ClearStep i = ice.FindClear();
  EXPECT_EQ(i.count, 9) << "the whole bottom row, not the dog above it";
  EXPECT_FALSE(i.cleared[0][8]);
}

TEST(PracticeBoardRules, GravityClosesTheGaps) {
  PracticeBoard board = BoardFromText({"..........", "..........", "..........", "..........", "..........",
                                       "..........", "2.........", "1.........", "1.........", "11113....."});
  const ClearStep step = board.FindClear();
  ASSERT_EQ(step.count, 6);
  const FallRows fall = board.RemoveWithGravity(step.cleared);
  EXPECT_EQ(BoardText(board), BoardText(BoardFromText({"..........", "..........", "..........", "..........",
                                                       "..........", "..........", "..........", "..........",
                                                       "..........", "2...3....."})));
  EXPECT_EQ(fall[0][9], 3) << "the cow fell from row 7 to row 10";
  EXPECT_EQ(fall[4][9], 0);
}

TEST(PracticeBoardRules, ARisingRowRaisesEveryColumn) {
  PracticeBoard board = BoardFromText({"..........", "..........", "..........", "..........", "..........",
                                       "..........", "..........", "1.........", "2.3.......", "4536.2.1.3"});
  std::array<int, kColumns> before{};
  for (int c = 1; c <= kColumns; ++c) before[c - 1] = board.Height(c);
  std::array<Tile, kColumns> row;
  row.fill(Tile{6});
  ASSERT_FALSE(board.RiseOverflows());
  board.Rise(row);
  for (int c = 1; c <= kColumns; ++c) {
    EXPECT_EQ(board.Height(c), before[c - 1] + 1) << "column " << c;
    EXPECT_EQ(board.At(c, kRows).kind, 6);
  }
  EXPECT_EQ(board.At(1, 7).kind, 1);
}

TEST(PracticeBoardRules, DropsNeedAnotherColumnWithTilesAndRoom) {
  const PracticeBoard board = BoardFromText({"..........", "1.........", "2.........", "3.........", "4.........",
                                             "5.........", "6.........", "1........2", "2.3......3", "3.4......4"});
  struct Case {
    int col, row, target;
    bool legal;
  };
  const Case cases[] = {
      {1, 10, 3, false},  // nine tiles do not fit on two
      {1, 8, 3, true},    // seven do: rows 2 to 8
      {1, 7, 3, true},
      {3, 9, 10, true},
      {3, 9, 3, false},   // the same column
      {3, 9, 2, false},   // an empty column takes nothing
      {2, 10, 3, false},  // nothing to lift
      {3, 8, 1, false},   // an empty cell above a stack
      {10, 8, 1, true},   // three onto nine fill the column
      {10, 8, 0, false},
      {0, 10, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(board.CanDrop(c.col, c.row, c.target), c.legal) << c.col << "," << c.row << " to " << c.target;
}

TEST(PracticeBoardRules, ADropMovesTheTileWithEverythingAboveIt) {
  PracticeBoard board = BoardFromText({"..........", "..........", "..........", "..........", "..........",
                                       "1.........", "2.........", "3.........", "4.4.......", "5.5......."});
  board.Drop(1, 8, 3);
  EXPECT_EQ(BoardText(board), BoardText(BoardFromText({"..........", "..........", "..........", "..........",
                                                       "..........", "..1.......", "..2.......", "..3.......",
                                                       "4.4.......", "5.5......."})));
}

TEST(PracticeGameRules, AChainIsLoggedStepByStep) {
  LoggedGame g(Settings());
  // Column 8 (cow, hen, hen) dropped on column 2 makes five hens; when they go, the cows of
  // columns 1 and 2 fall beside the cows of column 3 and make five cows.
  g.game.StartGameOn(BoardFromText({"..........", "..........", "..........", "..........", "..........",
                                    "..........", "2.........", "2......2..", "1.2....1..", "112....1.."}));
  g.Drag(CellCentre(8, 10), CellCentre(2, 9), 10);
  EXPECT_TRUE(g.Logged("drag 8,10 to 2 accepted"));
  EXPECT_TRUE(g.Logged("clear 5 chain 1")) << BoardText(g.game.board());
  EXPECT_TRUE(g.Logged("clear 5 chain 2")) << BoardText(g.game.board());
  EXPECT_EQ(g.game.stats().cleared, 10);
  EXPECT_EQ(g.game.stats().score, 5 * 10 * 1 + 5 * 10 * 2);
}

TEST(PracticeGameRules, ARowRisesAfterTheWarnedMove) {
  LoggedGame g(Settings());
  g.game.StartGameOn(BoardFromText({"..........", "..........", "..........", "..........", "..........",
                                    "..........", "..........", "1.2.3.4.5.", "2.3.4.5.6.", "3142536415"}));
  // Level 1 brings a row every seven moves: shuffle a tile back and forth without clearing.
  int64_t t = 100;
  for (int move = 1; move <= 7; ++move) {
    EXPECT_EQ(g.game.RowWarning(), move == 7) << "before move " << move;
    const int from = move % 2 == 1 ? 1 : 2, to = move % 2 == 1 ? 2 : 1;
    g.Drag(CellCentre(from, g.game.board().TopRow(from)), CellCentre(to, 5), t += 100);
  }
  EXPECT_EQ(std::count(g.log.begin(), g.log.end(), "row"), 1);
  EXPECT_FALSE(g.game.RowWarning());
  EXPECT_EQ(g.game.board().Height(10), 2);
}

// Rows rise by level and rise number: whatever is played, the same seed brings the same rows.
TEST(PracticeGameRules, TheSameSeedRaisesTheSameRowsWhateverIsPlayed) {
  const PracticeBoard start = BoardFromText({"..........", "..........", "..........", "..........", "..........",
                                             "..........", "..........", "1.2.3.4.5.", "2.3.4.5.6.", "3142536415"});
  std::vector<std::string> bottoms;
  for (const int from : {1, 5}) {
    LoggedGame g(Settings());
    g.game.StartGameOn(start);
    for (int move = 1; move <= 7; ++move) {
      const int a = move % 2 == 1 ? from : from + 2, b = move % 2 == 1 ? from + 2 : from;
      g.Drag(CellCentre(a, g.game.board().TopRow(a)), CellCentre(b, 5), 100 * move);
    }
    ASSERT_TRUE(g.Logged("row"));
    bottoms.push_back(BoardText(g.game.board()).substr(9 * 11));
  }
  EXPECT_EQ(bottoms[0], bottoms[1]);
  EXPECT_EQ(LevelSeed(7, 0, 1, 1), 7u) << "the first game's first level as before";
  EXPECT_NE(LevelSeed(7, 1, 1, 1), LevelSeed(7, 0, 2, 1));
  EXPECT_NE(LevelSeed(7, 1, 1, 1), 7u);
}

TEST(PracticeGameRules, AMoveLimitEndsTheGame) {
  GameSettings s = Settings();
  s.moveLimit = 2;
  LoggedGame g(s);
  g.game.StartGameOn(BoardFromText({"..........", "..........", "..........", "..........", "..........",
                                    "..........", "..........", "1.2.3.4.5.", "2.3.4.5.6.", "3142536415"}));
  g.Drag(CellCentre(1, 8), CellCentre(3, 5), 100);
  EXPECT_FALSE(g.Logged("move limit"));
  g.Drag(CellCentre(3, 7), CellCentre(1, 5), 200);
  EXPECT_TRUE(g.Logged("move limit"));
  EXPECT_TRUE(g.Logged("gameover score 0"));
}

TEST(PracticeGameRules, AnOverflowEndsTheGame) {
  GameSettings s = Settings(200);
  s.level = 5;  // a row every three moves
  LoggedGame g(s);
  g.game.StartGameOn(BoardFromText({"1.........", "2.........", "3.........", "4.........", "5.........",
                                    "6.........", "1.........", "2.........", "3.3.......", "4.2.6....."}));
  for (int move = 0; move < 3; ++move) {
    const int from = move % 2 == 0 ? 3 : 5, to = move % 2 == 0 ? 5 : 3;
    g.Drag(CellCentre(from, g.game.board().TopRow(from)), CellCentre(to, 5), 1000 * (move + 1));
  }
  EXPECT_TRUE(g.Logged("row"));
  EXPECT_TRUE(g.Logged("gameover score 0"));
  g.game.Advance(3000 + 200);
  EXPECT_EQ(g.game.screen(), Screen::GameOver);
  EXPECT_EQ(g.log.back(), "screen game-over");
}

TEST(PracticeGameRules, AnIllegalDropIsRejectedAndChangesNothing) {
  LoggedGame g(Settings());
  const PracticeBoard start = BoardFromText({"..........", "1.........", "2.........", "3.........", "4.........",
                                             "5.........", "6.........", "1.........", "2.3.......", "3.4......."});
  g.game.StartGameOn(start);
  g.Drag(CellCentre(1, 10), CellCentre(3, 2), 10);   // nine tiles onto two
  g.Drag(CellCentre(3, 9), CellCentre(3, 3), 20);    // onto its own column
  g.Drag(CellCentre(3, 9), CellCentre(5, 9), 30);    // onto an empty column
  g.Drag(CellCentre(3, 9), {700, 300}, 40);          // off the board
  EXPECT_EQ(g.log, (std::vector<std::string>{"screen title", "screen board", "drag 1,10 to 3 rejected", "drag 3,9 to 3 rejected",
                                             "drag 3,9 to 5 rejected", "drag 3,9 to 0 rejected"}));
  EXPECT_EQ(g.game.board(), start);
  EXPECT_EQ(g.game.stats().moves, 0);
  EXPECT_FALSE(g.game.RowWarning()) << "a rejected drag is no move";
}

}  // namespace
}  // namespace vorlint::practice
