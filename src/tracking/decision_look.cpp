#include "tracking/decision_look.h"

#include <array>

#include "board/board_reader.h"
#include "tracking/game_capture.h"

namespace vorlint {

bool DecisionLook::StillShown(Desktop& desktop, const GamePlace& place, const ShownColors* colors) const {
  if (dialog_ != nullptr) {
    const std::array<Point, 2> points = {dialog_->a.at, dialog_->b.at};
    const GameScreen screen{CapturePagePoints(desktop, place, points), place, colors};
    return TwoPointTest(screen, dialog_->a, dialog_->b, dialog_->tolerance);
  }
  const std::array<Point, 3> points = {kDifficultyPoint, CellSampleA(anchor_.column, anchor_.row),
                                       CellSampleB(anchor_.column, anchor_.row)};
  const GameScreen screen{CapturePagePoints(desktop, place, points), place, colors};
  const CellSight cell = SightOfCell(screen, anchor_);
  return ShowsDifficulty(screen) && !cell.between && cell.kind == kind_;
}

}  // namespace vorlint
