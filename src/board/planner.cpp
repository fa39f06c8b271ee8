#include "board/planner.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>

#include "board/bit_board.h"
#include "board/cascade.h"
#include "board/legal_moves.h"

namespace vorlint {

namespace {

using namespace bitboard;

using Heights = std::array<int8_t, kBoardSize + 1>;

constexpr int kMaxMoves = kBoardSize * kBoardSize * (kBoardSize - 1);
constexpr BoardCell kNoSpecial{-1, 0};
// A move after which the warned row overflows a column ranks below every other.
constexpr float kOverflow = -1.0e9f;
static_assert(kPlanBeam * kPlanRowSamples <= 64, "the boards searched per decision stay few");

// What a move's clears are worth: its tiles, and its tiles counted once per earlier step.
struct Clears {
  int32_t tiles = 0;
  int32_t chainTiles = 0;
};

// Plays `clearing` and what follows until nothing clears.
Clears PlayCascade(SimBoard& sim, Clearing clearing) {
  Clears clears;
  MoveOutcome unused;
  for (int32_t step = 0; clearing.groups > 0; ++step) {
    clears.tiles += clearing.tiles;
    clears.chainTiles += clearing.tiles * step;
    clearing = FindClearing(sim, RemoveWithGravity(sim, clearing.cells, kNoSpecial, unused));
  }
  return clears;
}

// The board after a move with its cascade, and what the clears were worth.
Clears PlayMove(SimBoard& sim, int32_t column, int32_t row, int32_t target, const Clearing& first) {
  LiftAndDrop(sim, column, row, target);
  return PlayCascade(sim, first);
}

// The same with the cascade started from every cell, as a board caught with a group of five on
// it needs.
Clears PlayMoveInFull(SimBoard& sim, int32_t column, int32_t row, int32_t target) {
  LiftAndDrop(sim, column, row, target);
  return PlayCascade(sim, FindClearing(sim, sim.Occupied()));
}

float ValueOfBoard(const PlanWeights& w, const SimBoard& sim) {
  return BoardValue(w, FeaturesOf(w, sim.height, sim.Groups()));
}

// What a move's clears and the board they leave are worth.
float ValueOfPlay(const PlanWeights& w, const Clears& clears, const SimBoard& after) {
  return ClearValue(w, clears.tiles, clears.chainTiles) + ValueOfBoard(w, after);
}

// The features after a move of `lifted` tiles from `column` onto `target` of `base` (whose own
// are `before`) that clears nothing and leaves `groups` groups: only the two columns change.
PlanFeatures AfterQuietMove(const PlanWeights& w, PlanFeatures before, const SimBoard& base, int32_t column,
                            int32_t target, int lifted, int32_t groups) {
  PlanFeatures f = before;
  f.groups = groups;
  f.excessSquares += ExcessSquare(w, base.height[column] - lifted) - ExcessSquare(w, base.height[column]) +
                     ExcessSquare(w, base.height[target] + lifted) - ExcessSquare(w, base.height[target]);
  f.fullColumns += (base.height[target] + lifted >= kBoardSize ? 1 : 0) - (base.height[target] >= kBoardSize ? 1 : 0) -
                   (base.height[column] >= kBoardSize ? 1 : 0);
  return f;
}

// The best that one more move makes of `base`: its clears and the board it leaves. A board
// without a legal move is worth what it stands for.
float BestAnswer(const PlanWeights& w, const SimBoard& base) {
  const PlanFeatures before = FeaturesOf(w, base.height, 0);
  float best = -std::numeric_limits<float>::infinity();
  ForEachMove(base, [&](int32_t c, int32_t r, int32_t t, int n, const DropVerdict& verdict) {
    float value;
    if (!verdict.Clears()) {
      value = BoardValue(w, AfterQuietMove(w, before, base, c, t, n, verdict.groups));
    } else {
      SimBoard sim = base;
      value = ValueOfPlay(w, PlayMove(sim, c, r, t, verdict.clearing), sim);
    }
    best = std::max(best, value);
  });
  return best == -std::numeric_limits<float>::infinity() ? ValueOfBoard(w, base) : best;
}

// A first move and what it was found worth.
struct Candidate {
  int32_t column = 0, row = 0, target = 0;
  float shallow = 0;  // its clears and the board it leaves
  float value = 0;    // after looking further
  bool overflows = false;
};

// SplitMix64: the rows sampled for one board are the same on every platform.
uint64_t Mix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

using Row = std::array<TileKind, kBoardSize + 1>;  // index 1..10

// Rows that may rise, drawn kind by kind in the proportions the board shows (each kind counted
// once more, so that none is ruled out), from a source seeded by the board itself.
std::array<Row, kPlanRowSamples> SampleRows(const SimBoard& sim) {
  uint64_t state = 0x5EED;
  std::array<int32_t, kStar + 1> weight{};
  int32_t total = 0;
  for (int k = 1; k <= kStar; ++k) {
    weight[k] = Count(sim.ofKind[k]) + 1;
    total += weight[k];
  }
  for (int32_t c = 1; c <= kBoardSize; ++c) state = state * 0x100000001B3ull ^ sim.stack[c];
  std::array<Row, kPlanRowSamples> rows{};
  for (Row& row : rows) {
    for (int32_t c = 1; c <= kBoardSize; ++c) {
      int32_t pick = static_cast<int32_t>(Mix(state) % static_cast<uint64_t>(total));
      TileKind kind = 1;
      while (pick >= weight[kind]) pick -= weight[kind++];
      row[c] = kind;
    }
  }
  return rows;
}

// Raises every column by one with `row` under it and plays the clears it sets off. No column
// may be full.
Clears Rise(SimBoard& sim, const Row& row) {
  for (int k = 1; k <= kStar; ++k) sim.ofKind[k] <<= 1;
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    assert(sim.height[c] < kBoardSize);
    sim.stack[c] = (sim.stack[c] << kNibble) | static_cast<uint64_t>(row[c]);
    ++sim.height[c];
    sim.ofKind[row[c]] |= Bit(c, 0);
  }
  assert(sim.Consistent());
  return PlayCascade(sim, FindClearing(sim, sim.Occupied()));
}

bool AnyFull(const Heights& heights) {
  for (int32_t c = 1; c <= kBoardSize; ++c)
    if (heights[c] >= kBoardSize) return true;
  return false;
}

}  // namespace

