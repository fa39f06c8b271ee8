/*
 * Turns a found move into a status caption and a MovePlan. ReportMove picks the caption and its
 * bold face by precedence. PlanMove pairs that caption with press and release points that share
 * one jitter, a drag pause, a settle wait from SettleTime and a wait after clears. Nothing here
 * acts on the board. SettleTime's sums go through Sum, which raises StepFault beyond the 32-bit
 * range.
 */
#include "board/move_report.h"

#include "base/checked_math.h"
#include "board/tile_palette.h"

namespace vorlint {

namespace {

constexpr int32_t kChainStepMs = 500;
constexpr int32_t kSingleGroupMs = 500;
constexpr int32_t kSpecialMs = 1000;

// A point 10 to 34 pixels inside cell (column, row): 195 + 45 (c - 1) + jx across, likewise down.
Point InsideCell(int32_t column, int32_t row, Point jitter) {
  // Column 3 with a jitter x of 5 gives 195 + 90 + 5 = 290.
  return Point{CheckedAdd(CheckedAdd(195, CheckedMul(45, column - 1)), jitter.x),
               CheckedAdd(CheckedAdd(130, CheckedMul(45, row - 1)), jitter.y)};
}

int32_t Sum(int64_t value) {
  // Callers add in 64 bits first, so an overflow is caught here rather than wrapping.
  if (value < INT32_MIN || value > INT32_MAX) throw StepFault("time overflow");
  return static_cast<int32_t>(value);
}

// How long the game needs after the release before the face of the report goes plain.
int32_t SettleTime(const MoveOutcome& o, int32_t stepDelay) {
  // This follows the same precedence as ReportMove: a combo, or a move that clears nothing, waits
  // only the pace. Three chain steps at a 200 ms pace wait 3 × 500 + 200 = 1700.
  if (o.cleared == 0 || o.comboSize > 0) return stepDelay;
  if (o.chainSteps > 1) return Sum(int64_t{kChainStepMs} * o.chainSteps + stepDelay);
  if (o.specialHit) return Sum(int64_t{stepDelay} + kSpecialMs);
  return Sum(int64_t{stepDelay} + kSingleGroupMs);
}

}  // namespace

MoveReport ReportMove(const BestMove& move) {
  const MoveOutcome& o = move.outcome;
  if (o.cleared == 0) {
    return {std::to_string(move.column) + "," + std::to_string(move.row) + "  to  " +
                std::to_string(move.targetColumn) + "," + std::to_string(move.targetRow),
            std::nullopt};
  }
  if (o.comboSize > 0) return {std::to_string(o.comboSize) + " combo!", true};
  if (o.chainSteps > 1) return {std::to_string(o.chainSteps) + " chain for " + std::to_string(o.cleared) + "!", true};
  if (o.specialHit) return {"Bomb/Ice!", true};
  const bool knownKind = o.lastKind >= kEmpty && o.lastKind <= kStar;
  return {std::to_string(o.cleared) + " " + std::string(knownKind ? TileNames[o.lastKind] : ""), o.lastKind == kStar};
}

MovePlan PlanMove(const BestMove& move, bool rowWarning, int32_t stepDelay, Point jitter) {
  const MoveOutcome& o = move.outcome;
  MovePlan plan;
  plan.report = ReportMove(move);
  plan.press = InsideCell(move.column, move.row, jitter);
  plan.release = InsideCell(move.targetColumn, move.targetRow, jitter);
  plan.dragPause = HalfToEven(stepDelay);
  plan.settleMs = SettleTime(o, stepDelay);
  plan.afterClearMs = o.cleared > 0 ? HalfToEven(int64_t{stepDelay} * o.chainSteps) : 0;
  plan.anotherRow = rowWarning;
  return plan;
}

}  // namespace vorlint
