// The reference colours as the game's monitor shows them: each of the game's sRGB references
// paired with the colour a capture holds of it there. Made once per monitor from a colour
// library's conversion; every comparison then takes its reference through Of.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/image.h"

namespace vorlint {

class ShownColors {
 public:
  // Room for every distinct reference the program compares against, with slack for the probe.
  static constexpr int32_t kSlots = 128;

  // `shown[i]` is how `references[i]` shows. False (and nothing kept) when the lists differ in
  // length or hold more distinct references than fit.
  bool Assign(std::span<const Color> references, std::span<const Color> shown);

  // The colour the capture holds of `reference`; a reference that was never assigned is its own.
  Color Of(Color reference) const {
    for (uint32_t slot = Slot(reference);; slot = (slot + 1) % kSlots) {
      if (!used_[slot]) return reference;
      if (keys_[slot] == reference) return values_[slot];
    }
  }

  // Every reference shows within `levels` of itself in each channel.
  bool MovesAtMost(int16_t levels) const;

 private:
  static constexpr uint32_t Slot(Color c) { return (static_cast<uint32_t>(c) * 2654435761u >> 25) % kSlots; }

  std::array<Color, kSlots> keys_{};
  std::array<Color, kSlots> values_{};
  std::array<bool, kSlots> used_{};
};

}  // namespace vorlint
