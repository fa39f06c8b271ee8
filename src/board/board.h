// The board as the play step sees it: 10 x 10 cells of tile kinds, stacked from the bottom.
#pragma once

#include <array>
#include <cstdint>

namespace vorlint {

// The kind of a cell: 0 empty (or not recognised), 1..6 the animals, 7 stars.
using TileKind = int16_t;
constexpr TileKind kEmpty = 0;
constexpr TileKind kStar = 7;
constexpr int kBoardSize = 10;

struct BoardCell {
  int32_t column = 0;  // 1..10 from the left
  int32_t row = 0;     // 1..10 from the top
  friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// The grid indexed (column, row), each 0..11. Columns and rows 1..10 are cells; 0 and 11 form a
// border that always holds kEmpty, so a cell's four neighbours can be read without bounds tests.
struct Board {
  std::array<std::array<TileKind, kBoardSize + 2>, kBoardSize + 2> kinds{};

  TileKind At(int32_t column, int32_t row) const { return kinds[column][row]; }
  TileKind& At(int32_t column, int32_t row) { return kinds[column][row]; }
};

// A board that can be played: in every column the tiles stand without a gap from `topRow` down
// to row 10.
struct ReadyBoard {
  Board board;
  std::array<int16_t, kBoardSize + 1> topRow{};  // per column 1..10: row of its top tile, 0 if none
  int16_t tileCount = 0;
  // The last cell in scan order recognised as a special variant; column -1 when there is none.
  BoardCell specialCell{-1, 0};
};

}  // namespace vorlint
