/*
 * Expands one 32-bit seed into the four state words by successive SplitMix64 steps; each draw then
 * advances the xoshiro128** state.
 */
#include "base/random_source.h"

namespace vorlint {

namespace {
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void DefaultRandom::Seed(uint32_t seed) {
  uint64_t z = seed;
  for (uint32_t& word : s_) {
    z += 0x9E3779B97F4A7C15ull;
    uint64_t x = z;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    word = static_cast<uint32_t>(x ^ (x >> 31));
  }
}

uint32_t DefaultRandom::NextBits() {
  const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

// The high 24 bits fit a float's significand exactly, so the largest draw, (2^24 - 1) / 2^24,
// stays below 1.
float DefaultRandom::Next() { return static_cast<float>(NextBits() >> 8) * 0x1.0p-24f; }

}  // namespace vorlint
