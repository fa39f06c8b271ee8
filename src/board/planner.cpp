#include "board/planner.h"

#include <algorithm>
#include <cassert>
#include <cmath>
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
// A move after which a row overflows a column ranks below every other.
constexpr float kOverflow = -1.0e9f;
// The rows the search lets rise between two moves, at most.
constexpr int kMaxRowsBetween = 2;
static_assert(kPlanBeam[0] * kPlanRowSamples * (1 + kPlanBeam[1]) <= 512, "the boards searched per decision stay few");
static_assert(kPlanBeam[kPlanDepth - 1] == 0, "the last move is answered by every move");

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

// The same with the cascade started from the dropped stack, or from every cell, as a board caught
// with a group of five on it needs.
Clears PlayMove(SimBoard& sim, int32_t column, int32_t row, int32_t target, bool fromEveryCell) {
  const Bits dropped = LiftAndDrop(sim, column, row, target);
  return PlayCascade(sim, FindClearing(sim, fromEveryCell ? sim.Occupied() : dropped));
}

int TallestColumn(const Heights& heights) {
  int tallest = 0;
  for (int32_t c = 1; c <= kBoardSize; ++c) tallest = std::max<int>(tallest, heights[c]);
  return tallest;
}

// The three tallest columns of a board, tallest first: the tallest column after a move that
// changes only two columns is among them or one of the two.
class TallestThree {
 public:
  explicit TallestThree(const Heights& heights) {
    for (int32_t c = 1; c <= kBoardSize; ++c) {
      for (int i = 0; i < 3; ++i) {
        if (heights[c] <= height_[i]) continue;
        for (int j = 2; j > i; --j) height_[j] = height_[j - 1], column_[j] = column_[j - 1];
        height_[i] = heights[c];
        column_[i] = c;
        break;
      }
    }
  }
  // The tallest column but `a` and `b`.
  int Besides(int32_t a, int32_t b) const {
    for (int i = 0; i < 3; ++i)
      if (column_[i] != a && column_[i] != b) return height_[i];
    return 0;
  }

 private:
  std::array<int, 3> height_{};
  std::array<int32_t, 3> column_{};
};

// A move and what it was found worth. Left unset when made: a search makes hundreds at a time.
struct Candidate {
  int32_t column, row, target;
  float quick;  // its clears and the board it leaves
  float value;  // after looking further
};

// SplitMix64: the rows sampled for one board are the same on every platform.
uint64_t Mix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

using Row = std::array<TileKind, kBoardSize + 1>;  // index 1..10
using Rows = std::array<Row, kMaxRowsBetween>;      // the rows that rise between two moves, first first

// How many rows rise after each of the player's moves in the search (index 1..kPlanDepth): after
// the first when the light is lit or the pace says so, then one every movesPerRow moves.
std::array<int, kPlanDepth + 1> RowsAfterMoves(const RowOutlook& outlook) {
  std::array<int, kPlanDepth + 1> after{};
  if (!outlook.warned && outlook.movesToRow <= 0) return after;  // none foreseen
  const float first = outlook.warned ? 1.0f : std::ceil(outlook.movesToRow);
  int before = 0;
  for (int move = 1; move <= kPlanDepth; ++move) {
    int risen = 0;
    if (static_cast<float>(move) >= first) {
      risen = 1;
      if (outlook.movesPerRow > 0)
        risen += static_cast<int>(std::floor((static_cast<float>(move) - first) / outlook.movesPerRow));
    }
    after[static_cast<size_t>(move)] = std::min(kMaxRowsBetween, risen - before);
    before = risen;
  }
  return after;
}

