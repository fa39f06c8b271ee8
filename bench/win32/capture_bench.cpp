// vorlint-capture-bench: how long one screen capture takes on this desktop, the one block
// transfer that every play step makes. Prints the screen size and microseconds per capture.
// Usage: vorlint-capture-bench [CAPTURES]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "win32_desktop.h"

int main(int argc, char** argv) {
  const int captures = argc > 1 ? std::atoi(argv[1]) : 100;
  if (captures <= 0) {
    std::fprintf(stderr, "usage: vorlint-capture-bench [CAPTURES > 0]\n");
    return 2;
  }
  vorlint::win32::Win32Desktop desktop;
  desktop.CaptureArea(desktop.VirtualScreen());  // the first one makes the surface
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  vorlint::Image image;
  for (int i = 0; i < captures; ++i) image = desktop.CaptureArea(desktop.VirtualScreen());
  QueryPerformanceCounter(&end);
  const double micros = static_cast<double>(end.QuadPart - start.QuadPart) * 1e6 / frequency.QuadPart / captures;
  std::printf("screen %dx%d captures %d microseconds-per-capture %.0f\n", image.width, image.height, captures, micros);
  return 0;
}
