// The board a move leaves behind, for the play step to recognise the game's answer to its drag.
#pragma once

#include "board/board.h"

namespace vorlint {

// Lifts the move's tile with everything on it, drops the stack on the target column, then
// clears every group of five or more (same kind, side by side) and lets the tiles above fall,
// until nothing clears: the board once the game has played the cascade out. New rows are not
// foreseen. A move that is not legal (see FindBestMove) leaves the board as it is.
Board BoardAfterMove(const ReadyBoard& board, int32_t column, int32_t row, int32_t target);

// Whether `seen` is `board` with a new row risen under it: every tile one row higher and a tile
// in every column of the bottom row. A board whose top row is taken has no room for a new row.
bool IsRowRisenOn(const Board& seen, const Board& board);

// How many new rows `seen` shows under `board` (0 when it is `board` itself), or -1 when it is
// not `board` with rows risen under it.
int RowsRisenOn(const Board& seen, const Board& board);

}  // namespace vorlint
