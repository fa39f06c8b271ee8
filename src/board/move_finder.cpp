#include "board/move_finder.h"

#include <bit>
#include <cassert>
#include <climits>

namespace vorlint {

namespace {

// A board as bits: cell (c, r) is bit 11 (c - 1) + (10 - r), so each column is a 10-bit field
// with its bottom row in the lowest bit, followed by one guard bit that no set ever holds. A
// shift by 1 moves a cell up or down its column, a shift by 11 to the next column; a cell pushed
// off its column lands on a guard bit or off the board, which the AND with a set drops.
__extension__ typedef unsigned __int128 Bits;
constexpr int kColumnStride = 11;
constexpr uint32_t kColumnField = (1u << kBoardSize) - 1;
static_assert(kColumnStride * kBoardSize <= 128, "ten columns with their guard bits fit in 128 bits");

constexpr int ColumnShift(int32_t column) { return kColumnStride * (column - 1); }
// Position p counts from the bottom of a column: p = 10 - row.
constexpr Bits Bit(int32_t column, int p) { return Bits{1} << (ColumnShift(column) + p); }
constexpr uint32_t ColumnOf(Bits set, int32_t column) {
  return static_cast<uint32_t>(set >> ColumnShift(column)) & kColumnField;
}

int Count(Bits set) {
  return std::popcount(static_cast<uint64_t>(set)) + std::popcount(static_cast<uint64_t>(set >> 64));
}
Bits Lowest(Bits set) { return set & (~set + 1); }
Bits Neighbours(Bits set) { return (set << 1) | (set >> 1) | (set << kColumnStride) | (set >> kColumnStride); }

// The 4-connected region of `within` that holds `seed`.
Bits Flood(Bits seed, Bits within) {
  Bits region = seed;
  for (;;) {
    const Bits grown = (region | Neighbours(region)) & within;
    if (grown == region) return region;
    region = grown;
  }
}

// The low `cells` nibbles of a column's stack.
constexpr uint64_t LowNibbles(int cells) { return (uint64_t{1} << (4 * cells)) - 1; }

// The simulated board twice over: per column a stack of 4-bit kinds (bottom tile in the lowest
// nibble) for lifting and gravity, and per kind a set of cells for finding groups.
struct SimBoard {
  std::array<uint64_t, kBoardSize + 1> stack{};  // index 1..10
  std::array<int8_t, kBoardSize + 1> height{};
  std::array<Bits, kStar + 1> ofKind{};  // index 1..7

  TileKind KindAt(int32_t column, int p) const { return static_cast<TileKind>((stack[column] >> (4 * p)) & 15); }
  Bits Occupied() const {
    Bits all = 0;
    for (int k = 1; k <= kStar; ++k) all |= ofKind[k];
    return all;
  }
  void RebuildKinds(int32_t column) {
    const Bits field = Bits{kColumnField} << ColumnShift(column);
    for (int k = 1; k <= kStar; ++k) ofKind[k] &= ~field;
    for (int p = 0; p < height[column]; ++p) ofKind[KindAt(column, p)] |= Bit(column, p);
  }
};

// Both views agree, every stack is gapless, and nothing lies outside the board.
[[maybe_unused]] bool Consistent(const SimBoard& sim) {
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    if (sim.height[c] < 0 || sim.height[c] > kBoardSize) return false;
    if ((sim.stack[c] & ~LowNibbles(sim.height[c])) != 0) return false;
    for (int p = 0; p < kBoardSize; ++p) {
      const TileKind kind = sim.KindAt(c, p);
      if ((p < sim.height[c]) != (kind != kEmpty)) return false;
      for (int k = 1; k <= kStar; ++k) {
        if (((sim.ofKind[k] & Bit(c, p)) != 0) != (kind == k)) return false;
      }
    }
  }
  return true;
}

SimBoard FromBoard(const ReadyBoard& ready) {
  SimBoard sim;
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    if (ready.topRow[c] == 0) continue;
    sim.height[c] = static_cast<int8_t>(kBoardSize + 1 - ready.topRow[c]);
    for (int p = 0; p < sim.height[c]; ++p) {
      const TileKind kind = ready.board.At(c, kBoardSize - p);
      sim.stack[c] |= static_cast<uint64_t>(kind) << (4 * p);
      sim.ofKind[kind] |= Bit(c, p);
    }
  }
  assert(Consistent(sim));
  return sim;
}

// Moves the tile at (column, row) and every tile on it onto `target`; returns the cells where
// the stack landed.
Bits LiftAndDrop(SimBoard& sim, int32_t column, int32_t row, int32_t target) {
  const int base = kBoardSize - row;  // position of the chosen tile in its column
  const int lifted = sim.height[column] - base;
  const int landing = sim.height[target];
  const uint64_t stack = sim.stack[column] >> (4 * base);
  sim.stack[column] &= LowNibbles(base);
  sim.stack[target] |= stack << (4 * landing);
  sim.height[column] = static_cast<int8_t>(base);
  sim.height[target] = static_cast<int8_t>(landing + lifted);
  Bits dropped = 0;
  for (int i = 0; i < lifted; ++i) {
    const auto kind = static_cast<TileKind>((stack >> (4 * i)) & 15);
    sim.ofKind[kind] ^= Bit(column, base + i) | Bit(target, landing + i);
    dropped |= Bit(target, landing + i);
  }
  assert(Consistent(sim));
  return dropped;
}

