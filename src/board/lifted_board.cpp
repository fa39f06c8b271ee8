#include "board/lifted_board.h"

#include <cassert>

namespace vorlint::bitboard {

namespace {

// Bit 4p of each of the ten nibbles of a column's stack.
constexpr uint64_t kNibbleLowBits = 0x1111111111ull;
static_assert(kNibbleLowBits == LowNibbles(kBoardSize) / 15, "one low bit per nibble of a column");

// Bit 4p is set where the nibbles p of `a` and `b` are equal.
constexpr uint64_t EqualNibbles(uint64_t a, uint64_t b) {
  const uint64_t differ = a ^ b;
  return ~(differ | differ >> 1 | differ >> 2 | differ >> 3) & kNibbleLowBits;
}

}  // namespace

LiftedBoard::LiftedBoard(const SimBoard& sim) {
  for (int32_t c = 1; c <= kBoardSize; ++c) board_.stack[c] = sim.stack[c], height_[c] = sim.height[c];
  board_.ofKind = sim.ofKind;
  now_ = board_;
  for (int k = 1; k <= kStar; ++k) {
    Bits rest = sim.ofKind[k];
    const Bits alone = rest & ~Neighbours(rest);
    ForEachCell(alone, [&](int bit) { Label(Bits{1} << bit); });
    for (rest &= ~alone; rest != 0;) {
      const Bits group = Flood(Lowest(rest), rest);
      rest &= ~group;
      Label(group);
    }
  }
  board_ = now_;
  boardGroupsEnd_ = nextGroup_;
  assert(Consistent());
}

// Gives `cells`, one whole group of the current board, a new number.
void LiftedBoard::Label(Bits cells) {
  const int group = nextGroup_++;
  assert(group <= kMostGroups);
  const int size = Count(cells);
  now_.groupSize[group] = static_cast<int8_t>(size);
  if (size > largestGroup_) largestGroup_ = size;
  ForEachCell(cells, [&](int bit) { now_.label[bit + kColumnStride] = static_cast<uint8_t>(group); });
  ++now_.groups;
}

void LiftedBoard::BeginColumn(int32_t column) {
  now_ = board_;
  nextGroup_ = boardGroupsEnd_;
  column_ = column;
  liftBase_ = height_[column];
  liftedCount_ = 0;
  lifted_ = 0;
  runs_ = 0;
}

void LiftedBoard::LiftNext() {
  assert(column_ != 0 && liftBase_ > 0);
  const int p = --liftBase_;
  const TileKind kind = NibbleAt(board_.stack[column_], p);
  const Bits cell = Bit(column_, p);
  now_.stack[column_] &= LowNibbles(p);
  lifted_ = board_.stack[column_] >> (kNibble * p);
  if (liftedCount_++ > 0 && NibbleAt(lifted_, 1) == kind) {
    runOf_[p] = runOf_[p + 1];
  } else {
    runOf_[p] = static_cast<int8_t>(runs_);
    runLength_[runs_++] = 0;
  }
  ++runLength_[runOf_[p]];

  // The tile leaves its group. A tile with one neighbour in it is an end, and the rest holds
  // together; with more, the group may fall apart: the piece of its lowest neighbour keeps the
  // number, the others get new ones.
  const int group = now_.label[LabelIndex(column_, p)];
  now_.label[LabelIndex(column_, p)] = 0;
  now_.ofKind[kind] &= ~cell;
  Bits touching = Neighbours(cell) & now_.ofKind[kind];
  if (touching == 0) {
    --now_.groups;
  } else if (Count(touching) == 1) {
    --now_.groupSize[group];
  } else {
    const Bits kept = Flood(Lowest(touching), now_.ofKind[kind]);
    now_.groupSize[group] = static_cast<int8_t>(Count(kept));
    for (touching &= ~kept; touching != 0;) {
      const Bits piece = Flood(Lowest(touching), now_.ofKind[kind]);
      touching &= ~piece;
      Label(piece);
    }
  }
  assert(Consistent());
}

DropVerdict LiftedBoard::Drop(int32_t target) const {
  assert(target >= 1 && target <= kBoardSize && target != column_);
  const uint64_t below = now_.stack[target];
  const int landing = height_[target];
  assert(landing > 0 && landing + liftedCount_ <= kBoardSize);
  // The dropped tiles, and those beside them in the neighbouring columns that are of their kind.
  const uint64_t dropped = lifted_ << (kNibble * landing);
  const uint64_t droppedCells = (kNibbleLowBits & LowNibbles(liftedCount_)) << (kNibble * landing);
  const uint64_t besideLeft = EqualNibbles(dropped, now_.stack[target - 1]) & droppedCells;
  const uint64_t besideRight = EqualNibbles(dropped, now_.stack[target + 1]) & droppedCells;
  const bool onEqual = NibbleAt(below, landing - 1) == NibbleAt(lifted_, 0);
  const int16_t apart = static_cast<int16_t>(now_.groups + runs_);  // before any run joins a group
  if ((besideLeft | besideRight) == 0 && !onEqual) return {false, apart};

  // Each run of the stack starts a class of its own; a touched group joins the class of the run
  // that touches it, and a group touched by runs of two classes merges them.
  std::array<int8_t, kBoardSize> classOf{}, classSize{};
  for (int run = 0; run < runs_; ++run) classOf[run] = static_cast<int8_t>(run), classSize[run] = runLength_[run];
  const auto root = [&](int run) {
    while (classOf[run] != run) run = classOf[run];
    return run;
  };
  std::array<uint8_t, 2 * kBoardSize + 1> touchedGroup{}, touchedBy{};
  int touched = 0;
  int joins = 0;  // groups and classes that became one
  // Whether the tile at `position` of the target column, touching label `at`, completes five.
  const auto touch = [&](int position, int at) {
    const uint8_t group = now_.label[at];
    const int run = root(runOf_[liftBase_ + position - landing]);
    for (int i = 0; i < touched; ++i) {
      if (touchedGroup[i] != group) continue;
      const int other = root(touchedBy[i]);
      if (other == run) return false;
      classOf[run] = static_cast<int8_t>(other);
      classSize[other] = static_cast<int8_t>(classSize[other] + classSize[run]);
      ++joins;
      return classSize[other] >= kClearingSize;
    }
    touchedGroup[touched] = group;
    touchedBy[touched++] = static_cast<uint8_t>(run);
    classSize[run] = static_cast<int8_t>(classSize[run] + now_.groupSize[group]);
    ++joins;
    return classSize[run] >= kClearingSize;
  };
  if (onEqual && touch(landing, LabelIndex(target, landing - 1))) return {true, 0};
  for (uint64_t rest = besideLeft; rest != 0; rest &= rest - 1) {
    const int position = std::countr_zero(rest) / kNibble;
    if (touch(position, LabelIndex(target - 1, position))) return {true, 0};
  }
  for (uint64_t rest = besideRight; rest != 0; rest &= rest - 1) {
    const int position = std::countr_zero(rest) / kNibble;
    if (touch(position, LabelIndex(target + 1, position))) return {true, 0};
  }
  return {false, static_cast<int16_t>(apart - joins)};
}

// Every tile has the label of its group, the labels and the sizes match the groups found afresh,
// and the count matches the labels in use.
bool LiftedBoard::Consistent() const {
  Bits occupied = 0;
  for (int k = 1; k <= kStar; ++k) occupied |= now_.ofKind[k];
  std::array<bool, kMostGroups + 1> seen{};
  int groups = 0;
  for (int32_t c = 0; c <= kBoardSize + 1; ++c) {
    for (int p = 0; p < kColumnStride; ++p) {
      const uint8_t group = now_.label[LabelIndex(c, p)];
      const bool onBoard = c >= 1 && c <= kBoardSize && p < kBoardSize;
      const TileKind kind = onBoard ? NibbleAt(now_.stack[c], p) : kEmpty;
      if (onBoard && ((occupied & Bit(c, p)) != 0) != (kind != kEmpty)) return false;
      if ((group != 0) != (kind != kEmpty)) return false;
      if (group == 0) continue;
      if ((now_.ofKind[kind] & Bit(c, p)) == 0) return false;
      const Bits region = Flood(Bit(c, p), now_.ofKind[kind]);
      if (Count(region) != now_.groupSize[group]) return false;
      bool same = true;
      ForEachCell(region, [&](int bit) { same = same && now_.label[bit + kColumnStride] == group; });
      if (!same) return false;
      if (!seen[group]) seen[group] = true, ++groups;
    }
  }
  return groups == now_.groups;
}

}  // namespace vorlint::bitboard
