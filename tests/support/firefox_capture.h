// Captures of a Firefox window's client area, as a screenshot of one shows it: its toolbars (tab
// strip, navigation bar, the thin line under them) drawn at the display scaling, and the page
// below them from the client area's left edge, white where the page ends.
#pragma once

#include <cstdint>
#include <vector>

#include "base/image.h"
#include "practice/page_canvas.h"
#include "practice/page_scaler.h"

namespace vorlint::fixtures {

struct ClientCapture {
  std::vector<uint32_t> pixels;
  Image image;
  Rect client;  // the whole capture
};

// Firefox's light theme: the tab strip, the navigation bar and the line that closes the toolbars.
constexpr Color kTabStrip = Rgb(240, 240, 244);
constexpr Color kNavigationBar = Rgb(249, 249, 251);
constexpr Color kAddressField = Rgb(255, 255, 255);
constexpr Color kToolbarLine = Rgb(207, 207, 216);

// A client area of `size` with toolbars `toolbar` pixels high (0: none) over a white page, on
// which `draw` paints (x, y from the page's top-left corner).
template <typename Draw>
ClientCapture DrawClientArea(Size size, int32_t toolbar, Draw draw) {
  ClientCapture out;
  out.pixels.assign(static_cast<size_t>(size.width) * static_cast<size_t>(size.height), PixelFromColor(Rgb(255, 255, 255)));
  const auto set = [&](int32_t x, int32_t y, Color c) {
    if (x >= 0 && y >= 0 && x < size.width && y < size.height)
      out.pixels[static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)] = PixelFromColor(c);
  };
  for (int32_t y = 0; y < toolbar && y < size.height; ++y)
    for (int32_t x = 0; x < size.width; ++x) {
      const bool line = y == toolbar - 1;
      const bool tabs = y < toolbar * 2 / 5;
      const bool field = !tabs && !line && y > toolbar * 2 / 5 + 5 && y < toolbar - 6 && x > 90 && x < size.width - 120;
      set(x, y, line ? kToolbarLine : tabs ? kTabStrip : field ? kAddressField : kNavigationBar);
    }
  draw([&](int32_t x, int32_t y, Color c) { set(x, toolbar + y, c); });
  out.image = Image{size.width, size.height, size.width, out.pixels.data(), Point{}};
  out.client = Rect{0, 0, size.width, size.height};
  return out;
}

// The practice page `canvas` drawn at `scale` under toolbars `toolbar` pixels high.
inline ClientCapture FirefoxCapture(const practice::PageCanvas& canvas, practice::PageScale scale, int32_t toolbar,
                                    Size size) {
  practice::ScaledPage page;
  page.Render(canvas, scale);
  return DrawClientArea(size, toolbar, [&](auto set) {
    for (int32_t y = 0; y < page.Height(); ++y)
      for (int32_t x = 0; x < page.Width(); ++x) {
        const uint32_t p = page.At(x, y);
        set(x, y, static_cast<Color>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16)));
      }
  });
}

}  // namespace vorlint::fixtures
