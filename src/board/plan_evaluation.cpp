/*
 * Precomputes the chain weights and a table of squared excess by height, from the weights and the
 * tile count the search starts with, then sums board features over column heights.
 */
#include "board/plan_evaluation.h"

#include <algorithm>

namespace vorlint {

PlanEvaluation::PlanEvaluation(const PlanWeights& weights, int32_t tiles) : w(weights) {
  // With the default weights, 50 tiles give calm = (45 − 50) / 20 + 1 = 0.75, so each chain tile
  // counts 1 + 0.75 × 2 = 2.5.
  const float calm = std::clamp((weights.calmTiles - static_cast<float>(tiles)) / weights.calmRange + 1, 0.0f, 1.0f);
  perChainTile_ = weights.perChainTile + calm * weights.chainBonus;
  readyShare_ = calm * weights.perReadyChain;
  for (int32_t height = 0; height <= kBoardSize; ++height) {
    const float over = static_cast<float>(height - w.safeHeight);
    excess_[static_cast<size_t>(height)] = over > 0 ? over * over : 0;
  }
}

PlanFeatures PlanEvaluation::FeaturesOf(const std::array<int8_t, kBoardSize + 1>& heights, int32_t groups) const {
  PlanFeatures f;
  f.groups = groups;
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    f.tiles += heights[c];
    f.excessSquares += ExcessSquare(heights[c]);
    f.fullColumns += heights[c] >= kBoardSize ? 1 : 0;
  }
  return f;
}

}  // namespace vorlint
