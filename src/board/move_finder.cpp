#include "board/move_finder.h"

#include <bit>
#include <cassert>
#include <climits>

#include "board/bit_board.h"
#include "board/cascade.h"
#include "board/legal_moves.h"

namespace vorlint {

namespace {

using namespace bitboard;

// The move played on `base` with its whole cascade, and the groups it leaves. The cascade starts
// from every cell when `fromEveryCell`, else from the dropped stack.
MoveOutcome PlayOut(const SimBoard& base, int32_t column, int32_t row, int32_t target, bool fromEveryCell,
                    BoardCell specialCell) {
  SimBoard sim = base;
  const Bits dropped = LiftAndDrop(sim, column, row, target);
  MoveOutcome outcome = Cascade(sim, FindClearing(sim, fromEveryCell ? sim.Occupied() : dropped), specialCell);
  outcome.groupsLeft = static_cast<int16_t>(sim.Groups());
  return outcome;
}

// The moves in the rules' order, each simulated in full with a cascade that starts from every
// cell.
BestMove FindBestMoveInFull(const ReadyBoard& board, const SimBoard& base) {
  BestMove best;
  for (int32_t r = 1; r <= kBoardSize; ++r) {
    for (int32_t c = 1; c <= kBoardSize; ++c) {
      if (board.board.At(c, r) <= kEmpty) continue;
      const int32_t lifted = r - board.topRow[c] + 1;
      for (int32_t t = 1; t <= kBoardSize; ++t) {
        if (t == c || board.topRow[t] - lifted <= 0) continue;
        const MoveOutcome outcome = PlayOut(base, c, r, t, true, board.specialCell);
        if (outcome.cleared <= best.outcome.cleared &&
            (best.outcome.cleared > 0 || outcome.groupsLeft >= best.outcome.groupsLeft)) {
          continue;
        }
        best = BestMove{c, r, t, board.topRow[t] - 1, outcome};
      }
    }
  }
  return best;
}

// A drop's judgement against its simulation, for debug builds: what it clears first, and when it
// clears nothing, the groups it leaves.
[[maybe_unused]] bool JudgedRightly(const SimBoard& base, int32_t column, int32_t row,
                                    int32_t target, DropVerdict verdict) {
  SimBoard sim = base;
  const Bits dropped = LiftAndDrop(sim, column, row, target);
  return FindClearing(sim, dropped) == verdict.clearing &&
         (verdict.Clears() || sim.GroupsFlooded() == verdict.groups);
}

// The place of a move in the rules' loops: source row, then source column, then target column.
constexpr int MoveOrder(int32_t row, int32_t column, int32_t target) {
  return (row * (kBoardSize + 1) + column) * (kBoardSize + 1) + target;
}

// Whether a move ranked `rank` (lower is better) at `order` beats one ranked `bestRank` at
// `bestOrder`: the rules keep the first of equals, whatever order the moves are met in.
constexpr bool Precedes(int rank, int order, int bestRank, int bestOrder) {
  return rank < bestRank || (rank == bestRank && order < bestOrder);
}

}  // namespace

MoveOutcome SimulateMove(const ReadyBoard& board, int32_t column, int32_t row, int32_t target) {
  const SimBoard base = FromBoard(board);
  return PlayOut(base, column, row, target, base.HoldsClearingGroup(), board.specialCell);
}

BestMove FindBestMove(const ReadyBoard& board) {
  const SimBoard base = FromBoard(board);
  // A capture can catch a group of five before the game clears it; every cascade then starts
  // from every cell, not only from the dropped stack.
  if (base.HoldsClearingGroup()) return FindBestMoveInFull(board, base);
  // The moves come column by column, each lift one tile longer than the last, so that the lifted
  // board changes by one tile at a time; the winner is still the move the rules' order picks.
  BestMove best;
  int bestOrder = INT_MAX;
  SimBoard bestBoard;  // after the best move's cascade, while it clears: its groups are counted last
  ForEachMove(base, [&](int32_t c, int32_t r, int32_t t, int, const DropVerdict& verdict) {
    const int order = MoveOrder(r, c, t);
    assert(JudgedRightly(base, c, r, t, verdict));
    if (!verdict.Clears()) {
      // Only while nothing clears do the groups left count.
      if (best.outcome.cleared > 0) return;
      if (!Precedes(verdict.groups, order, best.outcome.groupsLeft, bestOrder)) return;
      MoveOutcome outcome;
      outcome.groupsLeft = verdict.groups;
      best = BestMove{c, r, t, board.topRow[t] - 1, outcome};
      bestOrder = order;
      return;
    }
    SimBoard sim = base;
    LiftAndDrop(sim, c, r, t);
    const MoveOutcome outcome = Cascade(sim, verdict.clearing, board.specialCell);
    assert(outcome.cleared > 0);
    if (!Precedes(-outcome.cleared, order, -best.outcome.cleared, bestOrder)) return;
    best = BestMove{c, r, t, board.topRow[t] - 1, outcome};
    bestOrder = order;
    bestBoard = sim;
  });
  if (best.outcome.cleared > 0) best.outcome.groupsLeft = static_cast<int16_t>(bestBoard.Groups());
  return best;
}

}  // namespace vorlint
