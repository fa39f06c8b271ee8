// Reading the board from the play step's capture: the difficulty marker, the row warning, and
// every cell classified by colour into a tile kind.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/tile_palette.h"
#include "vision/game_screen.h"

namespace vorlint {

// A scanned grid judged by the reader's rules.
struct BoardVerdict {
  // Why the board cannot be played ("Bad animal: C,R", "No animals"), or empty when it can.
  std::string status;
  ReadyBoard ready;
  bool Playable() const { return status.empty(); }
};

// What a scanned grid holds for a cell whose samples lie between two kinds (CellSight::between):
// never part of a board that can be played.
constexpr TileKind kUnclearCell = -1;

// Checks the cells in scan order (column by column, each top to bottom): an empty cell below a
// tile of its column is a "Bad animal: C,R", a cell between two kinds wherever it lies an
// "Unclear animal: C,R"; a board without tiles is "No animals". Empty cells above a column's top
// tile are simply empty. Fills `topRow` and `tileCount` on the way.
BoardVerdict AcceptBoard(const Board& scanned, BoardCell specialCell);

// What the capture shows of the board.
struct BoardLook {
  BoardVerdict verdict;     // status "No difficulty" when the marker is missing
  bool rowWarning = false;  // a new row rises after the next move
};

// Where the reader looks, as offsets from the game origin at 100 %: the difficulty marker, the
// row warning, and the two samples of each cell (column and row 1 to 10).
inline constexpr Point kDifficultyPoint{710, 11};
inline constexpr Point kRowWarningPoint{33, 387};
// Cell (c, r) has its origin at (185 + 45 (c - 1), 120 + 45 (r - 1)) from the game origin.
constexpr Point CellSampleA(int32_t column, int32_t row) { return Point{185 + 45 * (column - 1) + 42, 120 + 45 * (row - 1) + 23}; }
constexpr Point CellSampleB(int32_t column, int32_t row) { return Point{185 + 45 * (column - 1) + 35, 120 + 45 * (row - 1) + 8}; }

// Whether the capture shows the difficulty marker: the game is on and the board can be read.
bool ShowsDifficulty(const GameScreen& screen);

// Pure reading of the captured image: two samples per cell and the two marker points.
BoardLook LookAtBoard(const GameScreen& screen);

// Whether the capture still shows the board taking moves (the difficulty marker) with a tile of
// `kind` in `cell`, judged as LookAtBoard judges every cell: what a press looks at again (see
// DecisionLook), for a game that changes the board on its own (a row risen meanwhile, the level
// over) or a page that moved in its window.
bool ShowsTileAt(const GameScreen& screen, BoardCell cell, TileKind kind);

// Whether the difficulty marker shows its colour within the wider `tolerance`, and most cells of
// the bottom row (where tiles always lie during a game) show a tile's colour within it: the screen
// resembles a board, whether or not its colours are right. (The row-warning point does not count:
// lit, it shows a colour of its own.) Never a reason to read it, only to word what the status line
// says.
bool ResemblesBoard(const GameScreen& screen, int16_t tolerance);

// Every reference colour the reader compares against: the palette, the marker and the warning.
std::vector<Color> BoardReferenceColors();

// How long the play step waits after the reader gave up on a board, its status shown.
constexpr int32_t kReaderExitWaitMs = 200;

}  // namespace vorlint
