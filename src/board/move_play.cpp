#include "board/move_play.h"

#include "board/tile_palette.h"
#include "vision/checked_math.h"

namespace vorlint {

namespace {

constexpr int32_t kChainStepMs = 500;
constexpr int32_t kSingleGroupMs = 500;
constexpr int32_t kSpecialMs = 1000;
constexpr int32_t kRowWarningMs = 1000;

// A point 10 to 34 pixels inside cell (column, row): 195 + 45 (c - 1) + jx across, likewise down.
Point InsideCell(Point origin, int32_t column, int32_t row, int32_t jx, int32_t jy) {
  return Point{CheckedAdd(origin.x, CheckedAdd(CheckedAdd(195, CheckedMul(45, column - 1)), jx)),
               CheckedAdd(origin.y, CheckedAdd(CheckedAdd(130, CheckedMul(45, row - 1)), jy))};
}

// Press at one cell, move, release at the other, and put the user's cursor back. Once started
// the drag is always finished: a stop only cuts its waits short.
// Even when the process is ended inside one of the waits, the button is released and the
// cursor put back on the way out.
void DragStack(MouseActuation& mouse, Point from, Point to, int32_t halfDelay) {
  struct Drag {
    Desktop& desktop;
    Point saved = desktop.CursorPos();
    bool pressed = false;
    ~Drag() {
      if (pressed) desktop.LeftButtonUp();
      desktop.SetCursorPos(saved);
    }
  } drag{mouse.desktop()};
  drag.desktop.SetCursorPos(from);
  mouse.WaitMs(halfDelay);
  drag.desktop.LeftButtonDown();
  drag.pressed = true;
  mouse.WaitMs(halfDelay);
  drag.desktop.SetCursorPos(to);
  mouse.WaitMs(halfDelay);
  drag.desktop.LeftButtonUp();
  drag.pressed = false;
}

int32_t Sum(int64_t value) {
  if (value < INT32_MIN || value > INT32_MAX) throw StepFault("time overflow");
  return static_cast<int32_t>(value);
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

void PlayMove(const BestMove& move, bool rowWarning, int32_t stepDelay, Point origin, Form& form,
              MouseActuation& mouse, RandomSource& random) {
  if (!move.Found()) {
    // No legal move: dragging "cell 0,0" would press outside the board.
    form.ReportInfo(kNoMoveCaption);
    mouse.WaitMs(stepDelay);
    return;
  }
  const MoveReport report = ReportMove(move);
  form.SetLabelCaption(LabelId::Info, report.caption);
  if (report.bold) form.SetLabelBold(LabelId::Info, *report.bold);

  const int32_t jx = DrawBelow(random, 25);
  const int32_t jy = DrawBelow(random, 25);
  if (!mouse.IsRunning()) return;
  DragStack(mouse, InsideCell(origin, move.column, move.row, jx, jy),
            InsideCell(origin, move.targetColumn, move.targetRow, jx, jy), HalfToEven(stepDelay));

  const MoveOutcome& o = move.outcome;
  if (o.cleared == 0 || o.comboSize > 0) {
    mouse.WaitMs(stepDelay);
  } else if (o.chainSteps > 1) {
    mouse.WaitMs(Sum(int64_t{kChainStepMs} * o.chainSteps + stepDelay));
    if (!mouse.IsRunning()) return;
  } else if (o.specialHit) {
    mouse.WaitMs(Sum(int64_t{stepDelay} + kSpecialMs));
  } else {
    mouse.WaitMs(stepDelay);
    mouse.WaitMs(kSingleGroupMs);
  }
  form.SetLabelBold(LabelId::Info, false);
  if (o.cleared > 0) mouse.WaitMs(HalfToEven(int64_t{stepDelay} * o.chainSteps));
  if (rowWarning) {
    form.SetLabelCaption(LabelId::Info, "Another row");
    mouse.WaitMs(kRowWarningMs);
  }
}

}  // namespace vorlint
