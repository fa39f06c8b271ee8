/*
 * Reads a window's DPI and makes the process per-monitor aware, using user32 functions found at
 * run time and doing without them where the system lacks them.
 */
#include "winkit/dpi_win.h"

#include "winkit/scoped_win.h"

namespace vorlint::win32 {

int DpiOfWindow(HWND window) {
  // Looked up at run time: Windows before 10 (1607) has no GetDpiForWindow.
  using DpiForWindow = UINT(WINAPI*)(HWND);
  // Resolved on the first call only; the static then keeps the pointer, or null, for later calls.
  static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (dpiForWindow != nullptr && window != nullptr) {
    const UINT dpi = dpiForWindow(window);
    if (dpi != 0) return static_cast<int>(dpi);
  }
  // The system DPI from the screen's DC, used when there is no window or the lookup gave 0.
  ScopedGetDC screen(nullptr);
  const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
  return dpi > 0 ? dpi : kBaseDpi;
}

void BecomePerMonitorDpiAware() {
  using SetAwareness = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
  const auto set = reinterpret_cast<SetAwareness>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
  if (set != nullptr) set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}

}  // namespace vorlint::win32
