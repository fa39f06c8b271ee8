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

// How many levels two colour libraries may disagree by on one reference colour converted into a
// monitor's profile: the browser converts the page with its own, the program its references with
// the system's (Little CMS in the native builds). Measured on the game's 63 reference colours in
// every profile made in code (lcms/made_profiles), Little CMS's 8-bit transforms against Windows'
// colour management as Wine runs it (which gives the exactly rounded result): at most 1 level; and
// Little CMS against Chromium's own conversion: within 1 level as well.
constexpr int32_t kConversionError = 1;

// By how many levels a cell's samples must lie nearer to one kind than to every other before the
// cell counts as that kind, on a monitor whose profile brings two kinds within the reach of one
// sample. Each of the two distances the program measures may be off by kConversionError from the
// distance to the colour the browser actually drew, so their difference by twice that: a lead of
// one level more is a lead in the browser's colours too.
constexpr int32_t kKindMargin = 2 * kConversionError + 1;

// The palette as the screen shows it, and whether it brings two kinds within the reach of one
// sample: two entries of different kinds (the star among them) within twice the tolerance in every
// channel. Never at sRGB, nor on a monitor that keeps the kinds apart.
struct TileReferences {
  Palette colors{};
  bool kindsWithinReach = false;
};
TileReferences ReferencesFor(const Palette& palette);
// TilePalette as an sRGB monitor shows it.
const TileReferences& SrgbTileReferences();

// What one cell shows, judged from its two samples.
struct CellSight {
  TileKind kind = kEmpty;
  bool special = false;  // recognised through a special variant
  // The samples lie between two kinds, nearer to neither by kKindMargin: the cell is refused,
  // never guessed.
  bool between = false;
};

// `references` holds TilePalette as the monitor shows it. Where it keeps every kind out of the
// reach of the others (always at sRGB), the first palette index 1..18 that either sample matches
// decides; failing that, sample A alone against the star colour. Every comparison uses tolerance
// 9; a sample of a scaled display matches when any of its pixels does.
// Where it brings two kinds within the reach of one sample, the first match could take a tile for
// the other kind: the cell is the kind of the entry nearest to any pixel of its samples (sample B
// is never compared with the star; of entries equally near, the first), when that entry is within
// the tolerance and every entry of another kind lies kKindMargin levels farther; otherwise, with an
// entry within the tolerance, the cell is `between`.
CellSight ClassifyCell(const PixelSamples& sampleA, const PixelSamples& sampleB,
                       const TileReferences& references = SrgbTileReferences());

// The palette as the screen shows it.
Palette ShownPalette(const GameScreen& screen);

// Whether two tiles of different kinds (the star among them) show so alike that even a sample of
// one of them, exactly as the browser drew it, could not be told from the other: nearer than
// kKindMargin plus twice kConversionError in every channel. A board read with them is a guess.
bool KindsLookAlike(const Palette& palette);

}  // namespace vorlint
