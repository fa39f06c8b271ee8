// Whether a capture shows the game beyond doubt. Deciding how the screen draws the game (its
// scale, its colours) must never rest on one pixel that happens to match: only on a dialog's two
// points, or on the difficulty marker together with a whole board that reads.
#pragma once

#include <cstdint>
#include <optional>

#include "tracking/game_colors.h"
#include "vision/button_checks.h"
#include "vision/game_screen.h"

namespace vorlint {

// What a capture shows of the game beyond doubt: the first dialog whose two points match, else a
// whole board that reads, with its tiles; neither when it shows nothing surely. Whoever judges how
// well the game shows at a scale or in some colours goes by this, and weighs it in its own way.
struct SureSight {
  const ButtonCheck* dialog = nullptr;
  std::optional<int32_t> boardTiles;
  // The board holds no group of five or more, as a board at rest never does (such a group clears):
  // a page of blocks of the tiles' colours reads as a board of large groups.
  bool boardAtRest = false;
};
SureSight SeeSurely(const GameScreen& screen);

// What the capture shows surely of the game at `place` in the first of the colours the game may
// show (GameColors::Candidates) in which it shows anything surely.
SureSight SeeSurelyIn(const Image& capture, const GamePlace& place, const GameColors& colors);

// How many tiles the capture shows surely: 0 for a dialog, the tiles read for a board that reads;
// nothing when it does not show the game surely.
std::optional<int32_t> TilesSeenSurely(const GameScreen& screen);

// Whether the capture looks like the game's board with its colours off (ResemblesBoard within a
// tolerance far wider than any decision uses). It only chooses the words of the status line;
// nothing is read or pressed on it. Dialogs do not count: their large blue buttons resemble
// themselves loosely enough at another browser zoom too.
bool ResemblesGame(const GameScreen& screen);

}  // namespace vorlint
