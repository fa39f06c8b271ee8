#include "tracking/game_evidence.h"

#include "board/board_reader.h"
#include "vision/button_checks.h"

namespace vorlint {

bool ShowsGameSurely(const GameScreen& screen) {
  return FirstMatchingCheck(screen) != nullptr || LookAtBoard(screen).verdict.Playable();
}

namespace {
// Far beyond the 7 to 9 levels of the comparisons, within the tens of levels by which a profile
// that nobody accounted for (a wide-gamut panel, HDR) moves the game's colours.
constexpr int16_t kResemblanceTolerance = 48;
}  // namespace

bool ResemblesGame(const GameScreen& screen) { return ResemblesBoard(screen, kResemblanceTolerance); }

}  // namespace vorlint