// Rows that may rise, drawn kind by kind in the proportions the board shows (each kind counted
// once more, so that none is ruled out), from a source seeded by the board itself.
class RowDraws {
 public:
  explicit RowDraws(const SimBoard& sim) {
    int32_t total = 0;
    for (int k = 1; k <= kStar; ++k) {
      weight_[k] = Count(sim.ofKind[k]) + 1;
      total += weight_[k];
    }
    total_ = total;
    for (int32_t c = 1; c <= kBoardSize; ++c) state_ = state_ * 0x100000001B3ull ^ sim.stack[c];
  }
  Rows Next() {
    Rows rows{};
    for (Row& row : rows) {
      for (int32_t c = 1; c <= kBoardSize; ++c) {
        int32_t pick = static_cast<int32_t>(Mix(state_) % static_cast<uint64_t>(total_));
        TileKind kind = 1;
        while (pick >= weight_[kind]) pick -= weight_[kind++];
        row[c] = kind;
      }
    }
    return rows;
  }

 private:
  uint64_t state_ = 0x5EED;
  std::array<int32_t, kStar + 1> weight_{};
  int32_t total_ = 0;
};

// Raises every column by one with `row` under it. No column may be full.
void RaiseRow(SimBoard& sim, const Row& row) {
  for (int k = 1; k <= kStar; ++k) sim.ofKind[k] <<= 1;
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    assert(sim.height[c] < kBoardSize);
    sim.stack[c] = (sim.stack[c] << kNibble) | static_cast<uint64_t>(row[c]);
    ++sim.height[c];
    sim.ofKind[row[c]] |= Bit(c, 0);
  }
  assert(sim.Consistent());
}

// The values of the moves of one board that clear nothing, made quickly: such a move changes only
// the board's groups and two columns, so the value of lifting n tiles off each column and of
// dropping n onto each is worked out once.
class QuietMoves {
 public:
  QuietMoves(const PlanEvaluation& eval, const SimBoard& base) : perGroup_(eval.w.perGroup) {
    const PlanFeatures before = eval.FeaturesOf(base.height, 0);
    base_ = eval.BoardValue(before);
    const auto columnValue = [&](int height) {
      return eval.w.perExcessSquare * eval.ExcessSquare(height) + (height >= kBoardSize ? eval.w.perFullColumn : 0);
    };
    for (int32_t c = 1; c <= kBoardSize; ++c) {
      const int height = base.height[c];
      for (int n = 1; n <= kBoardSize - 1; ++n) {
        lift_[c][n] = n <= height ? columnValue(height - n) - columnValue(height) : 0;
        drop_[c][n] = height + n <= kBoardSize ? columnValue(height + n) - columnValue(height) : 0;
      }
    }
  }
  // Lifting `lifted` tiles from `column` onto `target`, leaving `groups` groups.
  float Value(int32_t column, int32_t target, int lifted, int32_t groups) const {
    return base_ + perGroup_ * static_cast<float>(groups) + lift_[column][lifted] + drop_[target][lifted];
  }

 private:
  float perGroup_;
  float base_;
  std::array<std::array<float, kBoardSize>, kBoardSize + 1> lift_{}, drop_{};  // [column][tiles]
};

// One decision's search: the evaluation, the rows foreseen and their draws.
class PlanSearch {
 public:
  PlanSearch(const SimBoard& base, const RowOutlook& outlook, const PlanWeights& weights)
      : eval_(weights, Count(base.Occupied())), rowsAfter_(RowsAfterMoves(outlook)), root_(&base),
        rootCaught_(base.HoldsClearingGroup()) {
    RowDraws draws(base);
    for (int move = 1; move <= kPlanDepth; ++move) {
      if (rowsAfter_[static_cast<size_t>(move)] == 0) continue;
      for (int s = 0; s < Samples(move); ++s) rows_[static_cast<size_t>(move)][static_cast<size_t>(s)] = draws.Next();
    }
  }

