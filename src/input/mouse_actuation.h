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
  // when stopped. The press is always followed by its release. False when the system refused
  // the input: the cursor is put back and there is no settle wait.
  [[nodiscard]] bool ClickAt(int32_t x, int32_t y, int32_t settle);
  // Press at `from`, move to `to`, release there, and put the user's cursor back, with `pause`
  // milliseconds before the press, while held and before the release. Once started the drag is
  // always finished: a stop only cuts its waits short. The desktop knows the user's cursor for
  // the whole drag, so that ending the process inside one of its waits releases the button and
  // puts the cursor back. False when the system refused the press or the release: the drag ends
  // there, with the button up and the cursor back.
  [[nodiscard]] bool Drag(Point from, Point to, int32_t pause);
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
