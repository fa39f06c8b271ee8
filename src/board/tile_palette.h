// The reference colours of the tiles and the names the status line gives them.
#pragma once

#include <array>
#include <string_view>

#include "board/board.h"
#include "base/image.h"
#include "vision/game_screen.h"

namespace vorlint {

// Index 0 marks the star; 1..18 the six animals three times over: plain (1..6) and two special
// variants (7..12, 13..18). Index i stands for kind ((i - 1) mod 6) + 1.
constexpr int kPaletteSize = 19;
constexpr int kFirstSpecialIndex = 7;
using Palette = std::array<Color, kPaletteSize>;
extern const Palette TilePalette;

// Indexed by kind; index 0 stays empty and is never shown.
extern const std::array<std::string_view, kStar + 1> TileNames;

constexpr TileKind KindOfPaletteIndex(int index) { return static_cast<TileKind>((index - 1) % 6 + 1); }

// What one cell shows, judged from its two samples.
struct CellSight {
  TileKind kind = kEmpty;
  bool special = false;  // recognised through a special variant
};

// The first palette index 1..18 that either sample matches decides; failing that, sample A
// alone against the star colour. Every comparison uses tolerance 9; a sample of a scaled
// display matches when any of its pixels does. `palette` is TilePalette as the monitor shows it.
CellSight ClassifyCell(const PixelSamples& sampleA, const PixelSamples& sampleB, const Palette& palette = TilePalette);

// The palette as the screen shows it.
Palette ShownPalette(const GameScreen& screen);

// Whether two tiles of different kinds (the star among them) show so alike that one sample could
// match both: the comparison cannot tell them apart, and a board read with them is a guess.
bool KindsLookAlike(const Palette& palette);

}  // namespace vorlint
