// How the planner values a board that a move leaves: a struct of named weights and one function
// over a few features of the board. The search knows none of their meanings, so tuning changes
// these numbers and not the search.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "board/board.h"

namespace vorlint {

struct PlanWeights {
  // The move's clears.
  float perTileCleared = 1.0f;
  float perChainTile = 1.0f;  // per tile cleared, for each cascade step before the one it clears in
  // The board it leaves.
  float perTileLeft = -0.25f;
  float perGroup = -0.45f;      // fewer, larger groups of a kind are closer to a clear
  int32_t safeHeight = 6;       // columns up to this height cost nothing
  float perExcessSquare = -0.6f;  // per column: the square of its height above safeHeight
  float perFullColumn = -25.0f;   // a column without room: the next row overflows it
  // A chain held ready: what clearing a group of four would set off, valued as clears, times this.
  float perReadyChain = 1.5f;
  // Chains are worth waiting for while the board is calm: with fewer than calmTiles tiles on it
  // each cascade step counts chainBonus more per tile, and the chains held ready count in full;
  // with calmRange tiles more, neither counts.
  float chainBonus = 2.0f;
  float calmTiles = 45.0f;
  float calmRange = 20.0f;
  // What the moves after the first are worth beside it.
  float lookAhead = 0.8f;
};

inline constexpr PlanWeights kPlanWeights{};

// What the evaluation sees of a board on which nothing clears.
struct PlanFeatures {
  int32_t tiles = 0;
  int32_t groups = 0;
  float excessSquares = 0;  // sum over columns of max(0, height - safeHeight)^2
  int32_t fullColumns = 0;
};

// The valuation of boards in one search: the weights, and how calm the board of `tiles` tiles that
// the search starts from is.
class PlanEvaluation {
 public:
  PlanEvaluation(const PlanWeights& weights, int32_t tiles);

  // The squared excess of one column of `height` tiles (0..10).
  float ExcessSquare(int32_t height) const { return excess_[static_cast<size_t>(height)]; }
  // The features of a board of column `heights` (index 1..10) with `groups` groups.
  PlanFeatures FeaturesOf(const std::array<int8_t, kBoardSize + 1>& heights, int32_t groups) const;

  // The value of clearing `cleared` tiles, `chainTiles` of them counted once per earlier cascade step.
  float ClearValue(int32_t cleared, int32_t chainTiles) const {
    return w.perTileCleared * static_cast<float>(cleared) + perChainTile_ * static_cast<float>(chainTiles);
  }
  // What a chain held ready that would clear like that is worth.
  float ReadyValue(int32_t cleared, int32_t chainTiles) const { return readyShare_ * ClearValue(cleared, chainTiles); }
  bool CountsReadyChains() const { return readyShare_ != 0; }
  // The value of a board left standing; higher is better.
  float BoardValue(const PlanFeatures& f) const {
    return w.perTileLeft * static_cast<float>(f.tiles) + w.perGroup * static_cast<float>(f.groups) +
           w.perExcessSquare * f.excessSquares + w.perFullColumn * static_cast<float>(f.fullColumns);
  }

  const PlanWeights& w;

 private:
  std::array<float, kBoardSize + 1> excess_{};  // by height
  float perChainTile_;
  float readyShare_;
};

}  // namespace vorlint
