// What a step's decision rested on, looked at again right before a press. A browser without a
// page area draws the page in its own window, under its toolbars: a bar that opens there (the
// find bar, the bookmarks bar, a notification) moves the page inside the window, which no check
// of windows sees. One small capture of the points the decision read tells whether the page is
// still where it was.
#pragma once

#include "board/board.h"
#include "ports/desktop.h"
#include "vision/button_checks.h"
#include "vision/game_screen.h"

namespace vorlint {

class DecisionLook {
 public:
  // A dialog's button: its two points.
  static DecisionLook OfDialog(const ButtonCheck& check) { return DecisionLook(&check, BoardCell{}, kEmpty); }
  // A move: the difficulty marker, and the tile of `kind` at `cell` (see PlayBoard for which).
  static DecisionLook OfMove(BoardCell cell, TileKind kind) { return DecisionLook(nullptr, cell, kind); }

  // Whether a fresh capture at `place`, compared with the references as `colors` has them (none:
  // the game's own colours), still shows what the decision read.
  bool StillShown(Desktop& desktop, const GamePlace& place, const ShownColors* colors) const;

 private:
  DecisionLook(const ButtonCheck* dialog, BoardCell cell, TileKind kind) : dialog_(dialog), cell_(cell), kind_(kind) {}

  const ButtonCheck* dialog_;
  BoardCell cell_;
  TileKind kind_;
};

}  // namespace vorlint