BestMove FindPlannedMove(const ReadyBoard& board, const RowOutlook& outlook, const PlanWeights& w) {
  const bool rowWarning = outlook.warned;
  const SimBoard base = FromBoard(board);

  // Every first move, valued by its clears and the board it leaves. Without a verdict (a board
  // caught with a group of five on it), every cascade starts from every cell.
  std::array<Candidate, kMaxMoves> moves;
  int count = 0;
  const PlanFeatures before = FeaturesOf(w, base.height, 0);
  const auto consider = [&](int32_t c, int32_t r, int32_t t, int n, const DropVerdict* verdict) {
    Candidate& m = moves[count++];
    m = Candidate{c, r, t, 0, 0, false};
    if (verdict != nullptr && !verdict->Clears()) {
      const PlanFeatures f = AfterQuietMove(w, before, base, c, t, n, verdict->groups);
      m.shallow = BoardValue(w, f);
      m.overflows = rowWarning && f.fullColumns > 0;
    } else {
      SimBoard sim = base;
      const Clears clears = verdict == nullptr ? PlayMoveInFull(sim, c, r, t) : PlayMove(sim, c, r, t, verdict->clearing);
      m.shallow = ValueOfPlay(w, clears, sim);
      m.overflows = rowWarning && AnyFull(sim.height);
    }
  };
  if (base.HoldsClearingGroup())
    ForEachLegalMove(base, [&](int32_t c, int32_t r, int32_t t, int n) { consider(c, r, t, n, nullptr); });
  else
    ForEachMove(base, [&](int32_t c, int32_t r, int32_t t, int n, const DropVerdict& v) { consider(c, r, t, n, &v); });
  if (count == 0) return FindBestMove(board);  // no legal move: the finder says so its own way

  // The most promising first moves are played on: through the warned row, then the best answer.
  const auto ranksAbove = [](const Candidate& a, const Candidate& b) {
    if (a.overflows != b.overflows) return !a.overflows;
    return a.shallow > b.shallow;
  };
  const int beam = std::min(count, kPlanBeam);
  std::partial_sort(moves.begin(), moves.begin() + beam, moves.begin() + count, ranksAbove);
  std::array<Row, kPlanRowSamples> rows{};
  if (rowWarning) rows = SampleRows(base);
  int chosen = 0;
  for (int i = 0; i < beam; ++i) {
    Candidate& m = moves[i];
    if (m.overflows) {
      m.value = kOverflow + m.shallow;
    } else {
      SimBoard after = base;
      const Clears clears = PlayMoveInFull(after, m.column, m.row, m.target);
      float future = 0;
      if (rowWarning) {
        for (const Row& row : rows) {
          SimBoard risen = after;
          const Clears free = Rise(risen, row);
          future += ClearValue(w, free.tiles, free.chainTiles) + BestAnswer(w, risen);
        }
        future /= kPlanRowSamples;
      } else {
        future = BestAnswer(w, after);
      }
      m.value = ClearValue(w, clears.tiles, clears.chainTiles) + (1 - w.lookAhead) * ValueOfBoard(w, after) +
                w.lookAhead * future;
    }
    if (i == 0 || m.value > moves[chosen].value) chosen = i;
  }
  const Candidate& best = moves[chosen];
  return BestMove{best.column, best.row, best.target, board.topRow[best.target] - 1,
                  SimulateMove(board, best.column, best.row, best.target)};
}

}  // namespace vorlint
