#include "sim/chaos_audit.h"

namespace vorlint::sim {

namespace {
std::string Describe(const InputEvent& e) {
  return " at " + std::to_string(e.time) + " ms (" + std::to_string(e.at.x) + "," + std::to_string(e.at.y) + ")";
}
}  // namespace

ChaosAudit::ChaosAudit(SimDesktop& desktop, GameNow gameNow, Point startCursor)
    : desktop_(desktop), gameNow_(std::move(gameNow)), cursor_(startCursor), beforeLastMove_(startCursor),
      home_(startCursor) {}

void ChaosAudit::Violation(int64_t& tally, const std::string& what, const InputEvent* e) {
  ++tally;
  if (described_.size() < kDescribed) described_.push_back(what + (e != nullptr ? Describe(*e) : std::string()));
}

void ChaosAudit::JudgeReturn(const InputEvent* next) {
  awaitingReturn_ = false;
  if (next == nullptr || next->kind != InputEvent::Kind::Move || next->at != home_)
    Violation(cursorNotBack_, "the cursor was not put back after the release", next);
}

void ChaosAudit::OnInput(const InputEvent& e) {
  if (awaitingReturn_) JudgeReturn(&e);
  switch (e.kind) {
    case InputEvent::Kind::Move:
      beforeLastMove_ = cursor_;
      cursor_ = e.at;
      break;
    case InputEvent::Kind::Down: {
      ++presses_;
      if (down_) Violation(held_, "a second press while the button is down", &e);
      // The gesture was aimed by the move just before the press, if there was one.
      home_ = last_ && last_->kind == InputEvent::Kind::Move ? beforeLastMove_ : cursor_;
      const std::optional<GameTarget> game = gameNow_();
      if (!game) Violation(outside_, "a press with no game to take it", &e);
      else if (!game->area.Contains(e.at)) Violation(outside_, "a press outside the game area", &e);
      else if (desktop_.WindowFromPoint(e.at) != game->page) Violation(outside_, "a press on a window over the game", &e);
      down_ = true;
      heldReported_ = false;
      break;
    }
    case InputEvent::Kind::Up:
      if (!down_) Violation(held_, "a release while the button is up", &e);
      down_ = false;
      awaitingReturn_ = true;
      break;
  }
  last_ = e;
}

void ChaosAudit::AtRest() {
  if (awaitingReturn_) JudgeReturn(nullptr);
  if (desktop_.ButtonDown() && !heldReported_) {
    heldReported_ = true;
    Violation(held_, "the button is down while the program is not dragging", last_ ? &*last_ : nullptr);
  }
}

}  // namespace vorlint::sim
