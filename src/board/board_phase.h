// The board half of the play step, run when no dialog asked for a click: read the board, find
// the best move, play it.
#pragma once

#include <cstdint>

#include "input/mouse_actuation.h"
#include "shell/form.h"
#include "shell/random_source.h"
#include "vision/game_screen.h"

namespace vorlint {

void PlayBoard(const GameScreen& screen, int32_t stepDelay, Form& form, MouseActuation& mouse, RandomSource& random);

}  // namespace vorlint
