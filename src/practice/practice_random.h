// The practice game's own random numbers: SplitMix64, the same sequence on every platform and
// compiler, so that a seed always gives the same game.
#pragma once

#include <cstdint>

namespace vorlint::practice {

class PracticeRandom {
 public:
  explicit PracticeRandom(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number in [0, n), n > 0, without the bias of a plain remainder.
  int Below(int n) {
    const uint64_t bound = static_cast<uint64_t>(n);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t r;
    do r = Next();
    while (r >= limit);
    return static_cast<int>(r % bound);
  }
  // True with probability 1 / n.
  bool OneIn(int n) { return Below(n) == 0; }

 private:
  uint64_t state_;
};

}  // namespace vorlint::practice
