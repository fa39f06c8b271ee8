#include "board/row_pace.h"

#include <algorithm>
#include <cmath>

#include "base/ticks.h"

namespace vorlint {

namespace {
// How much of the time a move takes the latest move counts for.
constexpr float kMoveTimeWeight = 0.25f;
}  // namespace

float RowPace::Spacing::Mean() const {
  float sum = 0;
  for (int i = 0; i < Size(); ++i) sum += kept[static_cast<size_t>(i)];
  return Size() == 0 ? 0 : sum / static_cast<float>(Size());
}

float RowPace::Spacing::Spread() const {
  const float mean = Mean();
  if (Size() < 2 || mean <= 0) return 0;
  float squares = 0;
  for (int i = 0; i < Size(); ++i) squares += (kept[static_cast<size_t>(i)] - mean) * (kept[static_cast<size_t>(i)] - mean);
  return std::sqrt(squares / static_cast<float>(Size())) / mean;
}

bool RowPace::OnTheClock() const {
  return msPerMove_ > 0 && msApart_.Size() > 0 && lightFailed_ && lightKeptFor_ < kLooksToTrustTheLight;
}

void RowPace::RowsRose(int rows, int32_t now) {
  // They rose at some moment between the two looks: spread evenly over that time.
  const int64_t gap = TicksBetween(lastLook_, now);
  for (int i = 1; i <= rows; ++i) {
    const int32_t at = TickAfter(lastLook_, static_cast<int32_t>(gap * i / (rows + 1)));
    if (rowSeen_) {
      movesApart_.Add(static_cast<float>(moves_ - lastRowMoves_));
      msApart_.Add(static_cast<float>(TicksBetween(lastRowTick_, at)));
    }
    rowSeen_ = true;
    lastRowMoves_ = moves_;
    lastRowTick_ = at;
  }
}

RowOutlook RowPace::Look(int32_t now, bool warned, int risen) {
  const int64_t moved = moves_ - movesAtLook_;
  if (!looked_ || interrupted_) {
    // The rows of this level or game count from its start; the first row ends no spacing.
    looked_ = true;
    interrupted_ = false;
    rowSeen_ = false;
    lastRowMoves_ = moves_;
    lastRowTick_ = now;
  } else {
    if (moved == 1) {
      const float ms = static_cast<float>(TicksBetween(lastLook_, now));
      msPerMove_ = msPerMove_ == 0 ? ms : msPerMove_ + kMoveTimeWeight * (ms - msPerMove_);
    }
    const int rows = risen >= 0 ? risen : (lastWarned_ && moved > 0 ? 1 : 0);
    if (rows > 0) RowsRose(rows, now);
    if (moved > 0) {
      const bool told = lastWarned_ == (rows > 0);
      lightFailed_ = lightFailed_ || !told;
      lightKeptFor_ = told ? lightKeptFor_ + 1 : 0;
    }
  }
  lastWarned_ = warned;
  lastLook_ = now;
  movesAtLook_ = moves_;

  RowOutlook outlook;
  outlook.warned = warned;
  outlook.movesToRow = warned ? 1 : 0;
  if (movesApart_.Size() == 0) return outlook;
  if (OnTheClock()) {
    const float msPerRow = msApart_.Mean();
    outlook.movesPerRow = msPerRow / msPerMove_;
    const float left = (msPerRow - static_cast<float>(TicksBetween(lastRowTick_, now))) / msPerMove_;
    if (!warned) outlook.movesToRow = std::max(1.0f, left);
  } else {
    // The light tells of the row after this move; without it the next one is further off.
    outlook.movesPerRow = std::max(1.0f, movesApart_.Mean());
    if (!warned) outlook.movesToRow = std::max(2.0f, outlook.movesPerRow - static_cast<float>(moves_ - lastRowMoves_));
  }
  return outlook;
}

}  // namespace vorlint
