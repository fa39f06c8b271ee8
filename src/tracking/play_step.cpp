#include "tracking/play_step.h"

#include <algorithm>

#include "board/board_reader.h"
#include "tracking/board_play.h"
#include "tracking/game_capture.h"
#include "tracking/game_locator.h"
#include "tracking/refused_input.h"
#include "tracking/zoom_finder.h"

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
  // A random screen pixel of the button's click rectangle (at 100 % offset x0 + floor(r1 w)).
  const Rect click = screen.place.Covering(check.click);
  const int32_t dx = DrawBelow(random, std::max(click.Width(), 1));
  const int32_t dy = DrawBelow(random, std::max(click.Height(), 1));
  const Point at{CheckedAdd(click.left, dx), CheckedAdd(click.top, dy)};
  if (mouse.ClickAt(at.x, at.y, CheckedAdd(stepDelay, check.settleExtra), onGame) == InputResult::Refused)
    ReportRefusedInput(form, mouse, stepDelay);
}

namespace {
// A step that saw nothing of the game at its zoom looks for it at the zoom steps in `capture`. The
// zoom found is the one the game is read at from the next tick on. Without the game anywhere, the
// steps are counted and the hint shown once due. Returns whether the step goes on to the board at
// the zoom it began with (the board reader then says what it sees).
bool LookForZoom(const Image& capture, const GamePlace& place, Form& form, MouseActuation& mouse, UnseenGame& unseen) {
  const BrowserZoom before = unseen.Zoom();
  if (const std::optional<BrowserZoom> found = FindZoom(capture, place, before)) {
    unseen.SeenAt(*found);
    return *found == before;
  }
  if (unseen.Missed()) {
    form.ReportInfo(kZoomHintCaption);
    mouse.WaitMs(kReaderExitWaitMs);
    return false;
  }
  return unseen.Zoom() == before;
}
}  // namespace

void PlayStep(Desktop& desktop, Form& form, MouseActuation& mouse, RandomSource& random,
              const SettingsRecord& settings, const GamePlace& place, BoardWatch& watch, UnseenGame& unseen,
              MoveChooser planner) {
  if (!mouse.IsRunning()) return;
  const int32_t stepDelay = DrawStepDelay(settings.Option(OptionSlot::Speed), random);
  if (const std::optional<DisplayScale> wide = unseen.WidePage()) {
    // The page area is widened to look for a game drawn larger than it: look, and act only once
    // the page area is sized for the game again.
    LookForZoom(desktop.CaptureArea(GameArea(GamePlace{place.origin, *wide})), place, form, mouse, unseen);
    return;
  }
  // Only the game's pixels that the step reads: the cost of a capture does not grow with the screen.
  const GameScreen screen = CaptureGame(desktop, place);
  const PressCheck onGame = [&desktop, place, zoom = unseen.Zoom()](Point at) {
    return GameTakesPressAt(desktop, place, zoom, at);
  };
  if (const ButtonCheck* check = FirstMatchingCheck(screen)) {
    unseen.Seen();
    RespondToDialog(*check, screen, stepDelay, form, mouse, random, onGame);
    return;
  }
  // Nothing of the game at its zoom: the other zooms read other pixels, so the search for them
  // looks at the whole area.
  if (ShowsDifficulty(screen)) {
    unseen.Seen();
  } else if (!LookForZoom(desktop.CaptureArea(GameArea(place)), place, form, mouse, unseen)) {
    return;
  }
  PlayBoard(desktop, screen, stepDelay, watch, form, mouse, random, onGame,
            PlannerOn(settings) ? planner : &ChooseFoundMove);
}

}  // namespace vorlint
