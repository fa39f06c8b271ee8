#include "tick_timer_win.h"

namespace vorlint::win32 {

void TickTimer::Start(HWND window) {
  on_ = true;
  parked_ = catchingUp_ = false;
  startedAt_ = GetTickCount();
  SetTimer(window, id_, interval_, nullptr);
}

void TickTimer::Stop(HWND window) {
  on_ = parked_ = catchingUp_ = false;
  KillTimer(window, id_);
}

void TickTimer::Park(HWND window) {
  if (parked_) return;
  parked_ = true;
  KillTimer(window, id_);  // also drops a WM_TIMER already waiting in the queue
}

void TickTimer::Unpark(HWND window) {
  if (!parked_ || !on_) return;
  parked_ = false;
  // What is left of the interval now under way, by the old schedule.
  catchingUp_ = true;
  SetTimer(window, id_, DueIn(), nullptr);
}

}  // namespace vorlint::win32