  // Every legal move of `base` as the `move`th of a line (1: the move to choose), with the value
  // of its clears and the board it leaves; those after which a row overflows rank below the
  // rest. A board that holds a group of five (caught mid-clear) has each cascade start from
  // every cell.
  int Candidates(const SimBoard& base, int move, std::array<Candidate, kMaxMoves>& out) const {
    int count = 0;
    // Rows that rise after the move overflow a column taller than this.
    const int room = kBoardSize - rowsAfter_[static_cast<size_t>(move)];
    const TallestThree tallest(base.height);
    const QuietMoves quiet(eval_, base);
    const auto consider = [&](int32_t c, int32_t r, int32_t t, int n, const DropVerdict* verdict) {
      Candidate& m = out[static_cast<size_t>(count++)];
      m = Candidate{c, r, t, 0, 0};
      bool overflows;
      if (verdict != nullptr && !verdict->Clears()) {
        m.quick = quiet.Value(c, t, n, verdict->groups);
        overflows = room < kBoardSize && (base.height[t] + n > room || tallest.Besides(c, t) > room);
      } else {
        SimBoard sim = base;
        const Clears clears = verdict == nullptr ? PlayMove(sim, c, r, t, true) : PlayMove(sim, c, r, t, verdict->clearing);
        m.quick = ValueOfPlay(clears, sim);
        overflows = TallestColumn(sim.height) > room;
      }
      if (overflows) m.quick += kOverflow;
    };
    if (&base == root_ && rootCaught_)
      ForEachLegalMove(base, [&](int32_t c, int32_t r, int32_t t, int n) { consider(c, r, t, n, nullptr); });
    else
      ForEachMove(base, [&](int32_t c, int32_t r, int32_t t, int n, const DropVerdict& v) { consider(c, r, t, n, &v); });
    return count;
  }

  // The most promising of `count` candidates, best first, once the boards of the first `ready`
  // of them are valued for the chains they hold ready too: `chosen` of them.
  int Choose(const SimBoard& base, std::array<Candidate, kMaxMoves>& moves, int count, int ready, int chosen) const {
    const bool caught = &base == root_ && rootCaught_;
    const auto better = [](const Candidate& a, const Candidate& b) { return a.quick > b.quick; };
    ready = std::min(count, ready);
    std::partial_sort(moves.begin(), moves.begin() + ready, moves.begin() + count, better);
    if (eval_.CountsReadyChains()) {
      for (int i = 0; i < ready; ++i) {
        Candidate& m = moves[static_cast<size_t>(i)];
        if (m.quick < kOverflow / 2) continue;
        SimBoard after = base;
        PlayMove(after, m.column, m.row, m.target, caught);
        m.quick += ReadyValue(after);
      }
      std::sort(moves.begin(), moves.begin() + ready, better);
    }
    return std::min(ready, chosen);
  }

  // The value of the `move`th move of a line, `m`, of `base`: its clears, the board it leaves and
  // the best the moves after it make of that, through the rows that rise between.
  float LookFurther(const SimBoard& base, int move, const Candidate& m) const {
    if (m.quick < kOverflow / 2 || move == kPlanDepth) return m.quick;
    SimBoard after = base;
    const Clears clears = PlayMove(after, m.column, m.row, m.target, move == 1 && rootCaught_);
    const float lookAhead = eval_.w.lookAhead;
    return eval_.ClearValue(clears.tiles, clears.chainTiles) +
           (1 - lookAhead) * (ValueOfBoard(after) + ReadyValue(after)) + lookAhead * Future(after, move);
  }


 private:
  static int Samples(int move) { return move == 1 ? kPlanRowSamples : 1; }

  // The chain `sim` holds ready: the best that clearing one of its groups of four would set off.
  float ReadyValue(const SimBoard& sim) const {
    if (!eval_.CountsReadyChains()) return 0;
    float best = 0;
    for (int k = 1; k <= kStar; ++k) {
      const Bits ofKind = sim.ofKind[k];
      if (Count(ofKind) < kClearingSize - 1) continue;
      for (Bits rest = ofKind & Neighbours(ofKind); rest != 0;) {
        const Bits group = Flood(Lowest(rest), ofKind);
        rest &= ~group;
        if (Count(group) != kClearingSize - 1) continue;
        SimBoard cleared = sim;
        MoveOutcome unused;
        const Clearing next = FindClearing(cleared, RemoveWithGravity(cleared, group, kNoSpecial, unused));
        if (next.groups == 0) continue;
        // Each of its steps one after the group's own.
        const Clears set = PlayCascade(cleared, next);
        best = std::max(best, eval_.ReadyValue(set.tiles, set.chainTiles + set.tiles));
      }
    }
    return best;
  }

