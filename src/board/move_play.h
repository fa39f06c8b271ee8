// The last phase of the play step: say what the chosen move is worth, drag the stack, and pause
// while the game plays out the clears.
#pragma once

#include <optional>
#include <string>

#include "board/move_finder.h"
#include "input/mouse_actuation.h"
#include "platform/geometry.h"
#include "shell/form.h"
#include "shell/random_source.h"

namespace vorlint {

struct MoveReport {
  std::string caption;
  std::optional<bool> bold;  // unset: the label keeps its face
};

// "3,8  to  5,8" for a move that clears nothing, then by precedence: "N combo!", "N chain for
// M!", "Bomb/Ice!", or the count and name of the last kind cleared ("5 red dogs").
MoveReport ReportMove(const BestMove& move);

// What the status line shows when no move is legal (every tile in one column, or no room).
constexpr const char* kNoMoveCaption = "No move";

// The move phase: report, drag from the source cell to the landing cell at one random offset
// inside both, settle waits grown by chains and special clears, then "Another row" when the
// warning pixel said so. `origin` is the game origin; `stepDelay` the pace of this step.
void PlayMove(const BestMove& move, bool rowWarning, int32_t stepDelay, Point origin, Form& form,
              MouseActuation& mouse, RandomSource& random);

}  // namespace vorlint
