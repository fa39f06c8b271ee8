// The board half of the play step, run when no dialog asked for a click: read the board, make
// sure it stands still, find the best move, show what it is worth and drag it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/random_source.h"
#include "board/board.h"
#include "board/move_finder.h"
#include "board/row_pace.h"
#include "input/mouse_actuation.h"
#include "ports/desktop.h"
#include "tracking/board_watch.h"
#include "tracking/decision_look.h"
#include "vision/game_screen.h"
#include "window/form.h"

namespace vorlint {

// The press check for a decision: asked before each press and release it makes (PressCheck).
using DecisionPressCheck = std::function<PressCheck(const DecisionLook& decision)>;

// How the move for a board is chosen; `rows`: what the screen and the rows seen so far tell of the
// next rows (the warning light, the pace).
using MoveChooser = BestMove (*)(const ReadyBoard& board, const RowOutlook& rows);
// The move finder's rule: the biggest clear now, else the fewest groups.
BestMove ChooseFoundMove(const ReadyBoard& board, const RowOutlook& rows);
// The planner's choice (see board/planner.h).
BestMove ChoosePlannedMove(const ReadyBoard& board, const RowOutlook& rows);

// The reader's phase. Returns the playable board, or nothing when the step ends here: with the
// reader's status shown and a short wait, or because the run was stopped meanwhile.
std::optional<ReadyBoard> ReadBoard(const GameScreen& screen, Form& form, MouseActuation& mouse, bool& rowWarning);

// The move phase: report, drag from the source cell to the landing cell at one random offset
// inside both, settle waits grown by chains and special clears, then "Another row" when the
// warning pixel said so. Once the run is stopped the status line is left to the pause.
// `place` is the game's place on the screen; `stepDelay` the pace of this step; `mayPress` is asked
// before the press and `mayRelease` before the release, and the step ends without a drag when the
// game is no longer where the capture saw it. Returns whether it dragged.
bool PlayMove(const BestMove& move, bool rowWarning, int32_t stepDelay, const GamePlace& place, Form& form,
              MouseActuation& mouse, RandomSource& random, const PressCheck& mayPress, const PressCheck& mayRelease);

// Plays the board of `screen` once it is known to stand still (see BoardWatch): when it is the
// board the last drag should leave, at once; else only if a second capture kSecondLookMs later
// shows the same. While the game leaves the last drag unanswered it shows kNotRespondingCaption
// and waits the step's pace instead. `choose` picks the move. Before the press, the game must
// still show the tile to be lifted, in every browser (a game that raises rows on a clock may have
// changed the board since the capture, or ended the level); and `onGame`'s check for the move
// must hold before the press and the release. Returns whether the board read (the
// reader found it playable).
bool PlayBoard(Desktop& desktop, const GameScreen& screen, int32_t stepDelay, BoardWatch& watch, Form& form,
               MouseActuation& mouse, RandomSource& random, const DecisionPressCheck& onGame,
               MoveChooser choose = &ChooseFoundMove);

}  // namespace vorlint
