#include "tracking/game_evidence.h"

#include "board/board_reader.h"
#include "vision/button_checks.h"

namespace vorlint {

bool ShowsGameSurely(const GameScreen& screen) { return TilesSeenSurely(screen).has_value(); }

std::optional<int32_t> TilesSeenSurely(const GameScreen& screen) {
  if (FirstMatchingCheck(screen) != nullptr) return 0;
  const BoardLook look = LookAtBoard(screen);
  if (look.verdict.Playable()) return look.verdict.ready.tileCount;
  return std::nullopt;
}

namespace {
// Far beyond the 7 to 9 levels of the comparisons, within the tens of levels by which a profile
// that nobody accounted for (a wide-gamut panel, HDR) moves the game's colours.
constexpr int16_t kResemblanceTolerance = 48;
}  // namespace

bool ResemblesGame(const GameScreen& screen) { return ResemblesBoard(screen, kResemblanceTolerance); }

}  // namespace vorlint
