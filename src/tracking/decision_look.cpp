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
  const std::array<Point, 3> points = {kDifficultyPoint, CellSampleA(cell_.column, cell_.row),
                                       CellSampleB(cell_.column, cell_.row)};
  return ShowsTileAt(GameScreen{CapturePagePoints(desktop, place, points), place, colors}, cell_, kind_);
}

}  // namespace vorlint
