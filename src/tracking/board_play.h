// The board half of the play step, run when no dialog asked for a click: read the board, find
// the best move, show what it is worth and drag it.
#pragma once

#include <cstdint>
#include <optional>

#include "base/random_source.h"
#include "board/board.h"
#include "board/move_finder.h"
#include "input/mouse_actuation.h"
#include "vision/game_screen.h"
#include "window/form.h"

namespace vorlint {

// The reader's phase. Returns the playable board, or nothing when the step ends here: with the
// reader's status shown and a short wait, or because the run was stopped meanwhile.
std::optional<ReadyBoard> ReadBoard(const GameScreen& screen, Form& form, MouseActuation& mouse, bool& rowWarning);

// The move phase: report, drag from the source cell to the landing cell at one random offset
// inside both, settle waits grown by chains and special clears, then "Another row" when the
// warning pixel said so. Once the run is stopped the status line is left to the pause.
// `place` is the game's place on the screen; `stepDelay` the pace of this step.
void PlayMove(const BestMove& move, bool rowWarning, int32_t stepDelay, const GamePlace& place, Form& form,
              MouseActuation& mouse, RandomSource& random);

void PlayBoard(const GameScreen& screen, int32_t stepDelay, Form& form, MouseActuation& mouse, RandomSource& random);

}  // namespace vorlint
