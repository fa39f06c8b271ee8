#include "sim/input_audit.h"

#include <gtest/gtest.h>

namespace vorlint::sim {
namespace {

using K = InputEvent::Kind;

constexpr Rect kGame{100, 100, 900, 700};
constexpr Point kUser{50, 50};

InputEvent E(K kind, int32_t x, int32_t y) { return InputEvent{kind, {x, y}, 0}; }

TEST(InputAudit, CleanClicksAndDragsPass) {
  const std::vector<InputEvent> inputs = {
      E(K::Move, 185, 466),                                                             // placed after Start
      E(K::Move, 500, 300), E(K::Down, 500, 300), E(K::Up, 500, 300), E(K::Move, 185, 466),  // a click
      E(K::Move, 300, 400), E(K::Down, 300, 400), E(K::Move, 390, 400), E(K::Up, 390, 400),
      E(K::Move, 185, 466),  // a drag
  };
  const InputAuditResult r = AuditInputs(inputs, kGame, kUser);
  EXPECT_EQ(r.presses, 2);
  EXPECT_TRUE(r.violations.empty()) << r.violations.front();
}

TEST(InputAudit, EachBrokenRuleIsReported) {
  struct Case {
    const char* what;
    std::vector<InputEvent> inputs;
  } cases[] = {
      {"press outside", {E(K::Move, 950, 300), E(K::Down, 950, 300), E(K::Up, 950, 300), E(K::Move, 50, 50)}},
      {"never released", {E(K::Move, 500, 300), E(K::Down, 500, 300)}},
      {"cursor left behind", {E(K::Move, 500, 300), E(K::Down, 500, 300), E(K::Up, 500, 300)}},
      {"cursor put elsewhere",
       {E(K::Move, 500, 300), E(K::Down, 500, 300), E(K::Up, 500, 300), E(K::Move, 60, 60)}},
      {"release without press", {E(K::Up, 500, 300), E(K::Move, 50, 50)}},
  };
  for (const Case& c : cases) EXPECT_FALSE(AuditInputs(c.inputs, kGame, kUser).violations.empty()) << c.what;
}

}  // namespace
}  // namespace vorlint::sim
