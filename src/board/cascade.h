// The steps of a simulated move on the bit board: the lift and drop, the groups of five that
// form, and their removal with gravity until nothing clears. Shared by the move finder and the
// planner, so that both play the same rules.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

#include "board/bit_board.h"
#include "board/move_finder.h"

namespace vorlint::bitboard {

// Moves the tile at (column, row) and every tile on it onto `target`; returns the cells where
// the stack landed.
inline Bits LiftAndDrop(SimBoard& sim, int32_t column, int32_t row, int32_t target) {
  const int base = kBoardSize - row;  // position of the chosen tile in its column
  const int lifted = sim.height[column] - base;
  const int landing = sim.height[target];
  const uint64_t stack = sim.stack[column] >> (kNibble * base);
  sim.stack[column] &= LowNibbles(base);
  sim.stack[target] |= stack << (kNibble * landing);
  sim.height[column] = static_cast<int8_t>(base);
  sim.height[target] = static_cast<int8_t>(landing + lifted);
  Bits dropped = 0;
  for (int i = 0; i < lifted; ++i) {
    sim.ofKind[NibbleAt(stack, i)] ^= Bit(column, base + i) | Bit(target, landing + i);
    dropped |= Bit(target, landing + i);
  }
  assert(sim.Consistent());
  return dropped;
}

// The groups of five or more that hold at least one cell of `changed`. Every group that does
// not was already there, smaller than five, before the cells of `changed` moved.
inline Clearing FindClearing(const SimBoard& sim, Bits changed) {
  Clearing clearing;
  for (int k = 1; k <= kStar; ++k) {
    const Bits ofKind = sim.ofKind[k];
    Bits seeds = ofKind & changed;
    if (seeds == 0 || Count(ofKind) < kClearingSize) continue;
    // The groups of all the seeds together: most often fewer than five tiles between them.
    const Bits reached = Flood(seeds, ofKind);
    if (Count(reached) < kClearingSize) continue;
    while (seeds != 0) {
      const Bits group = Flood(Lowest(seeds), reached);
      seeds &= ~group;
      const int size = Count(group);
      if (size >= kClearingSize) clearing.Add(group, size);
    }
  }
  return clearing;
}

// Removes the clearing cells column by column, each from the bottom up, letting the tiles above
// fall; records the last kind removed and whether a removal happened at the special cell.
// Returns the cells whose tiles moved.
inline Bits RemoveWithGravity(SimBoard& sim, Bits cleared, BoardCell specialCell, MoveOutcome& outcome) {
  Bits moved = 0;
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    const uint32_t field = ColumnOf(cleared, c);
    if (field == 0) continue;
    outcome.lastKind = sim.KindAt(c, std::bit_width(field) - 1);
    if (c == specialCell.column) {
      // Each removal lets the cleared tiles above it fall one row before they go in turn.
      int removedBelow = 0;
      for (uint32_t rest = field; rest != 0; rest &= rest - 1, ++removedBelow) {
        if (std::countr_zero(rest) - removedBelow == kBoardSize - specialCell.row) outcome.specialHit = true;
      }
    }
    for (uint32_t rest = field; rest != 0;) {
      const int p = std::bit_width(rest) - 1;  // topmost first keeps the lower positions valid
      rest &= ~(1u << p);
      sim.stack[c] = (sim.stack[c] & LowNibbles(p)) | ((sim.stack[c] >> kNibble) & ~LowNibbles(p));
    }
    sim.height[c] = static_cast<int8_t>(sim.height[c] - std::popcount(field));
    const int lowest = std::countr_zero(field);  // the tiles below it stay
    sim.RebuildKinds(c, lowest);
    const uint32_t fell = ((1u << sim.height[c]) - 1) & ~((1u << lowest) - 1);
    moved |= Bits{fell} << ColumnShift(c);
  }
  assert(sim.Consistent());
  return moved;
}

// Clears `clearing` and what follows until nothing clears. Leaves groupsLeft to the caller.
inline MoveOutcome Cascade(SimBoard& sim, Clearing clearing, BoardCell specialCell) {
  MoveOutcome outcome;
  while (clearing.groups > 0) {
    outcome.cleared = static_cast<int16_t>(outcome.cleared + clearing.tiles);
    if (clearing.groups > 1) outcome.comboSize = clearing.tiles;
    ++outcome.chainSteps;
    // Every group of five from now on holds a tile that fell.
    clearing = FindClearing(sim, RemoveWithGravity(sim, clearing.cells, specialCell, outcome));
  }
  return outcome;
}

}  // namespace vorlint::bitboard