  // The best that the moves after the `move`th make of the board it left, `after`, through the
  // rows that rise before the next: the mean over their draws.
  float Future(const SimBoard& after, int move) const {
    const int rows = rowsAfter_[static_cast<size_t>(move)];
    if (rows == 0) return Best(after, move + 1);
    float sum = 0;
    for (int s = 0; s < Samples(move); ++s) {
      SimBoard risen = after;
      const Rows& drawn = rows_[static_cast<size_t>(move)][static_cast<size_t>(s)];
      for (int i = 0; i < rows; ++i) RaiseRow(risen, drawn[static_cast<size_t>(i)]);
      const Clears free = PlayCascade(risen, FindClearing(risen, risen.Occupied()));
      sum += eval_.ClearValue(free.tiles, free.chainTiles) + Best(risen, move + 1);
    }
    return sum / static_cast<float>(Samples(move));
  }

  // The best `move`th move of `base` (2..kPlanDepth) with what follows it; a board without a legal
  // move is worth what it stands for.
  float Best(const SimBoard& base, int move) const {
    std::array<Candidate, kMaxMoves> moves;
    const int count = Candidates(base, move, moves);
    if (count == 0) return ValueOfBoard(base);
    const int beam = kPlanBeam[static_cast<size_t>(move - 1)];
    // The last move: the best of them; the chains held ready change only which of the few best.
    if (beam == 0) {
      Choose(base, moves, count, kPlanReadyLast, 1);
      return moves[0].quick;
    }
    const int played = Choose(base, moves, count, 2 * beam, beam);
    float best = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < played; ++i) best = std::max(best, LookFurther(base, move, moves[static_cast<size_t>(i)]));
    return best;
  }

  float ValueOfBoard(const SimBoard& sim) const { return eval_.BoardValue(eval_.FeaturesOf(sim.height, sim.Groups())); }

  // What a move's clears and the board they leave are worth.
  float ValueOfPlay(const Clears& clears, const SimBoard& after) const {
    return eval_.ClearValue(clears.tiles, clears.chainTiles) + ValueOfBoard(after);
  }

  PlanEvaluation eval_;
  std::array<int, kPlanDepth + 1> rowsAfter_;
  // The board to move on, and whether it was caught with a group of five on it: every board after
  // a move has played its clears out.
  const SimBoard* root_;
  bool rootCaught_;
  std::array<std::array<Rows, kPlanRowSamples>, kPlanDepth + 1> rows_{};
};

}  // namespace

BestMove FindPlannedMove(const ReadyBoard& board, const RowOutlook& outlook, const PlanWeights& w) {
  const SimBoard base = FromBoard(board);
  const PlanSearch search(base, outlook, w);
  std::array<Candidate, kMaxMoves> moves;
  const int count = search.Candidates(base, 1, moves);
  if (count == 0) return FindBestMove(board);  // no legal move: the finder says so its own way

  // The most promising moves are played on; the rest keep what they were found worth at once.
  const int beam = search.Choose(base, moves, count, 2 * kPlanBeam[0], kPlanBeam[0]);
  int chosen = 0;
  for (int i = 0; i < beam; ++i) {
    Candidate& m = moves[static_cast<size_t>(i)];
    m.value = search.LookFurther(base, 1, m);
    if (m.value > moves[static_cast<size_t>(chosen)].value) chosen = i;
  }
  const Candidate& best = moves[static_cast<size_t>(chosen)];
  return BestMove{best.column, best.row, best.target, board.topRow[best.target] - 1,
                  SimulateMove(board, best.column, best.row, best.target)};
}

}  // namespace vorlint
