#include "input/mouse_actuation.h"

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
