#include "tracking/game_evidence.h"

#include "board/board_reader.h"
#include "vision/button_checks.h"

namespace vorlint {

bool ShowsGameSurely(const GameScreen& screen) {
  return FirstMatchingCheck(screen) != nullptr || LookAtBoard(screen).verdict.Playable();
}

}  // namespace vorlint
