// The move search: every lift-and-drop move simulated with its whole cascade of clears.
#pragma once

#include <cstdint>

#include "board/board.h"

namespace vorlint {

struct MoveOutcome {
  int16_t cleared = 0;     // tiles cleared over the whole cascade
  int16_t chainSteps = 0;  // cascade steps in which at least one group cleared
  int16_t comboSize = 0;   // tiles of the last step in which two or more groups cleared together
  TileKind lastKind = kEmpty;  // kind of the last tile removed (columns left to right, bottom up)
  bool specialHit = false;     // a tile was removed at the position of the special cell
  int16_t groupsLeft = 0;      // same-kind regions of any size left when the cascade ends
  friend bool operator==(const MoveOutcome&, const MoveOutcome&) = default;
};

// More groups than any board can hold, so that the first legal move is taken when nothing
// better turns up.
constexpr int16_t kNoGroupsYet = 101;

struct BestMove {
  int32_t column = 0;        // the lifted tile; 0 when there was no legal move
  int32_t row = 0;
  int32_t targetColumn = 0;  // where it lands: the empty cell above the target's top tile
  int32_t targetRow = 0;
  MoveOutcome outcome{0, 0, 0, kEmpty, false, kNoGroupsYet};
  bool Found() const { return column != 0; }
  friend bool operator==(const BestMove&, const BestMove&) = default;
};

// Lifts the tile at (column, row) with everything on it and drops the stack on `target`, then
// clears groups of five or more until nothing clears. The move must be legal (see FindBestMove).
MoveOutcome SimulateMove(const ReadyBoard& board, int32_t column, int32_t row, int32_t target);

// Tries every legal move, source row by row from the top, then source column, then target
// column. A move that clears more replaces the best; while nothing clears, one that leaves fewer
// groups does. Ties keep the move met first.
BestMove FindBestMove(const ReadyBoard& board);

}  // namespace vorlint
