#include "tracking/board_play.h"

#include "base/checked_math.h"
#include "board/board_reader.h"
#include "board/move_report.h"

namespace vorlint {

namespace {
constexpr int32_t kJitterRange = 25;
}  // namespace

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

void PlayMove(const BestMove& move, bool rowWarning, int32_t stepDelay, const GamePlace& place, Form& form,
              MouseActuation& mouse, RandomSource& random) {
  if (!move.Found()) {
    // No legal move: dragging "cell 0,0" would press outside the board.
    form.ReportInfo(kNoMoveCaption);
    mouse.WaitMs(stepDelay);
    return;
  }
  const int32_t jx = DrawBelow(random, kJitterRange);
  const int32_t jy = DrawBelow(random, kJitterRange);
  const MovePlan plan = PlanMove(move, rowWarning, stepDelay, Point{jx, jy});
  form.SetLabelCaption(LabelId::Info, plan.report.caption);
  if (plan.report.bold) form.SetLabelBold(LabelId::Info, *plan.report.bold);
  if (!mouse.IsRunning()) return;
  mouse.Drag(place.At(plan.press.x, plan.press.y), place.At(plan.release.x, plan.release.y), plan.dragPause);

  mouse.WaitMs(plan.settleMs);
  if (!mouse.IsRunning()) return;
  form.SetLabelBold(LabelId::Info, false);
  if (plan.afterClearMs > 0) mouse.WaitMs(plan.afterClearMs);
  if (plan.anotherRow && mouse.IsRunning()) {
    form.SetLabelCaption(LabelId::Info, kAnotherRowCaption);
    mouse.WaitMs(kAnotherRowMs);
  }
}

void PlayBoard(const GameScreen& screen, int32_t stepDelay, Form& form, MouseActuation& mouse, RandomSource& random) {
  bool rowWarning = false;
  const std::optional<ReadyBoard> board = ReadBoard(screen, form, mouse, rowWarning);
  if (!board) return;
  PlayMove(FindBestMove(*board), rowWarning, stepDelay, screen.place, form, mouse, random);
}

}  // namespace vorlint
