#include "board/bit_board.h"

#include <cassert>

namespace vorlint::bitboard {

bool SimBoard::Consistent() const {
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    if (height[c] < 0 || height[c] > kBoardSize) return false;
    if ((stack[c] & ~LowNibbles(height[c])) != 0) return false;
    for (int p = 0; p < kBoardSize; ++p) {
      const TileKind kind = KindAt(c, p);
      if ((p < height[c]) != (kind != kEmpty)) return false;
      for (int k = 1; k <= kStar; ++k) {
        if (((ofKind[k] & Bit(c, p)) != 0) != (kind == k)) return false;
      }
    }
  }
  return true;
}

SimBoard FromBoard(const ReadyBoard& ready) {
  SimBoard sim;
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    if (ready.topRow[c] == 0) continue;
    sim.height[c] = static_cast<int8_t>(kBoardSize + 1 - ready.topRow[c]);
    for (int p = 0; p < sim.height[c]; ++p) {
      const TileKind kind = ready.board.At(c, kBoardSize - p);
      sim.stack[c] |= static_cast<uint64_t>(kind) << (kNibble * p);
      sim.ofKind[kind] |= Bit(c, p);
    }
  }
  assert(sim.Consistent());
  return sim;
}

}  // namespace vorlint::bitboard
