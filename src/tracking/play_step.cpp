#include "tracking/play_step.h"

#include "board/board_reader.h"
#include "tracking/board_play.h"
#include "tracking/game_locator.h"
#include "tracking/refused_input.h"

namespace vorlint {

int32_t DrawStepDelay(int32_t speed, RandomSource& random) {
  const int32_t base = CheckedAdd(CheckedMul(CheckedAdd(100, -speed), 20), 100);
  return CheckedAdd(base / 2, DrawBelow(random, base));
}

void RespondToDialog(const ButtonCheck& check, const GameScreen& screen, int32_t stepDelay, Form& form,
                     MouseActuation& mouse, RandomSource& random, const PressCheck& onGame) {
  form.SetLabelCaption(LabelId::Info, check.caption);
  mouse.WaitMs(HalfToEven(stepDelay));
  if (!mouse.IsRunning()) return;
  const int32_t dx = DrawBelow(random, check.click.Width());
  const int32_t dy = DrawBelow(random, check.click.Height());
  const Point at = screen.At(CheckedAdd(check.click.left, dx), CheckedAdd(check.click.top, dy));
  if (mouse.ClickAt(at.x, at.y, CheckedAdd(stepDelay, check.settleExtra), onGame) == InputResult::Refused)
    ReportRefusedInput(form, mouse, stepDelay);
}

void PlayStep(Desktop& desktop, Form& form, MouseActuation& mouse, RandomSource& random,
              const SettingsRecord& settings, const GamePlace& place, GameColors& colors, BoardWatch& watch,
              UnseenGame& unseen) {
  if (!mouse.IsRunning()) return;
  const int32_t stepDelay = DrawStepDelay(settings.Option(OptionSlot::Speed), random);
  const Rect area = GameArea(place);
  colors.Use(desktop.ColorsOfMonitor(area), desktop.Converter());
  // Only the game's pixels: the cost of a capture does not grow with the screen.
  const GameScreen screen = colors.ScreenFor(desktop.CaptureArea(area), place);
  const PressCheck onGame = [&desktop, place](Point at) { return GameTakesPressAt(desktop, place, at); };
  if (const ButtonCheck* check = FirstMatchingCheck(screen)) {
    unseen.Seen();
    RespondToDialog(*check, screen, stepDelay, form, mouse, random, onGame);
    return;
  }
  if (ShowsDifficulty(screen)) {
    unseen.Seen();
    if (colors.KindsLookAlike(screen)) {
      // Which kind a tile is would be a guess: say so and read nothing.
      form.ReportInfo(kKindsAlikeCaption);
      mouse.WaitMs(kReaderExitWaitMs);
      return;
    }
  } else {
    colors.LostSight();
    if (unseen.Missed()) {
      form.ReportInfo(UnseenGameCaption(colors, screen));
      mouse.WaitMs(kReaderExitWaitMs);
      return;
    }
  }
  PlayBoard(desktop, screen, stepDelay, watch, form, mouse, random, onGame);
}

}  // namespace vorlint
