// A chaos run: the whole program on a simulated desktop that misbehaves at random moments, with
// every press audited against the game as it stands at that moment.
//
// A step is one slice of the run: the desktop runs the program's message loop for one interval
// of the main tick (Timer1, 100 ms of virtual time), and on until every handler that began in it
// has returned. At the end of each step no handler runs, and the audit and the invariants are
// checked there. Each step of the same seed does the same thing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorlint::simrun {

struct ChaosOptions {
  int64_t steps = 20000;
  uint64_t seed = 1;
};

struct ChaosSummary {
  int64_t steps = 0;
  int64_t outside = 0;  // presses that did not land on the game area as it stood at the press
  int64_t held = 0;     // the button down while the program was not dragging (or out of step)
  int64_t cursor = 0;   // gestures after which the cursor was not put back
  int64_t faults = 0;   // exceptions that escaped the program, its fault trap, broken invariants
  int64_t ticks = 0;    // runs of the main tick
  int64_t presses = 0;
  int64_t events = 0;     // misbehaviours of the desktop and actions of the user
  int64_t launches = 0;   // programs started (the first one included)
  int64_t tickAtStart = 0;
  int64_t virtualMs = 0;
  double realSeconds = 0;
  std::vector<std::string> described;  // the first violations and faults, described
};

ChaosSummary RunChaos(const ChaosOptions& options);

}  // namespace vorlint::simrun
