// Stand-ins for the program's run state and random source, so that tests can stop a run when
// they like and fix every draw.
#pragma once

#include <vector>

#include "base/run_state.h"
#include "base/random_source.h"

namespace vorlint::fixtures {

// Running until a test says otherwise.
struct RunSwitch final : RunState {
  bool running = true;
  bool IsRunning() const override { return running; }
};

// Draws `draws` in order and then again from the start; 0.5 for ever when the list is empty.
struct ScriptedRandom final : RandomSource {
  std::vector<float> draws;
  size_t next = 0;

  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<float> d) : draws(std::move(d)) {}
  void Seed(uint32_t) override {}
  float Next() override { return draws.empty() ? 0.5f : draws[next++ % draws.size()]; }
};

}  // namespace vorlint::fixtures
