// Clicking and dragging with the user's cursor put back, and waits that keep the window
// responsive, idle the processor between messages and end when the program is stopped.
#pragma once

#include <cstdint>
#include <functional>

#include "base/geometry.h"
#include "base/run_state.h"
#include "ports/desktop.h"

namespace vorlint {

// Asked right before each press, after the waits in which the screen may have changed: whether
// a press at this screen point still reaches what the program aimed at.
using PressCheck = std::function<bool(Point at)>;

enum class InputResult {
  Done,      // pressed and released (or nothing to do while stopped)
  Refused,   // the system refused the press or the release
  Withheld,  // the check said no: nothing was pressed
};

class MouseActuation {
 public:
  MouseActuation(Desktop& desktop, const RunState& run) : desktop_(desktop), run_(run) {}

  // One left click at a screen point, the cursor put back, then a settle wait. Nothing at all
  // when stopped, nor when `mayPress` says no or the cursor does not stand at the point once sent
  // there (Withheld: the cursor goes back). The press is always followed by its release.
  // Refused: the cursor is put back and there is no settle wait.
  [[nodiscard]] InputResult ClickAt(int32_t x, int32_t y, int32_t settle, const PressCheck& mayPress);
  // Press at `from`, move to `to`, release there, and put the user's cursor back, with `pause`
  // milliseconds before the press, while held and before the release. Once started the drag is
  // always finished: a stop only cuts its waits short. The desktop knows the user's cursor for
  // the whole drag, so that ending the process inside one of its waits releases the button and
  // puts the cursor back. Withheld when `mayPress`, asked after the wait before the press, says
  // no, or when the cursor is no longer at `from` then (the user moved it): the cursor goes back
  // without a press. `mayRelease` is asked at `to` before the release: when it says no, the
  // button is let go back at `from` (Withheld). Refused when the system refused the press or the
  // release: the drag ends there, with the button up and the cursor back.
  [[nodiscard]] InputResult Drag(Point from, Point to, int32_t pause, const PressCheck& mayPress,
                                 const PressCheck& mayRelease);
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
