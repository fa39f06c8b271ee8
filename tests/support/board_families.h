// Boards drawn from families that each stress one side of the move search, from a 64-bit seed.
// The draws use their own generator and arithmetic, so a seed gives the same board with every
// compiler and standard library: committed board files and long runs can be reproduced.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "board/board.h"
#include "board/board_reader.h"

namespace vorlint::fixtures {

// splitmix64: small, fast, and fully specified.
class BoardRandom {
 public:
  explicit BoardRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number in [0, n), n >= 1.
  int Below(int n) { return static_cast<int>(((Next() >> 32) * static_cast<uint64_t>(n)) >> 32); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  uint64_t state_;
};

enum class BoardFamily {
  kRealistic,      // 90 to 100 tiles as the game shows them: clusters of up to four, a few stars, specials
  kNearFull,       // columns of 9 and 10 of any kinds, groups of five already standing included
  kCascadeRich,    // two or three kinds at any height: chains and combos everywhere
  kOpen,           // half-full columns: stacks find room almost everywhere, the most candidates
  kNothingClears,  // at most four tiles of each kind, so that no move can clear
  kNoLegalMove,    // full columns only, or a single column: no stack has anywhere to go
  kCount,
};

inline constexpr std::array<std::string_view, static_cast<int>(BoardFamily::kCount)> kFamilyNames = {
    "realistic", "near-full", "cascade-rich", "open", "nothing-clears", "no-legal-move"};

namespace detail {

using Grid = std::array<std::array<TileKind, kBoardSize + 2>, kBoardSize + 2>;

// Size of the same-kind region at (c, r) counting the cells set so far.
inline int RegionSize(const Grid& grid, int c, int r) {
  std::array<std::array<bool, kBoardSize + 2>, kBoardSize + 2> seen{};
  std::array<std::pair<int, int>, kBoardSize * kBoardSize> todo{};
  int size = 0, next = 0;
  todo[size++] = {c, r};
  seen[c][r] = true;
  while (next < size) {
    const auto [x, y] = todo[next++];
    const std::pair<int, int> around[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& [nx, ny] : around) {
      if (seen[nx][ny] || grid[nx][ny] != grid[c][r]) continue;
      seen[nx][ny] = true;
      todo[size++] = {nx, ny};
    }
  }
  return size;
}

inline TileKind AnyKind(BoardRandom& random, int starPercent) {
  return random.Chance(starPercent) ? kStar : static_cast<TileKind>(random.Between(1, 6));
}

// Columns filled bottom up to the given heights, each tile drawn by `draw(grid, c, r)`.
template <typename Draw>
Grid Stacks(const std::array<int, kBoardSize + 1>& heights, Draw draw) {
  Grid grid{};
  for (int c = 1; c <= kBoardSize; ++c)
    for (int r = kBoardSize; r > kBoardSize - heights[c]; --r) grid[c][r] = draw(grid, c, r);
  return grid;
}

inline std::array<int, kBoardSize + 1> Heights(BoardRandom& random, int low, int high) {
  std::array<int, kBoardSize + 1> heights{};
  for (int c = 1; c <= kBoardSize; ++c) heights[c] = random.Between(low, high);
  return heights;
}

// The game clears every group of five, so a board at rest has clusters of at most four: a tile
// often repeats its left or lower neighbour, and is drawn again when it would complete a five.
inline Grid RealisticGrid(BoardRandom& random) {
  std::array<int, kBoardSize + 1> heights{};
  heights.fill(kBoardSize);
  for (int missing = random.Between(0, 10); missing > 0;) {
    const int c = random.Between(1, kBoardSize);
    if (heights[c] > 7) --heights[c], --missing;
  }
  return Stacks(heights, [&](Grid& grid, int c, int r) {
    const TileKind left = grid[c - 1][r], below = grid[c][r + 1];
    for (int attempt = 0; attempt < 8; ++attempt) {
      const bool repeat = random.Chance(40) && (left != kEmpty || below != kEmpty);
      grid[c][r] = !repeat ? AnyKind(random, 4) : below == kEmpty || (left != kEmpty && random.Chance(50)) ? left : below;
      if (RegionSize(grid, c, r) < 5) return grid[c][r];
    }
    // Only the left and the lower neighbour are set yet, so some kind always fits.
    for (grid[c][r] = 1; RegionSize(grid, c, r) >= 5;) ++grid[c][r];
    return grid[c][r];
  });
}

}  // namespace detail

// The board of `family` for `seed`; special cells are drawn among the tiles on half the boards.
inline ReadyBoard GenerateBoard(BoardFamily family, uint64_t seed) {
  using namespace detail;
  BoardRandom random(seed * 0x2545F4914F6CDD1Dull + static_cast<uint64_t>(family));
  Grid grid{};
  switch (family) {
    case BoardFamily::kRealistic:
      grid = RealisticGrid(random);
      break;
    case BoardFamily::kNearFull:
      grid = Stacks(Heights(random, 9, 10), [&](Grid&, int, int) { return AnyKind(random, 10); });
      break;
    case BoardFamily::kCascadeRich: {
      const int kinds = random.Between(2, 3);
      const int low = random.Between(1, 8);
      grid = Stacks(Heights(random, low, 10),
                    [&](Grid&, int, int) { return static_cast<TileKind>(random.Between(1, kinds)); });
      break;
    }
    case BoardFamily::kOpen: {
      const int kinds = random.Between(4, 7);
      grid = Stacks(Heights(random, 3, 7),
                    [&](Grid&, int, int) { return static_cast<TileKind>(random.Between(1, kinds)); });
      break;
    }
    case BoardFamily::kNothingClears: {
      std::array<int, kStar + 1> left{};
      for (int k = 1; k <= kStar; ++k) left[k] = random.Between(0, 4);
      std::array<int, kBoardSize + 1> heights{};
      for (int k = 1; k <= kStar; ++k)
        for (; left[k] > 0; --left[k]) {
          const int c = random.Between(1, kBoardSize);
          if (heights[c] == kBoardSize) continue;
          grid[c][kBoardSize - heights[c]++] = static_cast<TileKind>(k);
        }
      if (heights == std::array<int, kBoardSize + 1>{}) grid[1][kBoardSize] = 1;
      break;
    }
    case BoardFamily::kNoLegalMove: {
      // Only full columns, which nothing can land on; or a single column, with nowhere to go.
      std::array<int, kBoardSize + 1> heights{};
      if (random.Chance(50)) {
        heights[random.Between(1, kBoardSize)] = random.Between(1, kBoardSize);
      } else {
        for (int c = 1; c <= kBoardSize; ++c) heights[c] = random.Chance(60) ? kBoardSize : 0;
        heights[random.Between(1, kBoardSize)] = kBoardSize;
      }
      grid = Stacks(heights, [&](Grid&, int, int) { return AnyKind(random, 10); });
      break;
    }
    case BoardFamily::kCount:
      break;
  }
  Board board;
  board.kinds = grid;
  BoardCell special{-1, 0};
  if (random.Chance(50)) {
    const int c = random.Between(1, kBoardSize);
    int r = random.Between(1, kBoardSize);
    while (r < kBoardSize && board.At(c, r) == kEmpty) ++r;
    if (board.At(c, r) != kEmpty) special = BoardCell{c, r};
  }
  return AcceptBoard(board, special).ready;
}

}  // namespace vorlint::fixtures
