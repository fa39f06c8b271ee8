// The play step's one capture, seen from the game origin: every sample of a step reads it.
#pragma once

#include <array>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "base/checked_math.h"
#include "base/image.h"
#include "vision/color_near.h"
#include "vision/shown_colors.h"

namespace vorlint {

// The game's own area of the page at 100 %, at the page area's top-left corner.
inline constexpr Size kGameAreaSize{800, 600};

// The game area on the screen for a game place; beyond the 32-bit range it is a StepFault.
inline Rect GameArea(const GamePlace& place) {
  const Size size = place.scale.Apply(kGameAreaSize);
  return Rect{place.origin.x, place.origin.y, CheckedAdd(place.origin.x, size.width),
              CheckedAdd(place.origin.y, size.height)};
}

// The colours the capture shows of one page pixel: the pixel itself at 100 %; on a scaled
// display the up to 2 x 2 screen pixels around its centre (DisplayScale::Showing).
struct PixelSamples {
  std::array<Color, 4> colors{};
  int32_t count = 0;

  constexpr PixelSamples() = default;
  // One colour, as a capture at 100 % shows a page pixel: converts implicitly, so that a plain
  // colour can stand wherever samples are matched.
  constexpr PixelSamples(Color color) : colors{color}, count(1) {}

  // Whether any of them is near the reference.
  constexpr bool AnyNear(Color reference, int16_t tolerance) const {
    for (int32_t i = 0; i < count; ++i)
      if (ColorNear(colors[static_cast<size_t>(i)], reference, tolerance)) return true;
    return false;
  }
};

struct GameScreen {
  Image image;
  GamePlace place;
  // The references as the monitor shows them; none: the game's own sRGB colours.
  const ShownColors* colors = nullptr;

  // What the capture holds where the page has the sRGB colour `reference`.
  Color Shown(Color reference) const { return colors != nullptr ? colors->Of(reference) : reference; }

  // What the capture shows of the page pixel at offset (dx, dy) from the game origin, given as at
  // 100 %; a point outside the capture reads as -1.
  PixelSamples SamplesAt(int32_t dx, int32_t dy) const {
    const DisplayScale::Span xs = place.scale.Showing(dx), ys = place.scale.Showing(dy);
    PixelSamples samples;
    for (int32_t y = ys.first; y <= ys.last; ++y)
      for (int32_t x = xs.first; x <= xs.last; ++x)
        samples.colors[static_cast<size_t>(samples.count++)] =
            image.PixelAt(CheckedAdd(place.origin.x, x), CheckedAdd(place.origin.y, y));
    return samples;
  }
  // The captured pixel at a screen offset (not a page offset) from the game origin.
  Color ScreenPixelAt(int32_t sx, int32_t sy) const {
    return image.PixelAt(CheckedAdd(place.origin.x, sx), CheckedAdd(place.origin.y, sy));
  }
  // The screen point at an offset from the game origin, given as at 100 %.
  Point At(int32_t dx, int32_t dy) const { return place.At(dx, dy); }
};

}  // namespace vorlint
