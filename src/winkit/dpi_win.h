// Display scaling for windows of per-monitor DPI-aware programs: each window is drawn at the DPI
// of the monitor it is on, 96 at 100 % scaling, 120 at 125 %, 144 at 150 %.
#pragma once

#include <windows.h>

namespace vorlint::win32 {

constexpr int kBaseDpi = 96;

// The DPI the window is drawn at: its monitor's (GetDpiForWindow, Windows 10 1607 on), else the
// system's.
int DpiOfWindow(HWND window);

// Makes the process per-monitor DPI aware (V2) where the system can (Windows 10 1703 on), so that
// sizes and places read are the screen's own pixels: a program unaware of DPI would be given
// them scaled back to 96 DPI. For tools without the manifest that says so.
void BecomePerMonitorDpiAware();

// A length designed at 96 DPI as drawn at `dpi`, to the nearest pixel.
inline int ScaledToDpi(int length, int dpi) { return MulDiv(length, dpi, kBaseDpi); }

}  // namespace vorlint::win32
