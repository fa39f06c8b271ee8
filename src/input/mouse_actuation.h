// Clicking and dragging with the user's cursor put back, and waits that keep the window
// responsive, idle the processor between messages and end when the program is stopped.
#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "base/run_state.h"
#include "ports/desktop.h"

namespace vorlint {

class MouseActuation {
 public:
  MouseActuation(Desktop& desktop, const RunState& run) : desktop_(desktop), run_(run) {}

  // One left click at a screen point, the cursor put back, then a settle wait. Nothing at all
  // when stopped. The press is always followed by its release.
  void ClickAt(int32_t x, int32_t y, int32_t settle);
  // Press at `from`, move to `to`, release there, and put the user's cursor back, with `pause`
  // milliseconds before the press, while held and before the release. Once started the drag is
  // always finished: a stop only cuts its waits short. Even when the process is ended inside
  // one of the waits, the button is released and the cursor put back on the way out.
  void Drag(Point from, Point to, int32_t pause);
  // Waits `duration` milliseconds, pumping messages at least once; ends at once when stopped.
  void WaitMs(int32_t duration);

  bool IsRunning() const { return run_.IsRunning(); }

 private:
  // Pumps and idles until `deadline` (a tick value) or a stop.
  void WaitUntil(int32_t deadline);

  Desktop& desktop_;
  const RunState& run_;
};

}  // namespace vorlint
