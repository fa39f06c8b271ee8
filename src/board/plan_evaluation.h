// How the planner values a board that a move leaves: a struct of named weights and one function
// over a few features of the board. The search knows none of their meanings, so tuning changes
// these numbers and not the search.
#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"

namespace vorlint {

struct PlanWeights {
  // The move's clears.
  float perTileCleared = 1.0f;
  float perChainTile = 0.6f;  // per tile cleared, for each cascade step before the one it clears in
  // The board it leaves.
  float perTileLeft = -0.25f;
  float perGroup = -0.45f;      // fewer, larger groups of a kind are closer to a clear
  int32_t safeHeight = 6;       // columns up to this height cost nothing
  float perExcessSquare = -0.6f;  // per column: the square of its height above safeHeight
  float perFullColumn = -25.0f;   // a column without room: the next row overflows it
  // What the moves after the first are worth beside it.
  float lookAhead = 0.9f;
};

inline constexpr PlanWeights kPlanWeights{};

// What the evaluation sees of a board on which nothing clears.
struct PlanFeatures {
  int32_t tiles = 0;
  int32_t groups = 0;
  int32_t excessSquares = 0;  // sum over columns of max(0, height - safeHeight)^2
  int32_t fullColumns = 0;
};

// The squared excess of one column of `height` tiles.
constexpr int32_t ExcessSquare(const PlanWeights& w, int32_t height) {
  const int32_t over = height > w.safeHeight ? height - w.safeHeight : 0;
  return over * over;
}

// The features of a board of column `heights` (index 1..10) with `groups` groups.
PlanFeatures FeaturesOf(const PlanWeights& w, const std::array<int8_t, kBoardSize + 1>& heights, int32_t groups);

// The value of clearing `cleared` tiles, `chainTiles` of them counted once per earlier cascade step.
inline float ClearValue(const PlanWeights& w, int32_t cleared, int32_t chainTiles) {
  return w.perTileCleared * static_cast<float>(cleared) + w.perChainTile * static_cast<float>(chainTiles);
}

// The value of a board left standing; higher is better.
inline float BoardValue(const PlanWeights& w, const PlanFeatures& f) {
  return w.perTileLeft * static_cast<float>(f.tiles) + w.perGroup * static_cast<float>(f.groups) +
         w.perExcessSquare * static_cast<float>(f.excessSquares) + w.perFullColumn * static_cast<float>(f.fullColumns);
}

}  // namespace vorlint
