// Any screen with the game origin anywhere, through what a play step decides on its capture, as
// vorlint-inspect screen runs it: the dialog table, else the board reader, else the move search
// and its report. A sum that leaves the 32-bit range is a fault the step's trap ends it with, and
// only an origin at the end of that range may cause one.
#include <cstddef>
#include <cstdint>

#include "board/board_reader.h"
#include "board/move_finder.h"
#include "board/move_report.h"
#include "fuzz_check.h"
#include "screen_input.h"
#include "vision/button_checks.h"
#include "base/checked_math.h"
#include "vision/game_screen.h"

namespace {

using namespace vorlint;
using fuzz::Require;

// Every point the step samples lies less than this far right of and below the origin.
constexpr int32_t kReach = 1000;

void Decide(const GameScreen& screen) {
  if (FirstMatchingCheck(screen) != nullptr) return;
  const BoardLook look = LookAtBoard(screen);
  const BoardVerdict& verdict = look.verdict;
  if (!verdict.Playable()) {
    Require(verdict.status == "No difficulty" || verdict.status == "No animals" ||
                verdict.status.starts_with("Bad animal: "),
            "the reader stops with one of its three statuses");
    return;
  }
  const BestMove best = FindBestMove(verdict.ready);
  if (best.Found()) Require(!ReportMove(best).caption.empty(), "a move is reported on the status line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::ScreenCanvas canvas;
  const fuzz::ScreenInput input = fuzz::DecodeScreenInput(data, size);
  const GameScreen screen{canvas.Paint(input), GamePlace{input.origin, DisplayScale{}}};  // at 100 %
  try {
    Decide(screen);
  } catch (const StepFault&) {
    Require(input.origin.x > INT32_MAX - kReach || input.origin.y > INT32_MAX - kReach,
            "only an origin at the end of the 32-bit range makes the step's sums overflow");
  }
  return 0;
}
