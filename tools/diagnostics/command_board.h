#pragma once

#include <ostream>

#include "board/board.h"

namespace vorlint {

// What the play step decides on a playable board: "best C,R to T,Rt cleared N chain N combo N
// last N special 0|1 groups N" (or "best none") and the status line with its bold face.
void PrintDecision(const ReadyBoard& board, std::ostream& out);

// The Planner's choice beside it: "plan C,R to T,Rt cleared N ..." (or "plan none") and "plan
// status "caption"". `rowWarning`: a row rises after the move.
void PrintPlan(const ReadyBoard& board, bool rowWarning, std::ostream& out);

// vorlint-inspect board [FILE|-] [--plan [--warning]]: board text in, best move and status out,
// then the Planner's with --plan. argv[0] is "board".
int InspectBoard(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace vorlint
