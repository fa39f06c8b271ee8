// Integrity levels: Windows drops synthetic input aimed at a process that runs at a higher
// integrity level than the sender (a browser started as administrator).
#pragma once

#include <windows.h>

namespace vorlint::win32 {

// Whether a window's process runs at a higher integrity level than this one. False when either
// level cannot be read: then nothing is known to stop the input. The locator asks at every step,
// always about the same window: the answer is kept while that window belongs to the process it
// was read for (a process's level does not rise while it runs), so only the window's owner is
// asked again.
class ElevationCheck {
 public:
  bool RunsAboveThisProcess(HWND window);

 private:
  HWND window_ = nullptr;
  DWORD processId_ = 0;
  bool above_ = false;
};

}  // namespace vorlint::win32
