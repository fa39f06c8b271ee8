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
                     MouseActuation& mouse, RandomSource& random, const DecisionPressCheck& onGame) {
  form.SetLabelCaption(LabelId::Info, check.caption);
  mouse.WaitMs(HalfToEven(stepDelay));
  if (!mouse.IsRunning()) return;
  // A random screen pixel of the button's click rectangle (at 100 % offset x0 + floor(r1 w)).
  const Rect click = screen.place.Covering(check.click);
  const int32_t dx = DrawBelow(random, std::max(click.Width(), 1));
  const int32_t dy = DrawBelow(random, std::max(click.Height(), 1));
  const Point at{CheckedAdd(click.left, dx), CheckedAdd(click.top, dy)};
  if (mouse.ClickAt(at.x, at.y, CheckedAdd(stepDelay, check.settleExtra), onGame(DecisionLook::OfDialog(check))) ==
      InputResult::Refused)
    ReportRefusedInput(form, mouse, stepDelay);
}

namespace {
// A step that saw nothing of the game at its zoom looks for it at the zoom steps in `capture`, with
// each of the colours the game may show. The zoom found is the one the game is read at from the
// next tick on (which colours it shows is decided there, at that zoom). Without the game anywhere,
// the steps are counted and, once due, the status line names the likely cure for what `seen` (the
// capture at the zoom the step began with) shows. Returns whether the step goes on to the board
// at the zoom it began with (the board reader then says what it sees).
bool LookForZoom(const Image& capture, const GameScreen& seen, GameColors& colors, Form& form, MouseActuation& mouse,
                 UnseenGame& unseen) {
  const BrowserZoom before = unseen.Zoom();
  if (const std::optional<BrowserZoom> found = FindZoom(capture, seen.place.origin, unseen.Display(), before, unseen.Ladder(), colors)) {
    unseen.SeenAt(*found);
    return *found == before;
  }
  if (unseen.Missed()) {
    form.ReportInfo(UnseenGameCaption(colors, seen));
    mouse.WaitMs(kReaderExitWaitMs);
    return false;
  }
  return unseen.Zoom() == before;
}
}  // namespace

void PlayStep(Desktop& desktop, Form& form, MouseActuation& mouse, RandomSource& random,
              const SettingsRecord& settings, const GamePlace& place, GameColors& colors, BoardWatch& watch,
              UnseenGame& unseen, MoveChooser planner) {
  if (!mouse.IsRunning()) return;
  const int32_t stepDelay = DrawStepDelay(settings.Option(OptionSlot::Speed), random);
  colors.Use(desktop.ColorsOfMonitor(GameArea(place), !unseen.PlaceInDoubt()), desktop.Converter());
  if (const std::optional<DisplayScale> wide = unseen.WidePage()) {
    // The page area is widened to look for a game drawn larger than it: look, and act only once
    // the page area is sized for the game again.
    const Image capture = desktop.CaptureArea(GameArea(GamePlace{place.origin, *wide}));
    LookForZoom(capture, colors.ScreenFor(capture, place), colors, form, mouse, unseen);
    return;
  }
  // Only the game's pixels that the step reads: the cost of a capture does not grow with the
  // screen. Which colours the game shows is decided at the zoom it is read at.
  const GameScreen screen = colors.ScreenFor(CaptureGameParts(desktop, place), place);
  // Before each press and release: the game is still where the step located it, and (in a
  // browser without a page area) its page still shows what the decision read.
  const DecisionPressCheck onGame = [&desktop, place, zoom = unseen.Zoom(), colors = screen.colors](const DecisionLook& decision) {
    return PressCheck([&desktop, place, zoom, colors, decision](Point at) {
      return GameTakesPressAt(desktop, place, zoom, at, &decision, colors);
    });
  };
  if (const ButtonCheck* check = FirstMatchingCheck(screen)) {
    unseen.Seen();
    watch.LeftBoard();
    RespondToDialog(*check, screen, stepDelay, form, mouse, random, onGame);
    return;
  }
  GameScreen board = screen;
  if (ShowsDifficulty(screen)) {
    unseen.Seen();
    if (colors.KindsLookAlike(screen)) {
      // Which kind a tile is would be a guess: say so and read nothing.
      form.ReportInfo(kKindsAlikeCaption);
      mouse.WaitMs(kReaderExitWaitMs);
      return;
    }
  } else {
    // Nothing of the game at its zoom and in its colours: ask afresh which colours it shows, and
    // look at the other zooms, which read other pixels, in a capture of the whole area. That
    // capture takes the memory of the step's own: from here on the step reads the new one, at
    // the parts it took before (the board reader then says what it sees there).
    colors.LostSight();
    const Image whole = desktop.CaptureArea(GameArea(place));
    board.image = whole;
    board.image.parts = screen.image.parts;
    if (!LookForZoom(whole, board, colors, form, mouse, unseen)) return;
  }
  unseen.BoardRead(PlayBoard(desktop, board, stepDelay, watch, form, mouse, random, onGame,
                             PlannerOn(settings) ? planner : &ChooseFoundMove));
}

}  // namespace vorlint
