// The planner: chooses among the legal moves by what they lead to, not by what they clear now.
// It looks kPlanDepth moves ahead: every move, then the most promising ones played on, each
// answered by the most promising next moves, and the last of them by every move. Between the
// moves rise the rows that the outlook foresees (the warning light, the pace learnt), drawn from
// the kinds the board shows, the same draws for every line. The boards the lines leave are valued
// by plan_evaluation.h. Pure and deterministic: the same board and outlook give the same choice.
#pragma once

#include <array>

#include "board/board.h"
#include "board/move_finder.h"
#include "board/plan_evaluation.h"
#include "board/row_pace.h"

namespace vorlint {

// The planner's reach, fixed so that its work per decision has a hard bound: the moves it looks
// ahead; at each but the last, the moves it plays on (the last is answered by every move); and
// the rows it samples for rows that rise after the first move (after later moves, one draw).
inline constexpr int kPlanDepth = 3;
inline constexpr std::array<int, kPlanDepth> kPlanBeam = {32, 6, 0};
inline constexpr int kPlanRowSamples = 2;
// The moves whose boards are searched for the chains they hold ready: of the last move, the most
// promising few; of the others, twice the moves played on.
inline constexpr int kPlanReadyLast = 4;

// The planner's move for `board`, with the outcome that SimulateMove gives it. `rows`: what is
// known of the next rows; when a row rises after this move, the move must leave every column room.
BestMove FindPlannedMove(const ReadyBoard& board, const RowOutlook& rows, const PlanWeights& weights = kPlanWeights);

}  // namespace vorlint
