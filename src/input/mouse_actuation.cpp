#include "input/mouse_actuation.h"

#include "base/ticks.h"

namespace vorlint {

void MouseActuation::ClickAt(int32_t x, int32_t y, int32_t settle) {
  if (!run_.IsRunning()) return;
  const Point saved = desktop_.CursorPos();
  desktop_.SetCursorPos(Point{x, y});
  desktop_.LeftButtonDown();
  desktop_.LeftButtonUp();
  desktop_.SetCursorPos(saved);
  WaitUntil(TickAfter(desktop_.TickCount(), settle));
}

void MouseActuation::Drag(Point from, Point to, int32_t pause) {
  struct Guard {
    Desktop& desktop;
    Point saved = desktop.CursorPos();
    bool pressed = false;
    ~Guard() {
      if (pressed) desktop.LeftButtonUp();
      desktop.SetCursorPos(saved);
    }
  } guard{desktop_};
  desktop_.SetCursorPos(from);
  WaitMs(pause);
  desktop_.LeftButtonDown();
  guard.pressed = true;
  WaitMs(pause);
  desktop_.SetCursorPos(to);
  WaitMs(pause);
  desktop_.LeftButtonUp();
  guard.pressed = false;
}

void MouseActuation::WaitMs(int32_t duration) { WaitUntil(TickAfter(desktop_.TickCount(), duration)); }

void MouseActuation::WaitUntil(int32_t deadline) {
  for (;;) {
    desktop_.PumpMessages();
    if (!run_.IsRunning()) return;
    if (TicksBetween(desktop_.TickCount(), deadline) <= 0) return;
    desktop_.IdleUntil(deadline);
  }
}

}  // namespace vorlint
