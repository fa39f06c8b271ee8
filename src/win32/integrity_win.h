// Integrity levels: Windows drops synthetic input aimed at a process that runs at a higher
// integrity level than the sender (a browser started as administrator).
#pragma once

#include <windows.h>

namespace vorlint::win32 {

// True when the window's process runs at a higher integrity level than this one. False when
// either level cannot be read: then nothing is known to stop the input.
bool RunsAboveThisProcess(HWND window);

}  // namespace vorlint::win32
