// A page area of the expected size on which, step after step, neither a dialog nor the board's
// difficulty marker shows is most likely drawn at a browser zoom other than the default: then
// nothing of the game sits where the program looks. After long enough the status line names the
// cure instead of "No difficulty".
#pragma once

#include <cstdint>

namespace vorlint {

inline constexpr const char* kZoomHintCaption = "Set browser zoom to 100%";

class UnseenGame {
 public:
  // Steps in a row without a dialog or the marker before the hint: about ten seconds of play,
  // longer than any change of screen the game makes.
  static constexpr int32_t kStepsBeforeHint = 40;

  // One more step saw nothing of the game; true once the hint is due.
  bool Missed() {
    if (missed_ < kStepsBeforeHint) ++missed_;
    return missed_ >= kStepsBeforeHint;
  }
  // A step recognised a dialog or the board.
  void Seen() { missed_ = 0; }

 private:
  int32_t missed_ = 0;
};

}  // namespace vorlint
