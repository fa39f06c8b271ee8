// A captured screen that tests paint point by point: a plain background with the game at an
// origin, and helpers for the board's sample points.
#pragma once

#include <vector>

#include "board/board.h"
#include "vision/game_screen.h"

namespace vorlint::fixtures {

class ScreenPainter {
 public:
  ScreenPainter(Size screen, Point origin, Color background = Rgb(30, 30, 30))
      : width_(screen.width), height_(screen.height), origin_(origin),
        pixels_(static_cast<size_t>(screen.width) * screen.height, PixelFromColor(background)) {}

  // Sets the pixel at an offset from the game origin.
  void Paint(int32_t dx, int32_t dy, Color color) {
    pixels_[static_cast<size_t>(origin_.y + dy) * width_ + origin_.x + dx] = PixelFromColor(color);
  }
  void PaintCell(BoardCell cell, Color sampleA, Color sampleB) {
    const int32_t x0 = 185 + 45 * (cell.column - 1), y0 = 120 + 45 * (cell.row - 1);
    Paint(x0 + 42, y0 + 23, sampleA);
    Paint(x0 + 35, y0 + 8, sampleB);
  }
  void ShowDifficulty(bool shown = true) { Paint(710, 11, shown ? Rgb(205, 155, 82) : Rgb(0, 0, 0)); }
  void ShowRowWarning(bool warning) { Paint(33, 387, warning ? Rgb(0, 0, 0) : Rgb(209, 176, 118)); }

  GameScreen Screen() const { return GameScreen{Image{width_, height_, width_, pixels_.data(), Point{}}, GamePlace{origin_, {}}}; }

 private:
  int32_t width_, height_;
  Point origin_;
  std::vector<uint32_t> pixels_;
};

}  // namespace vorlint::fixtures
