// The planner: chooses among the legal moves by what they lead to, not by what they clear now.
// It plays each promising move on, through the next row when the screen warns of one (sampled,
// the same samples for every move), and the best answer to it, and values the boards they leave
// (see plan_evaluation.h). Pure and deterministic: the same board gives the same choice.
#pragma once

#include "board/board.h"
#include "board/move_finder.h"
#include "board/plan_evaluation.h"
#include "board/row_pace.h"

namespace vorlint {

// The planner's reach, fixed so that its work per decision has a hard bound: the first moves
// it plays on, and the rows it samples for a row that rises after the first move.
inline constexpr int kPlanBeam = 14;
inline constexpr int kPlanRowSamples = 4;

// The planner's move for `board`, with the outcome that SimulateMove gives it. `rows`: what is
// known of the next rows; when a row rises after this move, the move must leave every column room.
BestMove FindPlannedMove(const ReadyBoard& board, const RowOutlook& rows, const PlanWeights& weights = kPlanWeights);

}  // namespace vorlint
