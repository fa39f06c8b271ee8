/*
 * Judges each playable board against the last drag that Dragged recorded: the board it was made on
 * means no answer yet, the board it should leave means the game played it out. LookedAt hands the
 * row pace the rows that rose since `expected_`, which a drag sets to its foreseen board.
 */
#include "tracking/board_watch.h"

#include "base/ticks.h"
#include "board/board_after_move.h"

namespace vorlint {

bool SameLook(const ReadyBoard& a, bool aWarning, const ReadyBoard& b, bool bWarning) {
  return aWarning == bWarning && a.specialCell == b.specialCell && a.board.kinds == b.board.kinds;
}

BoardCall BoardWatch::Judge(const ReadyBoard& seen, int32_t now) {
  if (!dragged_) return BoardCall::LookAgain;
  if (seen.board.kinds == before_.kinds) {
    // Within kRetryAfterMs the drag stays remembered, so each further look keeps waiting.
    if (TicksBetween(draggedAt_, now) < kRetryAfterMs) return BoardCall::Wait;
    dragged_ = false;  // tried once more, once the board is seen at rest
    return BoardCall::LookAgain;
  }
  dragged_ = false;
  // Any change ends the wait; with a rising row, the foreseen board with a new row beneath still
  // counts as played out.
  const bool foreseen = rowRises_ ? IsRowRisenOn(seen.board, after_) : seen.board.kinds == after_.kinds;
  return foreseen ? BoardCall::Play : BoardCall::LookAgain;
}

void BoardWatch::Dragged(const ReadyBoard& before, int32_t column, int32_t row, int32_t target, bool rowRises,
                         int32_t now) {
  dragged_ = true;
  before_ = before.board;
  after_ = BoardAfterMove(before, column, row, target);
  rowRises_ = rowRises;
  draggedAt_ = now;
  expected_ = after_;
  pace_.Moved();
}

RowOutlook BoardWatch::LookedAt(const ReadyBoard& seen, bool warned, int32_t now) {
  const RowOutlook outlook = pace_.Look(now, warned, RowsRisenOn(seen.board, expected_));
  expected_ = seen.board;
  return outlook;
}

}  // namespace vorlint
