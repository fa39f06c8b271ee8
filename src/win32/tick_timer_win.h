// The main tick's window timer. It comes due every interval, also while the previous tick still
// runs (a tick's waits pump messages), and the program skips such a tick: waking the thread for it
// costs processor time and does nothing. So the timer is parked before a wait of the running tick
// in which it would come due (or at the first tick due inside it, should one come first), and when
// the running tick returns it is set again on its old schedule: the next tick comes exactly when
// it would have come, and none comes due in between.
#pragma once

#include <windows.h>

namespace vorlint::win32 {

class TickTimer {
 public:
  TickTimer(UINT_PTR id, UINT interval) : id_(id), interval_(interval) {}

  void Start(HWND window);
  void Stop(HWND window);
  // A tick comes due that is not run (the system holds the thread in a loop of its own): the
  // timer keeps its interval, also when this was the short wait to the schedule.
  void Skip(HWND window) {
    if (catchingUp_) Start(window);
  }
  // The running tick is about to wait `wait` ms: the timer is parked now if it would come due in
  // that wait, so that it does not wake the wait only to be parked then.
  void ParkBefore(HWND window, DWORD wait) {
    if (running_ && on_ && !parked_ && DueIn() <= wait) Park(window);
  }
  // Handles the timer's WM_TIMER: runs `tick` unless a tick is running, in which case the timer
  // is parked instead.
  template <typename Tick>
  void OnTimer(HWND window, Tick&& tick) {
    if (running_) {
      Park(window);
      return;
    }
    Skip(window);  // the short wait to the schedule, if this was one, is over: the interval again
    struct Running {
      TickTimer& timer;
      HWND window;
      explicit Running(TickTimer& t, HWND w) : timer(t), window(w) { timer.running_ = true; }
      ~Running() {
        timer.running_ = false;
        timer.Unpark(window);
      }
    } running(*this, window);
    tick();
  }

 private:
  void Park(HWND window);
  void Unpark(HWND window);
  // Milliseconds to the next tick of the schedule (unsigned: the tick count wraps).
  DWORD DueIn() const { return interval_ - (GetTickCount() - startedAt_) % interval_; }

  UINT_PTR id_;
  UINT interval_;
  bool on_ = false;          // the model has the timer on
  bool running_ = false;     // a tick is running
  bool parked_ = false;      // stopped while the running tick goes on
  bool catchingUp_ = false;  // set for the rest of an interval, to meet the schedule again
  DWORD startedAt_ = 0;      // the schedule: ticks come due at startedAt_ + k * interval_
};

}  // namespace vorlint::win32
