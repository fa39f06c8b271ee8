// The board as the move search holds it: cell sets of 128 bits for finding groups, and per
// column a stack of 4-bit kinds for lifting and gravity. Inside the search only.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "board/board.h"

namespace vorlint::bitboard {

// A set of cells: cell (c, r) is bit 11 (c - 1) + (10 - r), so each column is a 10-bit field
// with its bottom row in the lowest bit, followed by one guard bit that no set ever holds. A
// shift by 1 moves a cell up or down its column, a shift by 11 to the next column; a cell pushed
// off its column lands on a guard bit or off the board, which the AND with a set drops.
__extension__ typedef unsigned __int128 Bits;
constexpr int kColumnStride = 11;
constexpr uint32_t kColumnField = (1u << kBoardSize) - 1;
static_assert(kColumnStride == kBoardSize + 1, "one guard bit above every column");
static_assert(kColumnStride * kBoardSize <= 128, "ten columns with their guard bits fit in 128 bits");

constexpr int ColumnShift(int32_t column) { return kColumnStride * (column - 1); }
// Position p counts from the bottom of a column: p = 10 - row.
constexpr Bits Bit(int32_t column, int p) { return Bits{1} << (ColumnShift(column) + p); }
constexpr uint32_t ColumnOf(Bits set, int32_t column) {
  return static_cast<uint32_t>(set >> ColumnShift(column)) & kColumnField;
}

inline int Count(Bits set) {
  return std::popcount(static_cast<uint64_t>(set)) + std::popcount(static_cast<uint64_t>(set >> 64));
}
constexpr Bits Lowest(Bits set) { return set & (~set + 1); }
constexpr Bits Neighbours(Bits set) {
  return (set << 1) | (set >> 1) | (set << kColumnStride) | (set >> kColumnStride);
}

// The 4-connected region of `within` that holds `seed`.
constexpr Bits Flood(Bits seed, Bits within) {
  Bits region = seed;
  for (;;) {
    const Bits grown = (region | Neighbours(region)) & within;
    if (grown == region) return region;
    region = grown;
  }
}

// Calls visit(bit) for every cell of `set`, lowest bit first; bit is 11 (c - 1) + p.
template <typename Visit>
void ForEachCell(Bits set, Visit visit) {
  for (auto low = static_cast<uint64_t>(set); low != 0; low &= low - 1) visit(std::countr_zero(low));
  for (auto high = static_cast<uint64_t>(set >> 64); high != 0; high &= high - 1) visit(64 + std::countr_zero(high));
}

// A column's stack of kinds: position p in bits 4p..4p+3, the bottom tile in the lowest nibble,
// 0 above the top tile. Kinds 1..7 fit in a nibble and none is 0, so an equal nibble is a tile.
constexpr int kNibble = 4;
static_assert(kStar < (1 << kNibble), "every kind fits in a nibble");
static_assert(kNibble * kBoardSize <= 64, "a column's stack fits in 64 bits");
// The low `cells` nibbles of a column's stack.
constexpr uint64_t LowNibbles(int cells) { return (uint64_t{1} << (kNibble * cells)) - 1; }
constexpr TileKind NibbleAt(uint64_t stack, int p) {
  return static_cast<TileKind>((stack >> (kNibble * p)) & ((1u << kNibble) - 1));
}

// The simulated board twice over: per column a stack of kinds, and per kind a set of cells.
struct SimBoard {
  std::array<uint64_t, kBoardSize + 1> stack{};  // index 1..10
  std::array<int8_t, kBoardSize + 1> height{};   // index 1..10: tiles in the column
  std::array<Bits, kStar + 1> ofKind{};          // index 1..7

  TileKind KindAt(int32_t column, int p) const { return NibbleAt(stack[column], p); }
  Bits Occupied() const {
    Bits all = 0;
    for (int k = 1; k <= kStar; ++k) all |= ofKind[k];
    return all;
  }
  // Rebuilds the kind sets of one column from its stack.
  void RebuildKinds(int32_t column) {
    const Bits field = Bits{kColumnField} << ColumnShift(column);
    for (int k = 1; k <= kStar; ++k) ofKind[k] &= ~field;
    for (int p = 0; p < height[column]; ++p) ofKind[KindAt(column, p)] |= Bit(column, p);
  }
  // Both views agree, every stack is gapless, and nothing lies outside the board.
  bool Consistent() const;
};

SimBoard FromBoard(const ReadyBoard& ready);

}  // namespace vorlint::bitboard
