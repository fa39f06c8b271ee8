/*
 * Builds the table behind ShownColors::Of, probing linearly from each colour's hashed slot, and
 * tells how far the table moves any reference.
 */
#include "vision/shown_colors.h"

#include "vision/color_near.h"

namespace vorlint {

bool ShownColors::Assign(std::span<const Color> references, std::span<const Color> shown) {
  if (references.size() != shown.size()) return false;
  ShownColors made;
  int32_t count = 0;
  for (size_t i = 0; i < references.size(); ++i) {
    uint32_t slot = Slot(references[i]);
    while (made.used_[slot] && made.keys_[slot] != references[i]) slot = (slot + 1) % kSlots;
    if (!made.used_[slot]) {
      // One slot stays free, so that a lookup of an unknown colour ends.
      if (++count >= kSlots) return false;
      made.used_[slot] = true;
      made.keys_[slot] = references[i];
    }
    made.values_[slot] = shown[i];
  }
  *this = made;
  return true;
}

bool ShownColors::MovesAtMost(int16_t levels) const {
  for (int32_t slot = 0; slot < kSlots; ++slot)
    if (used_[slot] && !ColorNear(keys_[slot], values_[slot], static_cast<int16_t>(levels + 1))) return false;
  return true;
}

}  // namespace vorlint
