#include "sim/input_audit.h"

namespace vorlint::sim {

namespace {
std::string Describe(const InputEvent& e) {
  return "at " + std::to_string(e.time) + " ms (" + std::to_string(e.at.x) + "," + std::to_string(e.at.y) + ")";
}
}  // namespace

InputAuditResult AuditInputs(const std::vector<InputEvent>& inputs, Rect gameArea, Point startCursor) {
  InputAuditResult result;
  Point cursor = startCursor;
  Point beforeLastMove = startCursor;
  Point beforeGesture = startCursor;  // where the cursor stood before the press was aimed
  bool held = false;
  for (size_t i = 0; i < inputs.size(); ++i) {
    const InputEvent& e = inputs[i];
    switch (e.kind) {
      case InputEvent::Kind::Move:
        beforeLastMove = cursor;
        cursor = e.at;
        break;
      case InputEvent::Kind::Down: {
        ++result.presses;
        if (held) result.violations.push_back("a second press while the button is down " + Describe(e));
        if (!gameArea.Contains(e.at)) result.violations.push_back("a press outside the game area " + Describe(e));
        const bool aimed = i > 0 && inputs[i - 1].kind == InputEvent::Kind::Move;
        beforeGesture = aimed ? beforeLastMove : cursor;
        held = true;
        break;
      }
      case InputEvent::Kind::Up: {
        if (!held) result.violations.push_back("a release without a press " + Describe(e));
        held = false;
        const bool putBack = i + 1 < inputs.size() && inputs[i + 1].kind == InputEvent::Kind::Move &&
                             inputs[i + 1].at == beforeGesture;
        if (!putBack) result.violations.push_back("the cursor was not put back after the release " + Describe(e));
        break;
      }
    }
  }
  if (held) result.violations.push_back("the button is still down at the end");
  return result;
}

}  // namespace vorlint::sim
