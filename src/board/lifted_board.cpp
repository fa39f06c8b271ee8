/*
 * Judges drops of a stack lifted off one column without simulating them, keeping a group count as
 * V - E + B. The constructor copies the board, which must hold no group of five. BeginColumn puts
 * the last column back and picks a new one. Each LiftNext then moves the column's next tile, top
 * first, into the lifted stack and adjusts the count for the removed cell. After each lift, Drop
 * or DropTouching counts the new pairs and blocks where the stack would land and floods only from
 * dropped tiles that touch their kind. Consistent recomputes every cached value for the asserts.
 */
#include "board/lifted_board.h"

#include <bit>
#include <cassert>

namespace vorlint::bitboard {

LiftedBoard::LiftedBoard(const SimBoard& sim) {
  assert(!sim.HoldsClearingGroup());
  // Columns 0 and kBoardSize + 1 keep their zero default, so the neighbour reads beside columns 1
  // and kBoardSize see no tile.
  for (int32_t c = 1; c <= kBoardSize; ++c) boardStack_[c] = sim.stack[c], height_[c] = sim.height[c];
  boardOfKind_ = sim.ofKind;
  boardGroups_ = static_cast<int16_t>(sim.Groups());
  stack_ = boardStack_;
  ofKind_ = boardOfKind_;
  groups_ = boardGroups_;
  assert(Consistent());
}

void LiftedBoard::BeginColumn(int32_t column) {
  assert(column >= 1 && column <= kBoardSize);
  // Only the lifted column differs from the board as given, so restoring it, the kind sets and the
  // count undoes every earlier lift. On the first call `column_` is 0, which is a border column.
  stack_[column_] = boardStack_[column_];
  ofKind_ = boardOfKind_;
  groups_ = boardGroups_;
  column_ = column;
  // The first LiftNext then takes position height - 1, the top tile.
  liftBase_ = height_[column];
  liftedCount_ = 0;
  lifted_ = 0;
  liftedCells_ = 0;
  liftedPairs_ = 0;
  runs_ = 0;
  liftedOfKind_ = {};
}

void LiftedBoard::LiftNext() {
  assert(column_ != 0 && liftBase_ > 0);
  const int p = --liftBase_;
  const uint64_t column = stack_[column_];
  const TileKind kind = NibbleAt(column, p);
  // The tile's pairs and blocks go with it; the tile above it is lifted already.
  const bool left = NibbleAt(stack_[column_ - 1], p) == kind;
  const bool right = NibbleAt(stack_[column_ + 1], p) == kind;
  const bool below = p > 0 && NibbleAt(column, p - 1) == kind;
  int blocks = 0;
  if (below) {
    blocks = (left && NibbleAt(stack_[column_ - 1], p - 1) == kind) +
             (right && NibbleAt(stack_[column_ + 1], p - 1) == kind);
  }
  groups_ = static_cast<int16_t>(groups_ - 1 + left + right + below - blocks);
  stack_[column_] = column & LowNibbles(p);
  ofKind_[kind] &= ~Bit(column_, p);

  // Nibble 0 of `lifted_` is still the previously lifted tile, the one directly above.
  const bool joinsRun = liftedCount_ > 0 && NibbleAt(lifted_, 0) == kind;
  lifted_ = (lifted_ << kNibble) | static_cast<uint64_t>(kind);
  liftedCells_ = (liftedCells_ << kNibble) | 1;
  liftedPairs_ = (liftedPairs_ << kNibble) | (joinsRun ? 1 : 0);
  runs_ += joinsRun ? 0 : 1;
  ++liftedCount_;
  // Shifting every lane keeps bit i meaning the stack's tile i counted from the bottom after the
  // new tile takes bit 0.
  for (uint16_t& ofKind : liftedOfKind_) ofKind = static_cast<uint16_t>(ofKind << 1);
  liftedOfKind_[kind] |= 1;
  assert(Consistent());
}

DropVerdict LiftedBoard::DropTouching(int32_t target, uint64_t besideLeft, uint64_t besideRight, bool onEqual) const {
  const int landing = height_[target];
  const uint64_t dropped = lifted_ << (kNibble * landing);
  const TileKind lowest = NibbleAt(lifted_, 0);
  // The new pairs, and the new 2 x 2 blocks: two dropped tiles of one kind beside two of theirs,
  // or the lowest on its kind beside two more.
  const int pairs = std::popcount(besideLeft) + std::popcount(besideRight) + (onEqual ? 1 : 0);
  const uint64_t droppedPairs = liftedPairs_ << (kNibble * landing);
  // Bits at nibbles i and i + 1 of `besideLeft` mean both tiles match their left neighbours.
  // `droppedPairs` requires those two tiles to be one kind, so the four cells form a block.
  int blocks = std::popcount(besideLeft & (besideLeft >> kNibble) & droppedPairs) +
               std::popcount(besideRight & (besideRight >> kNibble) & droppedPairs);
  const uint64_t lowestCell = uint64_t{1} << (kNibble * landing);
  if (onEqual) {
    blocks += ((besideLeft & lowestCell) != 0 && NibbleAt(stack_[target - 1], landing - 1) == lowest) +
              ((besideRight & lowestCell) != 0 && NibbleAt(stack_[target + 1], landing - 1) == lowest);
  }
  DropVerdict verdict;
  // For example, a single tile that lands on its kind and touches nothing else gives groups_ + 1 -
  // 1 + 0, so the count is unchanged.
  verdict.groups = static_cast<int16_t>(groups_ + runs_ - pairs + blocks);

  // Every group of five holds a dropped tile that touches its kind: flood from those kinds.
  uint32_t kinds = 0;
  for (uint64_t rest = besideLeft | besideRight | (onEqual ? lowestCell : 0); rest != 0; rest &= rest - 1) {
    kinds |= 1u << NibbleAt(dropped, std::countr_zero(rest) / kNibble);
  }
  for (; kinds != 0; kinds &= kinds - 1) {
    const int kind = std::countr_zero(kinds);
    // Bit i of the lane becomes the cell at position landing + i in the target column.
    const Bits cells = Bits{liftedOfKind_[kind]} << (ColumnShift(target) + landing);
    const Bits within = ofKind_[kind] | cells;
    for (Bits seeds = cells; seeds != 0;) {
      const Bits group = Flood(Lowest(seeds), within);
      if (const int size = Count(group); size >= kClearingSize) verdict.clearing.Add(group, size);
      // Removing the whole group keeps a group from being added again by another of its seeds.
      seeds &= ~group;
    }
  }
  return verdict;
}

// The column stacks and the kind sets agree, the lifted stack is what left its column, and the
// group count matches the groups found afresh.
bool LiftedBoard::Consistent() const {
  // A border tile would make LiftNext and Drop see neighbours outside the board.
  if (stack_[0] != 0 || stack_[kBoardSize + 1] != 0) return false;
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    for (int p = 0; p < kBoardSize; ++p) {
      const TileKind kind = NibbleAt(stack_[c], p);
      for (int k = 1; k <= kStar; ++k) {
        if (((ofKind_[k] & Bit(c, p)) != 0) != (kind == k)) return false;
      }
    }
  }
  // The lifted values are checked only after a BeginColumn, by rebuilding runs, pairs and kind
  // lanes from `lifted_` tile by tile.
  if (column_ != 0) {
    if (lifted_ != boardStack_[column_] >> (kNibble * liftBase_)) return false;
    if (liftedCount_ != height_[column_] - liftBase_) return false;
    if (stack_[column_] != (boardStack_[column_] & LowNibbles(liftBase_))) return false;
    int runs = 0;
    uint64_t pairs = 0;
    std::array<uint16_t, kStar + 1> ofKind{};
    for (int i = 0; i < liftedCount_; ++i) {
      const TileKind kind = NibbleAt(lifted_, i);
      const bool joinsRun = i > 0 && NibbleAt(lifted_, i - 1) == kind;
      runs += joinsRun ? 0 : 1;
      if (joinsRun) pairs |= uint64_t{1} << (kNibble * (i - 1));
      ofKind[kind] = static_cast<uint16_t>(ofKind[kind] | (1u << i));
    }
    if (runs != runs_ || pairs != liftedPairs_ || ofKind != liftedOfKind_) return false;
    if (liftedCells_ != (kNibbleLowBits & LowNibbles(liftedCount_))) return false;
  }
  int groups = 0;
  for (int k = 1; k <= kStar; ++k) groups += FloodRegions(ofKind_[k]);
  return groups == groups_;
}

}  // namespace vorlint::bitboard
