// vorlint-capture-bench: how long one screen capture takes on this desktop. A play step captures
// the game area only (800 x 600 at 100 %, scaled with the display); Picture captures the whole
// virtual screen. Prints both side by side, in microseconds per capture, so that the cost of a
// play step is seen not to grow with the screen.
// Usage: vorlint-capture-bench [CAPTURES]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "win32_desktop.h"
#include "winkit/dpi_win.h"

namespace {

struct Timing {
  vorlint::Size size;
  double micros = 0;
};

Timing TimeCaptures(vorlint::win32::Win32Desktop& desktop, vorlint::Rect area, int captures) {
  desktop.CaptureArea(area);  // the first one makes the surface
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  vorlint::Image image;
  for (int i = 0; i < captures; ++i) image = desktop.CaptureArea(area);
  QueryPerformanceCounter(&end);
  return Timing{vorlint::Size{image.width, image.height},
                static_cast<double>(end.QuadPart - start.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart) /
                    captures};
}

}  // namespace

int main(int argc, char** argv) {
  const int captures = argc > 1 ? std::atoi(argv[1]) : 100;
  if (captures <= 0) {
    std::fprintf(stderr, "usage: vorlint-capture-bench [CAPTURES > 0]\n");
    return 2;
  }
  // Per-monitor aware, as Vorlint is: the screen in its own pixels.
  vorlint::win32::BecomePerMonitorDpiAware();

  vorlint::win32::Win32Desktop desktop;
  const vorlint::Rect screen = desktop.VirtualScreen();
  const int dpi = vorlint::win32::DpiOfWindow(nullptr);
  const vorlint::Rect game{screen.left, screen.top, screen.left + vorlint::win32::ScaledToDpi(800, dpi),
                           screen.top + vorlint::win32::ScaledToDpi(600, dpi)};
  const Timing whole = TimeCaptures(desktop, screen, captures);
  const Timing area = TimeCaptures(desktop, game, captures);
  std::printf("captures %d whole-screen %dx%d %.0f us game-area %dx%d %.0f us\n", captures, whole.size.width,
              whole.size.height, whole.micros, area.size.width, area.size.height, area.micros);
  return 0;
}
