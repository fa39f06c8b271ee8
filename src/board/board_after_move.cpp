#include "board/board_after_move.h"

#include <array>

namespace vorlint {

namespace {

using CellMarks = std::array<std::array<bool, kBoardSize + 2>, kBoardSize + 2>;
using Region = std::array<BoardCell, kBoardSize * kBoardSize>;

// Collects the same-kind region around (column, row) into `region`, marking it in `seen`, and
// returns its size. The board's empty border stops the flood at the edges.
int CollectRegion(const Board& board, int32_t column, int32_t row, CellMarks& seen, Region& region) {
  const TileKind kind = board.At(column, row);
  int size = 0;
  region[size++] = BoardCell{column, row};
  seen[column][row] = true;
  for (int i = 0; i < size; ++i) {
    const BoardCell cell = region[i];
    const BoardCell around[] = {{cell.column - 1, cell.row},
                                {cell.column + 1, cell.row},
                                {cell.column, cell.row - 1},
                                {cell.column, cell.row + 1}};
    for (const BoardCell& next : around) {
      if (board.At(next.column, next.row) != kind || seen[next.column][next.row]) continue;
      seen[next.column][next.row] = true;
      region[size++] = next;
    }
  }
  return size;
}

// Marks every cell of a group of five or more in `clears`; false when nothing clears.
bool FindClears(const Board& board, CellMarks& clears) {
  CellMarks seen{};
  Region region{};
  bool any = false;
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    for (int32_t r = 1; r <= kBoardSize; ++r) {
      if (board.At(c, r) == kEmpty || seen[c][r]) continue;
      const int size = CollectRegion(board, c, r, seen, region);
      if (size < 5) continue;
      any = true;
      for (int i = 0; i < size; ++i) clears[region[i].column][region[i].row] = true;
    }
  }
  return any;
}

// Removes the marked tiles; what stood above them comes down, keeping its order.
void RemoveAndFall(Board& board, const CellMarks& clears) {
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    int32_t to = kBoardSize;
    for (int32_t r = kBoardSize; r >= 1; --r) {
      const TileKind kind = board.At(c, r);
      if (kind == kEmpty || clears[c][r]) continue;
      board.At(c, to--) = kind;
    }
    for (; to >= 1; --to) board.At(c, to) = kEmpty;
  }
}

}  // namespace

Board BoardAfterMove(const ReadyBoard& ready, int32_t column, int32_t row, int32_t target) {
  Board board = ready.board;
  const bool inside = column >= 1 && column <= kBoardSize && target >= 1 && target <= kBoardSize && row >= 1 &&
                      row <= kBoardSize;
  if (!inside || column == target || ready.board.At(column, row) == kEmpty) return board;
  const int32_t lifted = row - ready.topRow[column] + 1;
  const int32_t landing = ready.topRow[target] - 1;  // the cell above the target's top tile
  if (landing - lifted + 1 < 1) return board;        // no room there, or an empty column
  // The lifted stack keeps its order: its bottom tile lands on the landing cell.
  for (int32_t i = 0; i < lifted; ++i) {
    board.At(target, landing - i) = ready.board.At(column, row - i);
    board.At(column, row - i) = kEmpty;
  }
  for (CellMarks clears{}; FindClears(board, clears); clears = CellMarks{}) RemoveAndFall(board, clears);
  return board;
}

bool IsRowRisenOn(const Board& seen, const Board& board) { return RowsRisenOn(seen, board) == 1; }

int RowsRisenOn(const Board& seen, const Board& board) {
  for (int32_t rows = 0; rows < kBoardSize; ++rows) {
    bool risen = true;
    for (int32_t c = 1; c <= kBoardSize && risen; ++c) {
      for (int32_t r = 1; r <= kBoardSize && risen; ++r) {
        // Row r shows what stood `rows` rows lower, or a new tile where that lay below the board.
        risen = r + rows <= kBoardSize ? seen.At(c, r) == board.At(c, r + rows) : seen.At(c, r) != kEmpty;
        // Nothing was pushed out at the top.
        if (r <= rows) risen = risen && board.At(c, r) == kEmpty;
      }
    }
    if (risen) return rows;
  }
  return -1;
}

}  // namespace vorlint
