/*
 * Reads the board from fixed points offset from the game origin: the difficulty marker gates every
 * read, the row-warning point sets the warning, and each cell's two samples are classified against
 * the palette as the screen shows it. AcceptBoard then turns the scanned grid into a playable
 * board or a status saying why not.
 */
#include "board/board_reader.h"

#include "board/tile_palette.h"

namespace vorlint {

namespace {
// The colour distance allowed at the marker points; ResemblesBoard takes a wider one of its own.
constexpr int16_t kTolerance = 9;
constexpr Color kDifficultyColor = Rgb(205, 155, 82);
constexpr Color kRowWarningColor = Rgb(209, 176, 118);

PixelSamples SamplesAtPoint(const GameScreen& screen, Point p) { return screen.SamplesAt(p.x, p.y); }
}  // namespace

BoardVerdict AcceptBoard(const Board& scanned, BoardCell specialCell) {
  BoardVerdict verdict;
  ReadyBoard& ready = verdict.ready;
  ready.specialCell = specialCell;
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    for (int32_t r = 1; r <= kBoardSize; ++r) {
      const TileKind kind = scanned.At(c, r);
      // An unclear cell rejects the board at once, even where it lies above a column's tiles.
      if (kind == kUnclearCell) {
        verdict.status = "Unclear animal: " + std::to_string(c) + "," + std::to_string(r);
        return verdict;
      }
      if (kind == kEmpty) {
        // Scanning top to bottom, topRow is already set once a tile was met, so a tile at row 7
        // over an empty row 8 gives "Bad animal: c,8".
        if (ready.topRow[c] > 0) {
          verdict.status = "Bad animal: " + std::to_string(c) + "," + std::to_string(r);
          return verdict;
        }
        continue;
      }
      ++ready.tileCount;
      // The first tile met going down is the column's top; later ones only add to the count.
      if (ready.topRow[c] == 0) ready.topRow[c] = static_cast<int16_t>(r);
      ready.board.At(c, r) = kind;
    }
  }
  if (ready.tileCount == 0) verdict.status = "No animals";
  return verdict;
}

bool ShowsDifficulty(const GameScreen& screen) {
  return SamplesAtPoint(screen, kDifficultyPoint).AnyNear(screen.Shown(kDifficultyColor), kTolerance);
}

bool ResemblesBoard(const GameScreen& screen, int16_t tolerance) {
  if (!SamplesAtPoint(screen, kDifficultyPoint).AnyNear(screen.Shown(kDifficultyColor), tolerance)) return false;
  const Palette palette = ShownPalette(screen);
  int32_t tiles = 0;
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    const PixelSamples a = SamplesAtPoint(screen, CellSampleA(c, kBoardSize));
    const PixelSamples b = SamplesAtPoint(screen, CellSampleB(c, kBoardSize));
    for (const Color reference : palette) {
      if (a.AnyNear(reference, tolerance) || b.AnyNear(reference, tolerance)) {
        ++tiles;
        break;
      }
    }
  }
  // More than half the bottom-row cells must match: 6 of 10 passes, 5 does not.
  return 2 * tiles > kBoardSize;
}

std::vector<Color> BoardReferenceColors() {
  std::vector<Color> colors(TilePalette.begin(), TilePalette.end());
  colors.push_back(kDifficultyColor);
  colors.push_back(kRowWarningColor);
  return colors;
}

namespace {
// The palette as the screen shows it, in the game's own colours made once.
TileReferences ReferencesOf(const GameScreen& screen) {
  // When the screen carries no colours the fixed sRGB references are used, otherwise references
  // are built from the palette as shown.
  return screen.colors == nullptr ? SrgbTileReferences() : ReferencesFor(ShownPalette(screen));
}
}  // namespace

bool ShowsTileAt(const GameScreen& screen, BoardCell cell, TileKind kind) {
  if (!ShowsDifficulty(screen)) return false;
  const CellSight sight = ClassifyCell(SamplesAtPoint(screen, CellSampleA(cell.column, cell.row)),
                                       SamplesAtPoint(screen, CellSampleB(cell.column, cell.row)), ReferencesOf(screen));
  // A cell between two kinds never matches, even when its nearer kind is the one asked for.
  return !sight.between && sight.kind == kind;
}

BoardLook LookAtBoard(const GameScreen& screen) {
  BoardLook look;
  if (!ShowsDifficulty(screen)) {
    look.verdict.status = "No difficulty";
    return look;
  }
  // The point shows kRowWarningColor while nothing is lit; any other colour there counts as a
  // warning.
  look.rowWarning = !SamplesAtPoint(screen, kRowWarningPoint).AnyNear(screen.Shown(kRowWarningColor), kTolerance);
  const TileReferences references = ReferencesOf(screen);
  Board scanned;
  BoardCell specialCell{-1, 0};
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    for (int32_t r = 1; r <= kBoardSize; ++r) {
      const CellSight sight = ClassifyCell(SamplesAtPoint(screen, CellSampleA(c, r)),
                                           SamplesAtPoint(screen, CellSampleB(c, r)), references);
      // A cell between kinds is kept as kUnclearCell, so AcceptBoard rejects the board instead of
      // taking a guessed kind.
      scanned.At(c, r) = sight.between ? kUnclearCell : sight.kind;
      if (sight.special) specialCell = BoardCell{c, r};
    }
  }
  look.verdict = AcceptBoard(scanned, specialCell);
  return look;
}

}  // namespace vorlint
