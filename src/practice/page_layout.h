// Where the practice game draws what a player of "Stack'em HD" looks at: the page, the buttons of
// its dialogs with their sample colours, the board grid and its tile palette. Everything is in
// page pixels from the page's top-left corner, which is the game area's top-left corner.
#pragma once

#include <array>
#include <cstdint>

namespace vorlint::practice {

// A colour as stored in a page pixel: 0x00RRGGBB.
using Pixel = uint32_t;

constexpr Pixel Rgb(int red, int green, int blue) {
  return (static_cast<Pixel>(red) << 16) | (static_cast<Pixel>(green) << 8) | static_cast<Pixel>(blue);
}
constexpr int RedOf(Pixel p) { return static_cast<int>((p >> 16) & 0xFF); }
constexpr int GreenOf(Pixel p) { return static_cast<int>((p >> 8) & 0xFF); }
constexpr int BlueOf(Pixel p) { return static_cast<int>(p & 0xFF); }

struct PagePoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const PagePoint&, const PagePoint&) = default;
};

// Right and bottom exclusive.
struct PageRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool Contains(PagePoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

// The page: the 800 x 600 game area and a 48-pixel strip to its right.
constexpr int32_t kPageWidth = 848;
constexpr int32_t kPageHeight = 600;
constexpr int32_t kGameWidth = 800;

// A button of the game's dialogs: the colours a player sees at its two sample points, in the
// plain ("resting") look and in the lit look, and the rectangle that answers a press.
struct ButtonLook {
  const char* caption;
  PagePoint a;
  Pixel aResting;
  Pixel aLit;
  PagePoint b;
  Pixel bResting;
  Pixel bLit;
  PageRect press;
};

constexpr Pixel kButtonLit = Rgb(91, 160, 253);

constexpr PageRect PressRect(int32_t x0, int32_t w, int32_t y0, int32_t h) { return {x0, y0, x0 + w, y0 + h}; }

// The large blue "Okay!" button of the level-won dialog, one shape at six heights.
constexpr ButtonLook OkayBangAt(int32_t ya) {
  return {"Okay!", {400, ya}, Rgb(47, 146, 216), kButtonLit, {400, ya + 47}, Rgb(90, 95, 211), kButtonLit,
          PressRect(398, 51, ya + 16, 16)};
}

constexpr ButtonLook kContinueGameButton = {"Continue Game", {400, 128}, Rgb(46, 145, 216), kButtonLit,
                                            {400, 175}, Rgb(90, 95, 211), kButtonLit, PressRect(356, 127, 144, 15)};
// The level-won dialog grows with its message: its button sits lower for every further line.
constexpr std::array<int32_t, 6> kOkayBangHeights = {458, 464, 478, 483, 490, 496};
constexpr int kMaxMessageLines = static_cast<int>(kOkayBangHeights.size());
constexpr ButtonLook kBackButton = {"< back <", {12, 25}, Rgb(39, 87, 165), Rgb(39, 87, 165), {20, 25},
                                    Rgb(255, 255, 255), Rgb(255, 255, 255), PressRect(21, 14, 19, 14)};
constexpr ButtonLook kContinueButton = {"Continue", {400, 380}, Rgb(47, 146, 216), kButtonLit, {400, 414},
                                        Rgb(90, 95, 211), kButtonLit, PressRect(390, 69, 391, 12)};
constexpr ButtonLook kOkayButton = {"Okay", {400, 367}, Rgb(47, 145, 216), kButtonLit, {400, 401},
                                    Rgb(89, 96, 211), kButtonLit, PressRect(406, 36, 378, 12)};
constexpr ButtonLook kPlayButton = {"Play", {377, 379}, Rgb(70, 46, 30), Rgb(70, 46, 30), {415, 485},
                                    Rgb(255, 255, 255), Rgb(255, 255, 255), PressRect(374, 54, 482, 20)};
constexpr ButtonLook kNextButton = {"Next", {400, 504}, Rgb(108, 165, 174), Rgb(108, 165, 174), {400, 505},
                                    Rgb(45, 100, 108), Rgb(45, 100, 108), PressRect(362, 78, 442, 6)};

// The board: 10 x 10 cells of 45 pixels; column 1 is the leftmost, row 1 the top row.
constexpr int kColumns = 10;
constexpr int kRows = 10;
constexpr int32_t kCellPitch = 45;
constexpr int32_t kGridLeft = 185;
constexpr int32_t kGridTop = 120;
constexpr PageRect kGridRect = {kGridLeft, kGridTop, kGridLeft + kColumns * kCellPitch, kGridTop + kRows * kCellPitch};
constexpr PagePoint CellOrigin(int col, int row) {
  return {kGridLeft + kCellPitch * (col - 1), kGridTop + kCellPitch * (row - 1)};
}
// Where a player's eye (and a board reader) looks inside a cell.
constexpr PagePoint kSampleA = {42, 23};
constexpr PagePoint kSampleB = {35, 8};

// Shown while a game is on.
constexpr PagePoint kDifficultyPoint = {710, 11};
constexpr Pixel kDifficultyColor = Rgb(205, 155, 82);
// Shows this colour, except on the move before a new row rises (or shortly before it, when rows
// rise on a clock).
constexpr PagePoint kRowWarningPoint = {33, 387};
constexpr Pixel kRowCalmColor = Rgb(209, 176, 118);
constexpr Pixel kRowWarningColor = Rgb(214, 48, 36);

// Tile kinds: 1 to 6 the animals, 7 the star.
constexpr int kAnimalKinds = 6;
constexpr uint8_t kStar = 7;

// The colour that marks a tile: the star, then the six animals plain, with a bomb and iced.
constexpr Pixel kStarMark = Rgb(20, 120, 122);
constexpr std::array<Pixel, kAnimalKinds> kPlainMarks = {Rgb(244, 193, 44), Rgb(155, 85, 44), Rgb(148, 11, 8),
                                                          Rgb(28, 143, 5),   Rgb(226, 115, 108), Rgb(153, 168, 170)};
constexpr std::array<Pixel, kAnimalKinds> kBombMarks = {Rgb(167, 239, 176), Rgb(144, 197, 167), Rgb(113, 135, 145),
                                                         Rgb(134, 240, 171), Rgb(159, 199, 207), Rgb(142, 228, 236)};
constexpr std::array<Pixel, kAnimalKinds> kIceMarks = {Rgb(248, 228, 89),  Rgb(183, 115, 54),  Rgb(204, 21, 18),
                                                        Rgb(129, 191, 70),  Rgb(249, 140, 138), Rgb(210, 216, 219)};

}  // namespace vorlint::practice
