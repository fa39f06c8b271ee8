#include "tracking/game_evidence.h"

#include "board/bit_board.h"
#include "board/board_reader.h"

namespace vorlint {

SureSight SeeSurely(const GameScreen& screen) {
  if (const ButtonCheck* check = FirstMatchingCheck(screen)) return SureSight{check, std::nullopt};
  const BoardLook look = LookAtBoard(screen);
  if (look.verdict.Playable())
    return SureSight{nullptr, look.verdict.ready.tileCount, !bitboard::FromBoard(look.verdict.ready).HoldsClearingGroup()};
  return SureSight{};
}

SureSight SeeSurelyIn(const Image& capture, const GamePlace& place, const GameColors& colors) {
  for (const ShownColors* shown : colors.Candidates()) {
    const SureSight seen = SeeSurely(GameScreen{capture, place, shown});
    if (seen.dialog != nullptr || seen.boardTiles) return seen;
  }
  return SureSight{};
}

std::optional<int32_t> TilesSeenSurely(const GameScreen& screen) {
  const SureSight seen = SeeSurely(screen);
  return seen.dialog != nullptr ? std::optional<int32_t>(0) : seen.boardTiles;
}

namespace {
// Far beyond the 7 to 9 levels of the comparisons, within the tens of levels by which a profile
// that nobody accounted for (a wide-gamut panel, HDR) moves the game's colours.
constexpr int16_t kResemblanceTolerance = 48;
}  // namespace

bool ResemblesGame(const GameScreen& screen) { return ResemblesBoard(screen, kResemblanceTolerance); }

}  // namespace vorlint
