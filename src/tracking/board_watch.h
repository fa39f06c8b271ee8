// What the play step remembers from one step to the next about the board: the last drag, the
// board it was made on and the board it should leave. With it a step plays only a board that
// stands still, and stops dragging when the game no longer answers; and it learns the pace of the
// rows from the boards it plays (see RowPace).
#pragma once

#include <cstdint>

#include "board/board.h"
#include "board/row_pace.h"

namespace vorlint {

// What the status line shows while the game leaves the last drag unanswered.
constexpr const char* kNotRespondingCaption = "Game not responding";

// How long after the first look the step looks again at a board that nothing vouches for. A
// clear's flash, a fall or a rising row changes the picture within this time, so two looks that
// agree across it show a board at rest.
constexpr int32_t kSecondLookMs = 150;

// How long a drag may stay unanswered before it is tried once more. A game that has stopped
// (a busy browser) may keep the input and act on it when it wakes: every further drag on the
// stale picture would then press on cells that the first one emptied. So the program waits this
// long, far beyond any animation, for an input that was truly lost.
constexpr int32_t kRetryAfterMs = 10000;

// Two looks see the same board: the same tiles, the same special cell and the same warning.
bool SameLook(const ReadyBoard& a, bool aWarning, const ReadyBoard& b, bool bWarning);

enum class BoardCall {
  Play,       // the board the last drag should leave: the game has played the move out
  LookAgain,  // nothing vouches for the board: play it only if a second look sees it unchanged
  Wait,       // the board the last drag was made on: the game has not answered; no drag now
};

class BoardWatch {
 public:
  // What to do with a playable board seen at tick `now`. A drag goes unanswered when the next
  // board seen is still the one it was made on; the game is "not responding" from then on, and
  // the step only looks until the board changes or kRetryAfterMs have passed since the drag.
  BoardCall Judge(const ReadyBoard& seen, int32_t now);

  // A drag from (column, row) onto `target` was made at tick `now` on `before`. When the warning
  // said that a new row rises after it (`rowRises`), the board it leaves is the foreseen one
  // with a row of unknown tiles under it.
  void Dragged(const ReadyBoard& before, int32_t column, int32_t row, int32_t target, bool rowRises, int32_t now);

  // No drag to wait for: a run starts, or a step ended without one.
  void Forget() { dragged_ = false; }

  // A board about to be played, seen at tick `now` with the warning light `warned`: what the rows
  // seen so far tell of the next ones. The rows that rose since are those under the board the last
  // drag should leave, or else under the board looked at last.
  RowOutlook LookedAt(const ReadyBoard& seen, bool warned, int32_t now);
  // The game showed a dialog: another level or game follows.
  void LeftBoard() { pace_.Interrupt(); }

 private:
  bool dragged_ = false;
  Board before_;
  Board after_;
  bool rowRises_ = false;
  int32_t draggedAt_ = 0;
  Board expected_;  // what the next board looked at shows when no row rose
  RowPace pace_;
};

}  // namespace vorlint
