#include "board/bit_board.h"

#include <cassert>

namespace vorlint::bitboard {

namespace {

// Whether the cells of `set` hold a 4-connected region of kClearingSize or more.
bool HoldsClearingRegion(Bits set) {
  if (Count(set) < kClearingSize) return false;
  // Cells with a neighbour of the set below, above, left and right of them.
  const Bits below = set & (set << 1), above = set & (set >> 1);
  const Bits left = set & (set << kColumnStride), right = set & (set >> kColumnStride);
  const Bits some = below | above | left | right;
  const Bits several = (below & above) | (left & right) | ((below | above) & (left | right));
  // A cell with one neighbour whose one neighbour it is: a pair apart. Only the rest is flooded,
  // and only while enough of it is left to make a clearing region.
  const Bits ends = some & ~several;
  Bits rest = some & ~(ends & Neighbours(ends));
  for (int unflooded = Count(rest); unflooded >= kClearingSize;) {
    const Bits region = Flood(Lowest(rest), set);
    const int size = Count(region);
    if (size >= kClearingSize) return true;
    rest &= ~region;
    unflooded -= size;
  }
  return false;
}

}  // namespace

bool SimBoard::HoldsClearingGroup() const {
  for (int k = 1; k <= kStar; ++k) {
    if (HoldsClearingRegion(ofKind[k])) return true;
  }
  return false;
}

bool SimBoard::Consistent() const {
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    if (height[c] < 0 || height[c] > kBoardSize) return false;
    if ((stack[c] & ~LowNibbles(height[c])) != 0) return false;
    for (int p = 0; p < kBoardSize; ++p) {
      const TileKind kind = KindAt(c, p);
      if ((p < height[c]) != (kind != kEmpty)) return false;
      for (int k = 1; k <= kStar; ++k) {
        if (((ofKind[k] & Bit(c, p)) != 0) != (kind == k)) return false;
      }
    }
  }
  return true;
}

SimBoard FromBoard(const ReadyBoard& ready) {
  SimBoard sim;
  std::array<std::array<uint32_t, kBoardSize + 1>, kStar + 1> fields{};  // per kind and column
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    if (ready.topRow[c] == 0) continue;
    const int height = kBoardSize + 1 - ready.topRow[c];
    uint64_t stack = 0;
    for (int p = 0; p < height; ++p) {
      const TileKind kind = ready.board.At(c, kBoardSize - p);
      stack |= static_cast<uint64_t>(kind) << (kNibble * p);
      fields[kind][c] |= 1u << p;
    }
    sim.stack[c] = stack;
    sim.height[c] = static_cast<int8_t>(height);
  }
  for (int k = 1; k <= kStar; ++k) {
    for (int32_t c = 1; c <= kBoardSize; ++c) sim.ofKind[k] |= Bits{fields[k][c]} << ColumnShift(c);
  }
  assert(sim.Consistent());
  return sim;
}

}  // namespace vorlint::bitboard
