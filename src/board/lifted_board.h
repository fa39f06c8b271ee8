// The board with a stack lifted off one column and every same-kind group labelled, so that a
// drop can be judged from the groups it touches without simulating it: whether a group of five
// forms, and if none does, how many groups the board then holds. Nine of ten moves on a full
// board clear nothing; only the others need the cascade.
#pragma once

#include <array>
#include <cstdint>

#include "board/bit_board.h"

namespace vorlint::bitboard {

struct DropVerdict {
  bool clears = false;  // the drop forms a group of five or more
  int16_t groups = 0;   // groups on the board after the drop; set only when nothing clears
  friend bool operator==(const DropVerdict&, const DropVerdict&) = default;
};

// Lifts grow one tile at a time from the top of a column down, the order in which each tile's
// groups can be split: a lift only removes the top tile of the column as it stands.
//
//   LiftedBoard lifted(sim);
//   if (!lifted.HoldsClearingGroup())
//     for each column c: lifted.BeginColumn(c); then per tile of c, top first: lifted.LiftNext(),
//     and lifted.Drop(t) for each legal target t.
//
// The judgement holds only for a board without a group of five: then any group of five after a
// drop holds a dropped tile, and every group it takes in is one of those it touches.
class LiftedBoard {
 public:
  explicit LiftedBoard(const SimBoard& sim);

  // Whether the board as given already holds a group of five; the drops cannot be judged then.
  bool HoldsClearingGroup() const { return largestGroup_ >= kClearingSize; }

  // Puts back the tiles of the previous column, which then holds no lifted tile.
  void BeginColumn(int32_t column);
  // Adds the next tile of the column below the lifted stack.
  void LiftNext();
  int LiftedCount() const { return liftedCount_; }
  // Drops the lifted stack on `target`, a column other than the lifted one with a tile and room.
  DropVerdict Drop(int32_t target) const;

 private:
  static constexpr int kClearingSize = 5;
  // Groups are numbered from 1: up to 100 on the board, and a lift splits the group of the
  // lifted tile into at most three, its neighbours left, right and below. 0 means no group.
  static constexpr int kMostGroups = kBoardSize * kBoardSize + 3 * kBoardSize;
  static_assert(kMostGroups < 256, "group numbers fit in a byte");
  // The label of cell (c, p) is at 11 c + p: bit 11 (c - 1) + p of a cell set, moved up by one
  // column, so that the empty border columns 0 and 11 are labelled (0) as well.
  static constexpr int kLabels = kColumnStride * (kBoardSize + 2);
  static constexpr int LabelIndex(int32_t column, int p) { return kColumnStride * column + p; }

  // The board, and where it comes back to at every BeginColumn.
  struct Layout {
    std::array<uint64_t, kBoardSize + 2> stack{};  // index 0..11: the border columns are empty
    std::array<Bits, kStar + 1> ofKind{};          // index 1..7
    std::array<uint8_t, kLabels> label{};          // see LabelIndex
    std::array<int8_t, kMostGroups + 1> groupSize{};  // by group number
    int16_t groups = 0;                            // groups labelled on the board
  };

  void Label(Bits cells);
  bool Consistent() const;

  Layout board_;  // as given
  std::array<int8_t, kBoardSize + 2> height_{};  // index 1..10: tiles in the column as given
  Layout now_;    // with the current stack lifted
  int nextGroup_ = 1;       // the next free group number; those of the board as given come first
  int boardGroupsEnd_ = 1;  // group numbers below this one belong to the board as given
  int largestGroup_ = 0;

  int32_t column_ = 0;          // the column lifted from, 0 before the first BeginColumn
  int liftBase_ = 0;            // position of the lowest lifted tile in its column
  int liftedCount_ = 0;
  uint64_t lifted_ = 0;         // the lifted stack as a column stack: its bottom tile in nibble 0
  int runs_ = 0;                // runs of equal kinds in the lifted stack, numbered from its top
  std::array<int8_t, kBoardSize> runOf_{};      // by position in the column: the run of that tile
  std::array<int8_t, kBoardSize> runLength_{};  // by run number
};

}  // namespace vorlint::bitboard
