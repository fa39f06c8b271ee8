// The move search on crowded boards (90 to 100 tiles) and on half-full ones, where lifted stacks
// find room almost everywhere and the candidates are most numerous; on the committed board sets,
// labelled with the search signature that `vorlint-inspect bench` prints for them; side by side
// with the plain transcription of the rules, which gives the speed-up as one number; and the
// Planner's decision on the same sets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "board/board_reader.h"
#include "board/board_text.h"
#include "board/move_finder.h"
#include "board/planner.h"
#include "board/search_signature.h"
#include "support/board_fixtures.h"
#include "support/move_search_oracle.h"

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

// The playable boards of a committed set; none, with the benchmark skipped and the reason
// given, when the set cannot be read.
std::optional<std::vector<ReadyBoard>> BoardSet(benchmark::State& state, const std::string& name) {
  const std::string path = std::string(VORLINT_BOARD_SETS_DIR) + "/" + name;
  const auto skip = [&](const std::string& problem) {
    state.SkipWithError((path + ": " + problem).c_str());
    return std::nullopt;
  };
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  auto parsed = ParseBoards(text.str());
  if (auto* problem = std::get_if<std::string>(&parsed)) return skip(*problem);
  std::vector<ReadyBoard> boards;
  for (const BoardText& board : std::get<std::vector<BoardText>>(parsed)) {
    const BoardVerdict verdict = AcceptBoard(board.scanned, board.specialCell);
    if (!verdict.Playable()) return skip(verdict.status);
    boards.push_back(verdict.ready);
  }
  return boards;
}

void BM_FindBestMoveOnBoardSet(benchmark::State& state, const std::string& name) {
  const std::optional<std::vector<ReadyBoard>> set = BoardSet(state, name);
  if (!set) return;
  const std::vector<ReadyBoard>& boards = *set;
  SearchSignature signature;
  for (const ReadyBoard& board : boards) signature.Add(FindBestMove(board));
  state.SetLabel("signature " + std::to_string(signature.Value()));
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindBestMove(boards[next]));
    next = (next + 1) % boards.size();
  }
}
BENCHMARK_CAPTURE(BM_FindBestMoveOnBoardSet, realistic, std::string("realistic.txt"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBestMoveOnBoardSet, varied, std::string("varied.txt"))->Unit(benchmark::kMicrosecond);

// The search and the plain transcription of the rules (tests/support/move_search_oracle.h) take
// turns on the same boards in every iteration, so that both see the same machine load; each
// iteration searches the set kSearchPasses times and the plain rules once, the two spans about
// equal. Both are timed in processor time, which the other programs on a shared machine do not
// inflate. Counters: microseconds per board for each, and how many times faster the search is.
void BM_FindBestMoveAgainstPlainRules(benchmark::State& state, const std::string& name) {
  constexpr int kSearchPasses = 100;
  const std::optional<std::vector<ReadyBoard>> set = BoardSet(state, name);
  if (!set) return;
  const std::vector<ReadyBoard>& boards = *set;
  for (const ReadyBoard& board : boards) {
    if (FindBestMove(board) != oracle::FindBestMove(board)) {
      state.SkipWithError("the search and the plain rules disagree on a board of the set");
      return;
    }
  }
  std::clock_t searching = 0, plain = 0;
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    for (int pass = 0; pass < kSearchPasses; ++pass)
      for (const ReadyBoard& board : boards) benchmark::DoNotOptimize(FindBestMove(board));
    const std::clock_t middle = std::clock();
    for (const ReadyBoard& board : boards) benchmark::DoNotOptimize(oracle::FindBestMove(board));
    searching += middle - start;
    plain += std::clock() - middle;
  }
  const double boardsSearched = static_cast<double>(state.iterations()) * static_cast<double>(boards.size());
  const double microsPerTick = 1e6 / CLOCKS_PER_SEC;
  const double searchMicros = static_cast<double>(searching) * microsPerTick / (boardsSearched * kSearchPasses);
  const double plainMicros = static_cast<double>(plain) * microsPerTick / boardsSearched;
  state.counters["search_us"] = searchMicros;
  state.counters["plain_rules_us"] = plainMicros;
  state.counters["times_faster"] = plainMicros / searchMicros;
}
BENCHMARK_CAPTURE(BM_FindBestMoveAgainstPlainRules, realistic, std::string("realistic.txt"))
    ->Unit(benchmark::kMillisecond);

// The Planner's decision on every board of a set, once with a warned row and once without, each
// decision timed on its own by the wall clock (what the window's thread waits): counters for
// the mean, the 99th percentile and the longest, in milliseconds. Its budget is 20 ms at the
// 99th percentile.
void BM_PlannerDecision(benchmark::State& state, const std::string& name) {
  const std::optional<std::vector<ReadyBoard>> set = BoardSet(state, name);
  if (!set) return;
  const std::vector<ReadyBoard>& boards = *set;
  std::vector<double> ms;
  for (auto _ : state) {
    for (const ReadyBoard& board : boards)
      for (const bool warning : {false, true}) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(FindPlannedMove(board, RowOutlook{.warned = warning}));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
  }
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (const double m : ms) sum += m;
  state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
  state.counters["p99_ms"] = ms[static_cast<size_t>(0.99 * static_cast<double>(ms.size() - 1))];
  state.counters["max_ms"] = ms.back();
}
BENCHMARK_CAPTURE(BM_PlannerDecision, realistic, std::string("realistic.txt"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlannerDecision, varied, std::string("varied.txt"))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlint
