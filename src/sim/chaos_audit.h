// Audits the program's synthetic input as it happens on a desktop that changes under it: the
// game window moves, closes and comes back, other windows cover it, and the program itself is
// ended and started again. Each press is judged against the game area as it stands at that
// moment, and each gesture (a click or a drag: aim, press, release) by what follows it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sim/sim_desktop.h"

namespace vorlint::sim {

class ChaosAudit {
 public:
  // Where the game takes input at this moment: the page area's window and the game area in
  // screen coordinates, or nothing while there is no game to press on.
  struct GameTarget {
    WindowHandle page;
    Rect area;
  };
  using GameNow = std::function<std::optional<GameTarget>()>;

  // At most this many violations are described; every one is counted.
  static constexpr size_t kDescribed = 20;

  ChaosAudit(SimDesktop& desktop, GameNow gameNow, Point startCursor);

  // Every synthetic input, as it happens.
  void OnInput(const InputEvent& e);
  // No handler of the program runs (it returned to the message loop, or its process ended): no
  // gesture can be under way, so the button must be up and the cursor back.
  void AtRest();

  int64_t Presses() const { return presses_; }
  // Presses that did not land on the game: outside the game area as it stood at the press, on a
  // window over it, or with no game there at all.
  int64_t Outside() const { return outside_; }
  // The button out of step with the program: down while no gesture is under way (counted once
  // per press), pressed again while down, or released while up.
  int64_t Held() const { return held_; }
  // Gestures after which the cursor did not go straight back to where it stood before.
  int64_t CursorNotBack() const { return cursorNotBack_; }
  const std::vector<std::string>& Described() const { return described_; }

 private:
  void Violation(int64_t& tally, const std::string& what, const InputEvent* e);
  // The gesture that ended with a release must be followed by the cursor's way home.
  void JudgeReturn(const InputEvent* next);

  SimDesktop& desktop_;
  GameNow gameNow_;
  Point cursor_;
  Point beforeLastMove_;
  std::optional<InputEvent> last_;
  Point home_;             // where the cursor stood before the gesture under way was aimed
  bool down_ = false;       // the program's button is down
  bool awaitingReturn_ = false;
  bool heldReported_ = false;  // the button held at rest was counted once
  int64_t presses_ = 0;
  int64_t outside_ = 0;
  int64_t held_ = 0;
  int64_t cursorNotBack_ = 0;
  std::vector<std::string> described_;
};

}  // namespace vorlint::sim
