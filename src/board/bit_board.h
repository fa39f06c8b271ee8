// The board as the move search holds it: cell sets of 128 bits for finding groups, and per
// column a stack of 4-bit kinds for lifting and gravity. Inside the search only.
#pragma once

#include <array>
#include <bit>
#include <cassert>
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

// A group of this many tiles or more clears.
constexpr int kClearingSize = 5;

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

// The 4-connected regions of `set`, flooded one by one.
inline int FloodRegions(Bits set) {
  const Bits alone = set & ~Neighbours(set);
  int regions = Count(alone);
  for (set &= ~alone; set != 0; ++regions) set &= ~Flood(Lowest(set), set);
  return regions;
}

// The 4-connected regions of `set` as V - E + B: its cells, less its pairs of touching cells,
// plus its 2 x 2 blocks (Euler's formula for the grid graph of the set). Exact when no region
// encloses a cell, which takes eight cells around it: always so for the groups of a board on
// which nothing clears.
inline int EulerRegions(Bits set) {
  const Bits vertical = set & (set >> 1);                      // cells with one of the set above
  const Bits horizontal = set & (set >> kColumnStride);        // cells with one to the right
  const Bits blocks = vertical & (vertical >> kColumnStride);  // lower left cells of 2 x 2 blocks
  return Count(set) - Count(vertical) - Count(horizontal) + Count(blocks);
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
// Bit 4p of each of the ten nibbles of a column's stack.
constexpr uint64_t kNibbleLowBits = 0x1111111111ull;
static_assert(kNibbleLowBits == LowNibbles(kBoardSize) / 0xF, "one low bit per nibble of a column");
// Bit 4p is set where the nibbles p of `a` and `b` are equal.
constexpr uint64_t EqualNibbles(uint64_t a, uint64_t b) {
  const uint64_t differ = a ^ b;
  return ~(differ | differ >> 1 | differ >> 2 | differ >> 3) & kNibbleLowBits;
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
  // Rebuilds the kind sets of one column from its stack, from position `from` up.
  void RebuildKinds(int32_t column, int from) {
    std::array<uint32_t, kStar + 1> fields{};
    for (int p = from; p < height[column]; ++p) fields[KindAt(column, p)] |= 1u << p;
    const Bits rebuilt = Bits{kColumnField & ~((1u << from) - 1)} << ColumnShift(column);
    for (int k = 1; k <= kStar; ++k) {
      if (fields[k] == 0 && (ofKind[k] & rebuilt) == 0) continue;
      ofKind[k] = (ofKind[k] & ~rebuilt) | (Bits{fields[k]} << ColumnShift(column));
    }
  }
  // The same-kind groups of a board on which nothing clears (see EulerRegions).
  int Groups() const {
    int groups = 0;
    for (int k = 1; k <= kStar; ++k) groups += EulerRegions(ofKind[k]);
    assert(groups == GroupsFlooded());
    return groups;
  }
  // The same-kind groups of any board, flooded one by one: slower, for checks.
  int GroupsFlooded() const {
    int groups = 0;
    for (int k = 1; k <= kStar; ++k) groups += FloodRegions(ofKind[k]);
    return groups;
  }
  // Whether a group of five or more stands on the board.
  bool HoldsClearingGroup() const;
  // Both views agree, every stack is gapless, and nothing lies outside the board.
  bool Consistent() const;
};

// A search copies the board for every move that clears: four cache lines at most.
static_assert(sizeof(SimBoard) <= 256, "a simulated board copies in four cache lines");

SimBoard FromBoard(const ReadyBoard& ready);

// The groups of five or more that one cascade step clears.
struct Clearing {
  Bits cells = 0;
  int16_t groups = 0;
  int16_t tiles = 0;
  void Add(Bits group, int size) {
    cells |= group;
    ++groups;
    tiles = static_cast<int16_t>(tiles + size);
  }
  friend bool operator==(const Clearing&, const Clearing&) = default;
};

}  // namespace vorlint::bitboard
