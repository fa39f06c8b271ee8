// The program's one random source, injectable so that tests and the simulator can fix it.
#pragma once

#include <cstdint>

namespace vorlint {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed(uint32_t seed) = 0;
  // A uniform draw r with 0 <= r < 1: 24 random bits times 2^-24, so r never rounds up to 1.
  virtual float Next() = 0;
};

// A whole number 0 .. n - 1 (n > 0): floor(r * n) for a fresh draw r, in double precision.
inline int32_t DrawBelow(RandomSource& random, int32_t n) {
  const auto drawn = static_cast<int32_t>(static_cast<double>(random.Next()) * n);
  return drawn < n ? drawn : n - 1;
}

// xoshiro128** over a SplitMix-expanded seed: small, fast and of good quality.
class DefaultRandom final : public RandomSource {
 public:
  explicit DefaultRandom(uint32_t seed = 1) { Seed(seed); }
  void Seed(uint32_t seed) override;
  float Next() override;

 private:
  uint32_t NextBits();
  uint32_t s_[4] = {};
};

}  // namespace vorlint
