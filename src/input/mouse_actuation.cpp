#include "input/mouse_actuation.h"

#include "base/ticks.h"

namespace vorlint {

InputResult MouseActuation::ClickAt(int32_t x, int32_t y, int32_t settle, const PressCheck& mayPress) {
  if (!run_.IsRunning()) return InputResult::Done;
  if (!mayPress(Point{x, y})) return InputResult::Withheld;
  const Point saved = desktop_.CursorPos();
  desktop_.SetCursorPos(Point{x, y});
  // The press lands where the cursor is: a cursor the system or the user put elsewhere meanwhile
  // would take it there.
  if (desktop_.CursorPos() != Point{x, y}) {
    desktop_.SetCursorPos(saved);
    return InputResult::Withheld;
  }
  const bool accepted = desktop_.LeftButtonDown() && desktop_.LeftButtonUp();
  desktop_.SetCursorPos(saved);
  if (!accepted) return InputResult::Refused;
  WaitUntil(TickAfter(desktop_.TickCount(), settle));
  return InputResult::Done;
}

InputResult MouseActuation::Drag(Point from, Point to, int32_t pause, const PressCheck& mayPress,
                                 const PressCheck& mayRelease) {
  // Every way out, a fault raised by a handler inside a wait among them, leaves the button up
  // and the cursor back.
  struct Guard {
    Desktop& desktop;
    Point home = desktop.CursorPos();
    bool pressed = false;
    ~Guard() {
      if (pressed) desktop.LeftButtonUp();
      desktop.SetCursorPos(home);
      desktop.SetCursorToRestore(std::nullopt);
    }
  } guard{desktop_};
  desktop_.SetCursorToRestore(guard.home);
  desktop_.SetCursorPos(from);
  WaitMs(pause);
  // The game may have moved, closed or been covered during the wait; and the press lands where
  // the cursor is, so a cursor that the user moved meanwhile would take it elsewhere.
  if (!mayPress(from) || desktop_.CursorPos() != from) return InputResult::Withheld;
  if (!desktop_.LeftButtonDown()) return InputResult::Refused;
  guard.pressed = true;
  WaitMs(pause);
  desktop_.SetCursorPos(to);
  WaitMs(pause);
  // Asked again before the release: the stack is let go where it was lifted (cancelled), not
  // dropped on a game that is no longer where the step saw it.
  const bool stillThere = mayRelease(to);
  if (!stillThere) desktop_.SetCursorPos(from);
  guard.pressed = !desktop_.LeftButtonUp();  // a refused release is tried once more on the way out
  if (guard.pressed) return InputResult::Refused;
  return stillThere ? InputResult::Done : InputResult::Withheld;
}

void MouseActuation::WaitMs(int32_t duration) { WaitUntil(TickAfter(desktop_.TickCount(), duration)); }

void MouseActuation::WaitUntil(int32_t deadline) {
  // Idling returns at once when a message is pending, so a wait with time left idles before it
  // looks at the queue: one look serves both (a look first would find only what the idle returns
  // for, and costs a call into the system at every wait).
  if (run_.IsRunning() && TicksBetween(desktop_.TickCount(), deadline) > 0) desktop_.IdleUntil(deadline);
  for (;;) {
    desktop_.PumpMessages();
    if (!run_.IsRunning()) return;
    if (TicksBetween(desktop_.TickCount(), deadline) <= 0) return;
    desktop_.IdleUntil(deadline);
  }
}

}  // namespace vorlint
