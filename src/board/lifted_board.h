// The board with a stack lifted off one column, to judge a drop of that stack without
// simulating it: whether a group of five forms, and if none does, how many groups the board then
// holds. Nine of ten moves on a full board clear nothing; only the others need the cascade.
//
// The groups are counted as V - E + B, not labelled (see EulerRegions): a lift or a drop changes
// the tiles, the pairs and the blocks of a kind only around the tiles it moves, which takes a
// few nibble compares to follow.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "board/bit_board.h"

namespace vorlint::bitboard {

struct DropVerdict {
  Clearing clearing;   // the groups of five or more that the drop forms: the cascade's first step
  int16_t groups = 0;  // groups on the board after the drop; meaningful only when nothing clears
  bool Clears() const { return clearing.groups > 0; }
};

// Lifts grow one tile at a time from the top of a column down, so that each lift takes away the
// top tile of the column as it stands:
//
//   LiftedBoard lifted(sim);
//   for each column c: lifted.BeginColumn(c); then per tile of c, top first: lifted.LiftNext(),
//   and lifted.Drop(t) for each column t other than c that has a tile and room for the stack.
class LiftedBoard {
 public:
  // `sim` must hold no group of five (see SimBoard::HoldsClearingGroup): then every group of five
  // after a drop holds a dropped tile, and no group encloses a cell.
  explicit LiftedBoard(const SimBoard& sim);

  // Puts back the tiles lifted so far; the next lift starts at the top of `column`.
  void BeginColumn(int32_t column);
  // Adds the next tile of the column, below the lifted stack.
  void LiftNext();
  // Drops the lifted stack on `target`, a column other than the lifted one with a tile and room.
  DropVerdict Drop(int32_t target) const {
    assert(target >= 1 && target <= kBoardSize && target != column_);
    const int landing = height_[target];
    assert(liftedCount_ > 0 && landing > 0 && landing + liftedCount_ <= kBoardSize);
    // The tiles beside the dropped ones that are of their kinds; whether the lowest lands on its kind.
    const uint64_t dropped = lifted_ << (kNibble * landing);
    const uint64_t droppedCells = liftedCells_ << (kNibble * landing);
    const uint64_t besideLeft = EqualNibbles(dropped, stack_[target - 1]) & droppedCells;
    const uint64_t besideRight = EqualNibbles(dropped, stack_[target + 1]) & droppedCells;
    const bool onEqual = NibbleAt(stack_[target], landing - 1) == NibbleAt(lifted_, 0);
    // Most drops touch nothing of their kinds: each run of the stack is then a group of its own.
    if ((besideLeft | besideRight) == 0 && !onEqual) return {{}, static_cast<int16_t>(groups_ + runs_)};
    return DropTouching(target, besideLeft, besideRight, onEqual);
  }

 private:
  DropVerdict DropTouching(int32_t target, uint64_t besideLeft, uint64_t besideRight, bool onEqual) const;
  bool Consistent() const;

  // The board as given.
  std::array<uint64_t, kBoardSize + 2> boardStack_{};  // index 0..11: the border columns are empty
  std::array<Bits, kStar + 1> boardOfKind_{};          // index 1..7
  std::array<int8_t, kBoardSize + 2> height_{};        // index 1..10: tiles in the column
  int16_t boardGroups_ = 0;

  // The board with the stack lifted: only the lifted column differs from the board as given.
  std::array<uint64_t, kBoardSize + 2> stack_{};
  std::array<Bits, kStar + 1> ofKind_{};
  int16_t groups_ = 0;

  // The lifted stack.
  int32_t column_ = 0;   // the column lifted from; 0 before the first BeginColumn
  int liftBase_ = 0;     // position of its bottom tile in that column
  int liftedCount_ = 0;
  uint64_t lifted_ = 0;  // as a column stack: its bottom tile in nibble 0
  uint64_t liftedCells_ = 0;  // bit 4i set for each of its tiles
  uint64_t liftedPairs_ = 0;  // bit 4i set where its tiles i and i + 1 are of one kind
  int runs_ = 0;              // runs of one kind from bottom to top: its groups on its own
  // Per kind 1..7: bit i set where its tile i is of the kind. Eight lanes, shifted together.
  std::array<uint16_t, kStar + 1> liftedOfKind_{};
  static_assert(kBoardSize <= 16, "a lifted stack's tiles of one kind fit in 16 bits");
};

}  // namespace vorlint::bitboard
