// Checks the synthetic input of a run against what users must be able to count on: every press
// lands inside the game area, is released before anything else happens, and the cursor goes back
// where it stood before the click or drag began.
#pragma once

#include <string>
#include <vector>

#include "sim/sim_desktop.h"

namespace vorlint::sim {

struct InputAuditResult {
  long presses = 0;
  std::vector<std::string> violations;  // empty when every rule held
};

// `gameArea`: the game area in virtual-screen coordinates, at its display scale, during the run
// (the game window is not moved while the program plays it); `startCursor`: where the cursor
// stood before the run.
InputAuditResult AuditInputs(const std::vector<InputEvent>& inputs, Rect gameArea, Point startCursor);

}  // namespace vorlint::sim
