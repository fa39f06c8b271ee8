// The move search on crowded boards (90 to 100 tiles) and on half-full ones, where lifted stacks
// find room almost everywhere and the candidates are most numerous.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "board/move_finder.h"
#include "support/board_fixtures.h"

namespace vorlint {
namespace {

// Fixed boards, so that runs compare: 7 kinds is the game's mix, 4 a board full of cascades.
std::vector<ReadyBoard> Boards(int kinds, int minHeight, int minTiles) {
  std::mt19937 rng(kinds * 7919 + minHeight);
  std::vector<ReadyBoard> boards;
  while (boards.size() < 64) {
    ReadyBoard board = fixtures::RandomBoard(rng, kinds, minHeight, true);
    if (board.tileCount >= minTiles) boards.push_back(board);
  }
  return boards;
}

// Arguments: kinds, lowest column height, fewest tiles.
void BM_FindBestMove(benchmark::State& state) {
  const std::vector<ReadyBoard> boards =
      Boards(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindBestMove(boards[next]));
    next = (next + 1) % boards.size();
  }
}
BENCHMARK(BM_FindBestMove)
    ->Args({7, 9, 90})
    ->Args({6, 9, 90})
    ->Args({4, 9, 90})
    ->Args({7, 4, 0})
    ->Args({4, 4, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlint
