// The play step's one capture, seen from the game origin: every sample of a step reads it.
#pragma once

#include "base/geometry.h"
#include "base/checked_math.h"
#include "base/image.h"

namespace vorlint {

// The game's own area of the page, at the page area's top-left corner.
inline constexpr Size kGameAreaSize{800, 600};

// The game area on the screen for a game origin; beyond the 32-bit range it is a StepFault.
inline Rect GameArea(Point origin) {
  return Rect{origin.x, origin.y, CheckedAdd(origin.x, kGameAreaSize.width), CheckedAdd(origin.y, kGameAreaSize.height)};
}

struct GameScreen {
  Image image;
  Point origin;  // GameLeft, GameTop: the top-left corner of the 800 x 600 game area

  // The captured colour at offset (dx, dy) from the game origin; -1 outside the capture.
  Color PixelAt(int32_t dx, int32_t dy) const {
    return image.PixelAt(CheckedAdd(origin.x, dx), CheckedAdd(origin.y, dy));
  }
  // The screen point at an offset from the game origin.
  Point At(int32_t dx, int32_t dy) const { return Point{CheckedAdd(origin.x, dx), CheckedAdd(origin.y, dy)}; }
};

}  // namespace vorlint
