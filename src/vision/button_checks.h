// The game's dialogs and screens with one button to press, as a table of two-point colour
// patterns tried in order on the step's capture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "vision/game_screen.h"
#include "base/image.h"

namespace vorlint {

// A sample point (offset from the game origin) with one or two reference colours.
struct SamplePoint {
  Point at;
  std::array<Color, 2> references;
  int count;  // how many of `references` are used: 1 or 2
};

struct ButtonCheck {
  const char* caption;  // the status text shown when the check matches
  SamplePoint a;
  SamplePoint b;
  int16_t tolerance;
  Rect click;  // offsets from the game origin; a click lands in [left, right) x [top, bottom)
  int32_t settleExtra;  // milliseconds added to the step's pace for the wait after the click
};

constexpr int kButtonCheckCount = 12;
extern const std::array<ButtonCheck, kButtonCheckCount> kButtonChecks;

// Point A is read first; point B only when A matched one of its references, or, for points one
// page pixel apart on a scaled display, when A showed the smoothing's blend of the two (B must
// then match itself).
bool TwoPointTest(const GameScreen& screen, const SamplePoint& a, const SamplePoint& b, int16_t tolerance);

// The first check in table order that the screen shows, or nullptr.
const ButtonCheck* FirstMatchingCheck(const GameScreen& screen);

// How fully the screen shows a check it matches, to compare the scales at which it matches.
// Only a comparison between scales means anything, and only the nearest pixels take part: the
// farther from its points, the likelier a pixel lies across an edge of the dialog at the scale it
// is drawn at too.
struct CheckFit {
  // The screen pixels that show the two points and match none of their point's references: none
  // where the points lie inside areas of their colours, at the scale the page is drawn at; a
  // scale that matches by chance at an edge has some of them show a blend.
  int32_t stray = 0;
  // Of the page pixels right around the points (the 3 x 3 of each), those that show a reference
  // of their point.
  int32_t around = 0;
};
CheckFit FitOfCheck(const GameScreen& screen, const ButtonCheck& check);

// Every reference colour of the table, in table order (repeats kept).
std::vector<Color> DialogReferenceColors();

// The 1-based row of a check in the table.
int RowOf(const ButtonCheck& check);

}  // namespace vorlint
