#include "board/tile_palette.h"

namespace vorlint {

const Palette TilePalette = {
    Rgb(20, 120, 122),                                                                        // star
    Rgb(244, 193, 44),  Rgb(155, 85, 44),   Rgb(148, 11, 8),   Rgb(28, 143, 5),   Rgb(226, 115, 108),
    Rgb(153, 168, 170),                                                                        // plain
    Rgb(167, 239, 176), Rgb(144, 197, 167), Rgb(113, 135, 145), Rgb(134, 240, 171), Rgb(159, 199, 207),
    Rgb(142, 228, 236),                                                                        // special
    Rgb(248, 228, 89),  Rgb(183, 115, 54),  Rgb(204, 21, 18),  Rgb(129, 191, 70), Rgb(249, 140, 138),
    Rgb(210, 216, 219),                                                                        // special
};

const std::array<std::string_view, kStar + 1> TileNames = {
    "", "yellow hens", "brown cows", "red dogs", "green ducks", "pink pigs", "black sheep", "stars!",
};

namespace {
constexpr int16_t kBoardTolerance = 9;
}

CellSight ClassifyCell(const PixelSamples& sampleA, const PixelSamples& sampleB, const Palette& palette) {
  for (int index = 1; index < kPaletteSize; ++index) {
    const Color reference = palette[index];
    if (sampleA.AnyNear(reference, kBoardTolerance) || sampleB.AnyNear(reference, kBoardTolerance)) {
      return CellSight{KindOfPaletteIndex(index), index >= kFirstSpecialIndex};
    }
  }
  if (sampleA.AnyNear(palette[0], kBoardTolerance)) return CellSight{kStar, false};
  return CellSight{};
}

Palette ShownPalette(const GameScreen& screen) {
  Palette shown = TilePalette;
  for (Color& c : shown) c = screen.Shown(c);
  return shown;
}

bool KindsLookAlike(const Palette& palette) {
  // A colour within the tolerance of both exists when every channel differs by less than twice it.
  const auto kindOf = [](int index) { return index == 0 ? kStar : KindOfPaletteIndex(index); };
  for (int i = 0; i < kPaletteSize; ++i)
    for (int j = i + 1; j < kPaletteSize; ++j)
      if (kindOf(i) != kindOf(j) && ColorNear(palette[i], palette[j], 2 * kBoardTolerance - 1)) return true;
  return false;
}

}  // namespace vorlint
