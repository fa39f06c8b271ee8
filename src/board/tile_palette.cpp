#include "board/tile_palette.h"

#include <algorithm>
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
constexpr uint32_t kStarEntry = 1;  // the bit of palette index 0

// How a pixel within reach of palette entry `index` counts.
enum class PixelCall { kCounts, kElsewhere, kBetween };

PixelCall CallPixel(Color pixel, int index, bool onSampleA, const TileReferences& references) {
  // Sample B is never compared with the star.
  const uint32_t rivals = references.rivals[static_cast<size_t>(index)] & (onSampleA ? ~0u : ~kStarEntry);
  if (rivals == 0) return PixelCall::kCounts;
  const TileKind kind = KindOfEntry(index);
  int32_t own = INT32_MAX, rival = INT32_MAX;
  for (int j = onSampleA ? 0 : 1; j < kPaletteSize; ++j) {
    const int32_t distance = ChannelDistance(pixel, references.colors[static_cast<size_t>(j)]);
    if (KindOfEntry(j) == kind) own = std::min(own, distance);
    else if ((rivals >> j) & 1) rival = std::min(rival, distance);
  }
  if (own + kKindMargin <= rival) return PixelCall::kCounts;
  if (rival + kKindMargin <= own) return PixelCall::kElsewhere;
  return PixelCall::kBetween;
}

// Whether a pixel of `samples` counts for entry `index`; sets `between` when one within its reach
// lies between its kind and a rival's instead.
bool ShowsEntry(const PixelSamples& samples, int index, bool onSampleA, const TileReferences& references,
                bool& between) {
  const Color reference = references.colors[static_cast<size_t>(index)];
  for (int32_t i = 0; i < samples.count; ++i) {
    const Color pixel = samples.colors[static_cast<size_t>(i)];
    if (!ColorNear(pixel, reference, kBoardTolerance)) continue;
    switch (CallPixel(pixel, index, onSampleA, references)) {
      case PixelCall::kCounts: return true;
      case PixelCall::kBetween: between = true; break;
      case PixelCall::kElsewhere: break;
    }
  }
  return false;
}

}  // namespace

TileReferences ReferencesFor(const Palette& palette) {
  TileReferences references;
  references.colors = palette;
  // A colour within the tolerance of both exists when every channel differs by less than twice it.
  for (int i = 0; i < kPaletteSize; ++i)
    for (int j = 0; j < kPaletteSize; ++j)
      if (KindOfEntry(i) != KindOfEntry(j) &&
          ColorNear(palette[static_cast<size_t>(i)], palette[static_cast<size_t>(j)], 2 * kBoardTolerance - 1))
        references.rivals[static_cast<size_t>(i)] |= 1u << j;
  return references;
}

const TileReferences& SrgbTileReferences() {
  static const TileReferences srgb = ReferencesFor(TilePalette);
  return srgb;
}

CellSight ClassifyCell(const PixelSamples& sampleA, const PixelSamples& sampleB, const TileReferences& references) {
  bool between = false;
  for (int index = 1; index < kPaletteSize; ++index) {
    if (ShowsEntry(sampleA, index, true, references, between) || ShowsEntry(sampleB, index, false, references, between))
      return CellSight{KindOfPaletteIndex(index), index >= kFirstSpecialIndex};
    if (between) return CellSight{kEmpty, false, true};
  }
  if (ShowsEntry(sampleA, 0, true, references, between)) return CellSight{kStar, false};
  return CellSight{kEmpty, false, between};
}

Palette ShownPalette(const GameScreen& screen) {
  Palette shown = TilePalette;
  for (Color& c : shown) c = screen.Shown(c);
  return shown;
}

bool KindsLookAlike(const Palette& palette) {
  for (int i = 0; i < kPaletteSize; ++i)
    for (int j = i + 1; j < kPaletteSize; ++j)
      if (KindOfEntry(i) != KindOfEntry(j) &&
          ChannelDistance(palette[static_cast<size_t>(i)], palette[static_cast<size_t>(j)]) <
              kKindMargin + 2 * kConversionError)
        return true;
  return false;
}

}  // namespace vorlint
