// What a chosen move is worth on the status line, and how the play step carries it out: where
// the drag presses and releases, and how long the game needs to play out the clears. Pure
// decisions; the play step shows them and acts on them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "board/move_finder.h"

namespace vorlint {

struct MoveReport {
  std::string caption;
  std::optional<bool> bold;  // unset: the label keeps its face
};

// "3,8  to  5,8" for a move that clears nothing, then by precedence: "N combo!", "N chain for
// M!", "Bomb/Ice!", or the count and name of the last kind cleared ("5 red dogs").
MoveReport ReportMove(const BestMove& move);

// What the status line shows when no move is legal (every tile in one column, or no room); the
// step then waits its pace.
constexpr const char* kNoMoveCaption = "No move";

// What the status line shows, for this long, when the warning pixel said that a new row rises
// after this move.
constexpr const char* kAnotherRowCaption = "Another row";
constexpr int32_t kAnotherRowMs = 1000;

struct MovePlan {
  MoveReport report;
  Point press;              // offsets from the game origin, inside the lifted tile's cell
  Point release;            // inside the landing cell, at the same offset within it
  int32_t dragPause = 0;    // before the press, while held and before the release
  int32_t settleMs = 0;     // after the release, while the game clears: grown by chains and specials
  int32_t afterClearMs = 0; // once the face is plain again; 0 when nothing cleared
  bool anotherRow = false;  // show kAnotherRowCaption for kAnotherRowMs last
};

// The plan for a found move at a step pace of `stepDelay` ms. `jitter` (each 0..24) places both
// points 10 + jitter pixels into their cells. Sums beyond the 32-bit range are a StepFault.
MovePlan PlanMove(const BestMove& move, bool rowWarning, int32_t stepDelay, Point jitter);

}  // namespace vorlint
