#include "ports/desktop.h"

namespace vorlint {

bool Desktop::LeftButtonDown() {
  if (!SendLeftButton(true)) return false;
  buttonHeld_ = true;
  return true;
}

bool Desktop::LeftButtonUp() {
  if (!SendLeftButton(false)) return false;
  buttonHeld_ = false;
  return true;
}

// Both adapters end here, so Quit or the close box inside a drag's wait leaves the same desktop
// on Windows as in the simulation: unwinding the drag plays no part in it.
void Desktop::EndProcess() {
  if (buttonHeld_) LeftButtonUp();
  if (cursorToRestore_) SetCursorPos(*cursorToRestore_);
  EndProcessNow();
}

}  // namespace vorlint
