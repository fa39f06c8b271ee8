#include "board/tile_palette.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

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
constexpr TileKind KindOfEntry(int index) { return index == 0 ? kStar : KindOfPaletteIndex(index); }

// The first-match rule: the first entry in palette order that a pixel of either sample matches.
CellSight FirstMatch(const PixelSamples& sampleA, const PixelSamples& sampleB, const Palette& palette) {
  for (int index = 1; index < kPaletteSize; ++index) {
    const Color reference = palette[static_cast<size_t>(index)];
    if (sampleA.AnyNear(reference, kBoardTolerance) || sampleB.AnyNear(reference, kBoardTolerance))
      return CellSight{KindOfPaletteIndex(index), index >= kFirstSpecialIndex};
  }
  if (sampleA.AnyNear(palette[0], kBoardTolerance)) return CellSight{kStar, false};
  return CellSight{};
}

// The nearest entry to the cell's pixels, and how near the nearest entry of another kind lies.
CellSight Nearest(const PixelSamples& sampleA, const PixelSamples& sampleB, const Palette& palette) {
  std::array<int32_t, kPaletteSize> distance;
  distance.fill(INT32_MAX);
  const auto measure = [&](const PixelSamples& samples, int firstEntry) {
    for (int32_t i = 0; i < samples.count; ++i)
      for (int index = firstEntry; index < kPaletteSize; ++index)
        distance[static_cast<size_t>(index)] =
            std::min(distance[static_cast<size_t>(index)],
                     ChannelDistance(samples.colors[static_cast<size_t>(i)], palette[static_cast<size_t>(index)]));
  };
  measure(sampleA, 0);
  measure(sampleB, 1);  // sample B is never compared with the star
  // The animals first, in palette order, then the star: of entries equally near, the first.
  int nearest = 1;
  for (int index = 2; index <= kPaletteSize; ++index) {
    const int entry = index % kPaletteSize;
    if (distance[static_cast<size_t>(entry)] < distance[static_cast<size_t>(nearest)]) nearest = entry;
  }
  const int32_t own = distance[static_cast<size_t>(nearest)];
  if (own >= kBoardTolerance) return CellSight{};
  int32_t other = INT32_MAX;
  for (int index = 0; index < kPaletteSize; ++index)
    if (KindOfEntry(index) != KindOfEntry(nearest)) other = std::min(other, distance[static_cast<size_t>(index)]);
  if (other - own < kKindMargin) return CellSight{kEmpty, false, true};
  return CellSight{KindOfEntry(nearest), nearest >= kFirstSpecialIndex};
}

// Whether two entries of different kinds lie less than `levels` apart in every channel.
bool KindsWithin(const Palette& palette, int32_t levels) {
  for (int i = 0; i < kPaletteSize; ++i)
    for (int j = i + 1; j < kPaletteSize; ++j)
      if (KindOfEntry(i) != KindOfEntry(j) &&
          ChannelDistance(palette[static_cast<size_t>(i)], palette[static_cast<size_t>(j)]) < levels)
        return true;
  return false;
}

}  // namespace

TileReferences ReferencesFor(const Palette& palette) {
  TileReferences references;
  references.colors = palette;
  // A colour within the tolerance of both exists when every channel differs by less than twice it.
  references.kindsWithinReach = KindsWithin(palette, 2 * kBoardTolerance - 1);
  return references;
}

const TileReferences& SrgbTileReferences() {
  static const TileReferences srgb = ReferencesFor(TilePalette);
  return srgb;
}

CellSight ClassifyCell(const PixelSamples& sampleA, const PixelSamples& sampleB, const TileReferences& references) {
  return references.kindsWithinReach ? Nearest(sampleA, sampleB, references.colors)
                                     : FirstMatch(sampleA, sampleB, references.colors);
}

Palette ShownPalette(const GameScreen& screen) {
  Palette shown = TilePalette;
  for (Color& c : shown) c = screen.Shown(c);
  return shown;
}

bool KindsLookAlike(const Palette& palette) { return KindsWithin(palette, kKindMargin + 2 * kConversionError); }

}  // namespace vorlint
