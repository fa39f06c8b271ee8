// The move search written plainly, rule by rule, with the tile list, the labelling passes and
// the cell-by-cell gravity: the reference that the fast search must agree with exactly.
#pragma once

#include <array>

#include "board/board.h"
#include "board/move_finder.h"

namespace vorlint::oracle {

inline MoveOutcome SimulateMove(const ReadyBoard& board, int32_t column, int32_t row, int32_t target) {
  // Rows and columns 0 and 11 stay empty, so the neighbour lookups in the labelling never leave
  // the array.
  std::array<std::array<TileKind, 12>, 12> sim{};
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r) sim[c][r] = board.board.At(c, r);
  // lifted counts the tiles from the column's top down to row: with topRow 6 and row 8 it is 3,
  // and a target whose top is row 9 takes them on rows 6 to 8 in the same order.
  const int lifted = row - board.topRow[column] + 1;
  const int newTop = board.topRow[target] - lifted;
  std::array<TileKind, 10> stack{};
  for (int i = 0; i < lifted; ++i) {
    stack[i] = sim[column][board.topRow[column] + i];
    sim[column][board.topRow[column] + i] = 0;
  }
  for (int i = 0; i < lifted; ++i) sim[target][newTop + i] = stack[i];

  MoveOutcome outcome;
  for (;;) {
    // Each pass numbers the tiles from 1 in row-major order, labels same-kind groups, clears the
    // large ones and lets the tiles above fall; it repeats until nothing clears.
    std::array<int, 101> listC{}, listR{}, groupOf{}, groupSize{};
    int tiles = 0;
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c)
        if (sim[c][r] > 0) {
          ++tiles;
          listC[tiles] = c;
          listR[tiles] = r;
        }
    std::array<std::array<int, 12>, 12> label{};
    int groups = 0;
    for (int i = 1; i <= tiles; ++i) {
      if (groupOf[i] != 0) continue;
      ++groups;
      groupOf[i] = groups;
      groupSize[groups] = 1;
      label[listC[i]][listR[i]] = groups;
      // Rescans the later tiles until a full scan adds none; a tile joins when it has the same
      // kind and touches a tile already labelled with this group.
      for (bool added = true; added;) {
        added = false;
        for (int j = i + 1; j <= tiles; ++j) {
          const int c = listC[j], r = listR[j];
          if (groupOf[j] != 0 || sim[c][r] != sim[listC[i]][listR[i]]) continue;
          if (label[c - 1][r] == groups || label[c + 1][r] == groups || label[c][r - 1] == groups ||
              label[c][r + 1] == groups) {
            groupOf[j] = groups;
            label[c][r] = groups;
            ++groupSize[groups];
            added = true;
          }
        }
      }
    }
    std::array<bool, 101> clearing{};
    int m = 0, s = 0;
    for (int g = 1; g <= groups; ++g)
      if (groupSize[g] > 4) {
        clearing[g] = true;
        ++m;
        s += groupSize[g];
      }
    outcome.cleared = static_cast<int16_t>(outcome.cleared + s);
    // Set only when two or more groups clear in the same step, and a later chain step overwrites
    // it.
    if (m > 1) outcome.comboSize = static_cast<int16_t>(s);
    if (m == 0) {
      outcome.groupsLeft = static_cast<int16_t>(groups);
      return outcome;
    }
    ++outcome.chainSteps;
    for (int c = 1; c <= 10; ++c) {
      for (int r = 10; r >= 1; --r) {
        if (sim[c][r] == 0) continue;
        // Label 0 marks an empty cell and never clears, so the loop ends once the cell's new
        // occupant stays; the same r is checked again because each removal pulls the column down
        // one row.
        while (clearing[label[c][r]]) {
          outcome.lastKind = sim[c][r];
          if (BoardCell{c, r} == board.specialCell) outcome.specialHit = true;
          for (int above = r; above > 1; --above) {
            sim[c][above] = sim[c][above - 1];
            label[c][above] = label[c][above - 1];
          }
          sim[c][1] = 0;
          label[c][1] = 0;
        }
      }
    }
  }
}

// `onCandidate(column, row, target, outcome)` sees every legal move in loop order.
template <typename OnCandidate>
BestMove FindBestMove(const ReadyBoard& board, OnCandidate onCandidate) {
  BestMove best;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      if (board.board.At(c, r) <= 0) continue;
      for (int t = 1; t <= 10; ++t) {
        const int lifted = r - board.topRow[c] + 1;
        // Legal only when the lifted stack fits above the target's top row and the target is
        // another column.
        if (board.topRow[t] - lifted <= 0 || t == c) continue;
        const MoveOutcome o = oracle::SimulateMove(board, c, r, t);
        onCandidate(c, r, t, o);
        // More cleared tiles win; while the best so far clears nothing, fewer groups left wins;
        // ties keep the earlier move.
        if (o.cleared > best.outcome.cleared ||
            (best.outcome.cleared == 0 && o.groupsLeft < best.outcome.groupsLeft)) {
          best = BestMove{c, r, t, board.topRow[t] - 1, o};
        }
      }
    }
  return best;
}

inline BestMove FindBestMove(const ReadyBoard& board) {
  return FindBestMove(board, [](int32_t, int32_t, int32_t, const MoveOutcome&) {});
}

}  // namespace vorlint::oracle
