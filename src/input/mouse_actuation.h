// Clicking with the user's cursor put back, and waits that keep the window responsive, idle the
// processor between messages and end when the program is stopped.
#pragma once

#include <cstdint>

#include "input/run_state.h"
#include "platform/desktop.h"

namespace vorlint {

class MouseActuation {
 public:
  MouseActuation(Desktop& desktop, const RunState& run) : desktop_(desktop), run_(run) {}

  // One left click at a screen point, the cursor put back, then a settle wait. Nothing at all
  // when stopped. The press is always followed by its release.
  void ClickAt(int32_t x, int32_t y, int32_t settle);
  // Waits `duration` milliseconds, pumping messages at least once; ends at once when stopped.
  void WaitMs(int32_t duration);

  Desktop& desktop() { return desktop_; }
  bool IsRunning() const { return run_.IsRunning(); }

 private:
  // Pumps and idles until `deadline` (a tick value) or a stop. Signed differences of tick values
  // keep it right across the counter's wrap.
  void WaitUntil(int32_t deadline);

  Desktop& desktop_;
  const RunState& run_;
};

// The tick `duration` milliseconds after `tick`, wrapping as the counter does.
inline int32_t TickAfter(int32_t tick, int32_t duration) {
  return static_cast<int32_t>(static_cast<uint32_t>(tick) + static_cast<uint32_t>(duration));
}
// How far `later` lies after `earlier` on the wrapping counter (negative when before).
inline int32_t TicksBetween(int32_t earlier, int32_t later) {
  return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

}  // namespace vorlint
