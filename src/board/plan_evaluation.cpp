#include "board/plan_evaluation.h"

namespace vorlint {

PlanFeatures FeaturesOf(const PlanWeights& w, const std::array<int8_t, kBoardSize + 1>& heights, int32_t groups) {
  PlanFeatures f;
  f.groups = groups;
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    f.tiles += heights[c];
    f.excessSquares += ExcessSquare(w, heights[c]);
    f.fullColumns += heights[c] >= kBoardSize ? 1 : 0;
  }
  return f;
}

}  // namespace vorlint
