// The legal moves of a bit board, column by column and each lift one tile longer than the last,
// so that a LiftedBoard follows them one tile at a time. Shared by the move finder and the
// planner, so that both search the same moves in the same order.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "board/bit_board.h"
#include "board/lifted_board.h"

namespace vorlint::bitboard {

// roomFor[n]: bit t set when column t has a tile and room for n more. Shrinks as n grows.
inline std::array<uint16_t, kBoardSize + 1> RoomFor(const SimBoard& base) {
  std::array<uint16_t, kBoardSize + 1> roomFor{};
  for (int32_t t = 1; t <= kBoardSize; ++t) {
    for (int n = 1; base.height[t] > 0 && base.height[t] + n <= kBoardSize; ++n) roomFor[n] |= uint16_t(1u << t);
  }
  return roomFor;
}

// Calls visit(column, row, target, lifted) for every legal move of `base`.
template <typename Visit>
void ForEachLegalMove(const SimBoard& base, Visit&& visit) {
  const std::array<uint16_t, kBoardSize + 1> roomFor = RoomFor(base);
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    for (int n = 1; n <= base.height[c]; ++n) {
      const uint32_t targets = roomFor[n] & ~(1u << c);
      if (targets == 0) break;
      const int32_t row = kBoardSize - base.height[c] + n;
      for (uint32_t rest = targets; rest != 0; rest &= rest - 1) visit(c, row, std::countr_zero(rest), n);
    }
  }
}

// Calls visit(column, row, target, lifted, verdict) for every legal move of `base`, which must
// hold no group of five, in the order of ForEachLegalMove: the drop judged without simulating it.
template <typename Visit>
void ForEachMove(const SimBoard& base, Visit&& visit) {
  const std::array<uint16_t, kBoardSize + 1> roomFor = RoomFor(base);
  LiftedBoard lifted(base);
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    if (base.height[c] == 0) continue;
    lifted.BeginColumn(c);
    for (int n = 1; n <= base.height[c]; ++n) {
      const uint32_t targets = roomFor[n] & ~(1u << c);
      if (targets == 0) break;
      lifted.LiftNext();
      const int32_t row = kBoardSize - base.height[c] + n;
      for (uint32_t rest = targets; rest != 0; rest &= rest - 1) {
        const int32_t t = std::countr_zero(rest);
        visit(c, row, t, n, lifted.Drop(t));
      }
    }
  }
}

}  // namespace vorlint::bitboard