struct Clearing {
  Bits cells = 0;
  int groups = 0;
  int tiles = 0;
};

// The groups of five or more that hold at least one cell of `changed`. Every group that does
// not was already there, smaller than five, before the cells of `changed` moved.
Clearing FindClearing(const SimBoard& sim, Bits changed) {
  Clearing clearing;
  for (int k = 1; k <= kStar; ++k) {
    const Bits ofKind = sim.ofKind[k];
    if (Count(ofKind) < 5) continue;
    for (Bits seeds = ofKind & changed; seeds != 0;) {
      const Bits group = Flood(Lowest(seeds), ofKind);
      seeds &= ~group;
      const int size = Count(group);
      if (size < 5) continue;
      clearing.cells |= group;
      ++clearing.groups;
      clearing.tiles += size;
    }
  }
  return clearing;
}

// Removes the clearing cells column by column, each from the bottom up, letting the tiles above
// fall; records the last kind removed and whether a removal happened at the special cell.
// Returns the cells whose tiles moved.
Bits RemoveWithGravity(SimBoard& sim, Bits cleared, BoardCell specialCell, MoveOutcome& outcome) {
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
      sim.stack[c] = (sim.stack[c] & LowNibbles(p)) | ((sim.stack[c] >> 4) & ~LowNibbles(p));
    }
    sim.height[c] = static_cast<int8_t>(sim.height[c] - std::popcount(field));
    sim.RebuildKinds(c);
    const uint32_t fell = ((1u << sim.height[c]) - 1) & ~((1u << std::countr_zero(field)) - 1);
    moved |= Bits{fell} << ColumnShift(c);
  }
  assert(Consistent(sim));
  return moved;
}

// Clears until nothing clears; `changed` holds the cells that moved since the board last had
// no group of five. Leaves groupsLeft to the caller.
MoveOutcome Cascade(SimBoard& sim, Bits changed, BoardCell specialCell) {
  MoveOutcome outcome;
  for (;;) {
    const Clearing clearing = FindClearing(sim, changed);
    if (clearing.groups == 0) return outcome;
    outcome.cleared = static_cast<int16_t>(outcome.cleared + clearing.tiles);
    if (clearing.groups > 1) outcome.comboSize = static_cast<int16_t>(clearing.tiles);
    ++outcome.chainSteps;
    changed = RemoveWithGravity(sim, clearing.cells, specialCell, outcome);
  }
}

// Same-kind regions of any size; counting stops at `limit`, which is enough to know that a
// board does not leave fewer groups than that.
int CountGroups(const SimBoard& sim, int limit) {
  int groups = 0;
  for (int k = 1; k <= kStar; ++k) {
    Bits rest = sim.ofKind[k];
    const Bits alone = rest & ~Neighbours(rest);
    groups += Count(alone);
    for (rest &= ~alone; rest != 0; ++groups) rest &= ~Flood(Lowest(rest), rest);
    if (groups >= limit) return groups;
  }
  return groups;
}

// Whether the board holds a group of five already: a capture can catch one before the game
// clears it. A cascade then has to start from every cell, not only from the dropped stack.
bool HoldsClearingGroup(const SimBoard& sim) { return FindClearing(sim, sim.Occupied()).groups > 0; }

}  // namespace

MoveOutcome SimulateMove(const ReadyBoard& board, int32_t column, int32_t row, int32_t target) {
  const SimBoard base = FromBoard(board);
  SimBoard sim = base;
  const Bits dropped = LiftAndDrop(sim, column, row, target);
  MoveOutcome outcome = Cascade(sim, HoldsClearingGroup(base) ? sim.Occupied() : dropped, board.specialCell);
  outcome.groupsLeft = static_cast<int16_t>(CountGroups(sim, INT_MAX));
  return outcome;
}

BestMove FindBestMove(const ReadyBoard& board) {
  BestMove best;
  const SimBoard base = FromBoard(board);
  const bool baseClears = HoldsClearingGroup(base);
  for (int32_t r = 1; r <= kBoardSize; ++r) {
    for (int32_t c = 1; c <= kBoardSize; ++c) {
      if (board.board.At(c, r) <= kEmpty) continue;
      const int32_t lifted = r - board.topRow[c] + 1;
      for (int32_t t = 1; t <= kBoardSize; ++t) {
        if (t == c || board.topRow[t] - lifted <= 0) continue;
        SimBoard sim = base;
        const Bits dropped = LiftAndDrop(sim, c, r, t);
        MoveOutcome outcome = Cascade(sim, baseClears ? sim.Occupied() : dropped, board.specialCell);
        if (outcome.cleared > best.outcome.cleared) {
          outcome.groupsLeft = static_cast<int16_t>(CountGroups(sim, INT_MAX));
        } else if (best.outcome.cleared == 0) {
          const int groups = CountGroups(sim, best.outcome.groupsLeft);
          if (groups >= best.outcome.groupsLeft) continue;
          outcome.groupsLeft = static_cast<int16_t>(groups);
        } else {
          continue;
        }
        best = BestMove{c, r, t, board.topRow[t] - 1, outcome};
      }
    }
  }
  return best;
}

}  // namespace vorlint
