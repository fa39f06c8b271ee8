// The play step's one capture, seen from the game origin: every sample of a step reads it.
#pragma once

#include "base/display_scale.h"
#include "base/geometry.h"
#include "base/checked_math.h"
#include "base/image.h"

namespace vorlint {

// The game's own area of the page at 100 %, at the page area's top-left corner.
inline constexpr Size kGameAreaSize{800, 600};

// The game area on the screen for a game place; beyond the 32-bit range it is a StepFault.
inline Rect GameArea(const GamePlace& place) {
  const Size size = place.scale.Apply(kGameAreaSize);
  return Rect{place.origin.x, place.origin.y, CheckedAdd(place.origin.x, size.width),
              CheckedAdd(place.origin.y, size.height)};
}

struct GameScreen {
  Image image;
  GamePlace place;

  // The captured colour at offset (dx, dy) from the game origin, given as at 100 %; -1 outside
  // the capture.
  Color PixelAt(int32_t dx, int32_t dy) const {
    const Point p = place.At(dx, dy);
    return image.PixelAt(p.x, p.y);
  }
  // The screen point at an offset from the game origin, given as at 100 %.
  Point At(int32_t dx, int32_t dy) const { return place.At(dx, dy); }
};

}  // namespace vorlint
