// Boards for tests and benchmarks: from text, and random ones with tunable crowding.
#pragma once

#include <random>
#include <stdexcept>
#include <string_view>

#include "board/board_reader.h"
#include "board/board_text.h"

namespace vorlint::fixtures {

// A board from text (see board_text.h) that must be playable.
inline ReadyBoard BoardFrom(std::string_view text) {
  auto parsed = ParseBoards(text);
  if (auto* problem = std::get_if<std::string>(&parsed)) throw std::invalid_argument(*problem);
  const BoardText& board = std::get<std::vector<BoardText>>(parsed).front();
  BoardVerdict verdict = AcceptBoard(board.scanned, board.specialCell);
  if (!verdict.Playable()) throw std::invalid_argument(verdict.status);
  return verdict.ready;
}

// Columns of random heights in [minHeight, 10] (an empty column now and then) with kinds drawn
// from the first `kinds` kinds; with few kinds groups of five and chains are common.
inline ReadyBoard RandomBoard(std::mt19937& rng, int kinds, int minHeight, bool withSpecial) {
  Board grid;
  std::uniform_int_distribution<int> height(minHeight, 10), kind(1, kinds), cell(1, 10);
  for (int32_t c = 1; c <= kBoardSize; ++c) {
    const int h = rng() % 12 == 0 ? 0 : height(rng);
    for (int32_t r = 11 - h; r <= 10; ++r) grid.At(c, r) = static_cast<TileKind>(kind(rng));
  }
  BoardCell special{-1, 0};
  if (withSpecial) special = BoardCell{cell(rng), cell(rng)};
  BoardVerdict verdict = AcceptBoard(grid, special);
  if (!verdict.Playable()) grid.At(1, 10) = 1, verdict = AcceptBoard(grid, special);
  return verdict.ready;
}

}  // namespace vorlint::fixtures
