/*
 * Reads the board and, only when one comes back, finds the best move and plays it, handing on the
 * row-warning flag given to the read.
 */
#include "board/board_phase.h"

#include "board/board_reader.h"
#include "board/move_finder.h"
#include "board/move_play.h"

namespace vorlint {

void PlayBoard(const GameScreen& screen, int32_t stepDelay, Form& form, MouseActuation& mouse, RandomSource& random) {
  bool rowWarning = false;
  const std::optional<ReadyBoard> board = ReadBoard(screen, form, mouse, rowWarning);
  if (!board) return;
  PlayMove(FindBestMove(*board), rowWarning, stepDelay, screen.origin, form, mouse, random);
}

}  // namespace vorlint
