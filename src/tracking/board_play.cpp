#include "tracking/board_play.h"

#include "base/checked_math.h"
#include "board/board_reader.h"
#include "board/move_report.h"
#include "board/planner.h"
#include "tracking/game_capture.h"
#include "tracking/refused_input.h"

namespace vorlint {

namespace {
constexpr int32_t kJitterRange = 25;

// Captures the game again after kSecondLookMs: true when it shows `first` unchanged. A board
// caught while the game still animates a clear or a rising row looks different by then.
bool StandsStill(Desktop& desktop, const GameScreen& screen, const ReadyBoard& first, bool firstWarning,
                 MouseActuation& mouse) {
  mouse.WaitMs(kSecondLookMs);
  if (!mouse.IsRunning()) return false;
  const BoardLook again = LookAtBoard(CaptureGame(desktop, screen.place, screen.colors));
  return again.verdict.Playable() && SameLook(again.verdict.ready, again.rowWarning, first, firstWarning);
}
}  // namespace

BestMove ChooseFoundMove(const ReadyBoard& board, const RowOutlook&) { return FindBestMove(board); }
BestMove ChoosePlannedMove(const ReadyBoard& board, const RowOutlook& rows) { return FindPlannedMove(board, rows); }

std::optional<ReadyBoard> ReadBoard(const GameScreen& screen, Form& form, MouseActuation& mouse, bool& rowWarning) {
  BoardLook look = LookAtBoard(screen);
  rowWarning = look.rowWarning;
  if (!look.verdict.Playable()) {
    form.ReportInfo(look.verdict.status);
    mouse.WaitMs(kReaderExitWaitMs);
    return std::nullopt;
  }
  mouse.WaitMs(0);  // one pass of the message loop, so that a pause lands before the search
  if (!mouse.IsRunning()) return std::nullopt;
  return std::move(look.verdict.ready);
}

bool PlayMove(const BestMove& move, bool rowWarning, int32_t stepDelay, const GamePlace& place, Form& form,
              MouseActuation& mouse, RandomSource& random, const PressCheck& mayPress, const PressCheck& mayRelease) {
  if (!move.Found()) {
    // No legal move: dragging "cell 0,0" would press outside the board.
    form.ReportInfo(kNoMoveCaption);
    mouse.WaitMs(stepDelay);
    return false;
  }
  const int32_t jx = DrawBelow(random, kJitterRange);
  const int32_t jy = DrawBelow(random, kJitterRange);
  const MovePlan plan = PlanMove(move, rowWarning, stepDelay, Point{jx, jy});
  form.SetLabelCaption(LabelId::Info, plan.report.caption);
  if (plan.report.bold) form.SetLabelBold(LabelId::Info, *plan.report.bold);
  if (!mouse.IsRunning()) return false;
  switch (mouse.Drag(place.At(plan.press.x, plan.press.y), place.At(plan.release.x, plan.release.y), plan.dragPause, mayPress, mayRelease)) {
    case InputResult::Done: break;
    case InputResult::Withheld: return false;  // the next tick finds the game again
    case InputResult::Refused:
      ReportRefusedInput(form, mouse, stepDelay);
      return false;
  }

  mouse.WaitMs(plan.settleMs);
  if (!mouse.IsRunning()) return true;
  form.SetLabelBold(LabelId::Info, false);
  if (plan.afterClearMs > 0) mouse.WaitMs(plan.afterClearMs);
  if (plan.anotherRow && mouse.IsRunning()) {
    form.SetLabelCaption(LabelId::Info, kAnotherRowCaption);
    mouse.WaitMs(kAnotherRowMs);
  }
  return true;
}

bool PlayBoard(Desktop& desktop, const GameScreen& screen, int32_t stepDelay, BoardWatch& watch, Form& form,
               MouseActuation& mouse, RandomSource& random, const DecisionPressCheck& onGame, MoveChooser choose) {
  bool rowWarning = false;
  const std::optional<ReadyBoard> board = ReadBoard(screen, form, mouse, rowWarning);
  // Without a board the reader could not use it, unless the run was stopped first (then the answer
  // is not asked for).
  if (!board) return !mouse.IsRunning();
  switch (watch.Judge(*board, desktop.TickCount())) {
    case BoardCall::Wait:
      form.ReportInfo(kNotRespondingCaption);
      mouse.WaitMs(stepDelay);
      return true;
    case BoardCall::LookAgain:
      if (!StandsStill(desktop, screen, *board, rowWarning, mouse)) return true;
      break;
    case BoardCall::Play: break;
  }
  const BestMove move = choose(*board, watch.LookedAt(*board, rowWarning, desktop.TickCount()));
  // Until the release: the marker and the bottom of the target column, a cell that neither the
  // lift nor the drop touches while the stack is held.
  const BoardCell anchor{move.targetColumn, kBoardSize};
  const PressCheck onMove = onGame(DecisionLook::OfMove(anchor, board->board.At(anchor.column, anchor.row)));
  // Before the press, the tile to be lifted as well.
  const DecisionLook lifted = DecisionLook::OfMove(BoardCell{move.column, move.row}, board->board.At(move.column, move.row));
  const PressCheck onPress = [&](Point at) { return onMove(at) && lifted.StillShown(desktop, screen.place, screen.colors); };
  if (PlayMove(move, rowWarning, stepDelay, screen.place, form, mouse, random, onPress, onMove))
    watch.Dragged(*board, move.column, move.row, move.targetColumn, rowWarning, desktop.TickCount());
  else
    watch.Forget();
  return true;
}

}  // namespace vorlint
