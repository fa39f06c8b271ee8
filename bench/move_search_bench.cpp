// The move search on crowded boards (90 to 100 tiles) and on half-full ones, where lifted stacks
// find room almost everywhere and the candidates are most numerous; on the committed board sets,
// labelled with the search signature that `vorlint-inspect bench` prints for them; side by side
// with the plain transcription of the rules, which gives the speed-up as one number; and the
// Planner's decision on the same sets, and on boards as it meets them in play under the practice
// game's rules and others.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <time.h>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "board/board_after_move.h"
#include "board/board_reader.h"
#include "board/board_text.h"
#include "board/move_finder.h"
#include "board/planner.h"
#include "board/row_pace.h"
#include "board/search_signature.h"
#include "practice/practice_game.h"
#include "support/board_fixtures.h"
#include "support/move_search_oracle.h"
#include "support/practice_boards.h"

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

// The processor time this thread has used, in milliseconds.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Times each call of `decide` on its own, as often as the benchmark asks: by the wall clock (what
// the window's thread waits) the mean, the 99th percentile and the longest, in milliseconds; and
// the longest in processor time, which another program's load on a shared machine does not
// lengthen. The Planner's budget is 20 ms at the 99th percentile, 50 ms at most.
template <typename Decide>
void TimeDecisions(benchmark::State& state, size_t decisions, Decide decide) {
  std::vector<double> ms;
  double longestCpu = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < decisions; ++i) {
      const double cpu = ThreadMs();
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(decide(i));
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      longestCpu = std::max(longestCpu, ThreadMs() - cpu);
    }
  }
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (const double m : ms) sum += m;
  state.counters["decisions"] = static_cast<double>(decisions);
  state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
  state.counters["p99_ms"] = ms[static_cast<size_t>(0.99 * static_cast<double>(ms.size() - 1))];
  state.counters["max_ms"] = ms.back();
  state.counters["max_cpu_ms"] = longestCpu;
}

// The Planner's decision on every board of a set, once with a warned row and once without.
void BM_PlannerDecision(benchmark::State& state, const std::string& name) {
  const std::optional<std::vector<ReadyBoard>> set = BoardSet(state, name);
  if (!set) return;
  const std::vector<ReadyBoard>& boards = *set;
  TimeDecisions(state, 2 * boards.size(),
                [&](size_t i) { return FindPlannedMove(boards[i / 2], RowOutlook{.warned = i % 2 == 1}); });
}
BENCHMARK_CAPTURE(BM_PlannerDecision, realistic, std::string("realistic.txt"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlannerDecision, varied, std::string("varied.txt"))->Unit(benchmark::kMillisecond);

// A board as the Planner meets it in play, with what it knew of the rows then.
struct PlayedBoard {
  ReadyBoard board;
  RowOutlook outlook;
};

// The boards the Planner itself plays in practice games under `rules`, `count` of them: a move
// every 1.5 s, the pace learnt as the play step learns it, the dialogs clicked through, and a new
// game after one is lost. The same boards every run.
std::vector<PlayedBoard> PlayedBoards(const practice::RuleOptions& rules, int count) {
  std::vector<PlayedBoard> played;
  practice::GameSettings settings;
  settings.animationMs = 0;
  settings.start = practice::Screen::Board;
  settings.rules = rules;
  for (uint64_t seed = 1; static_cast<int>(played.size()) < count; ++seed) {
    settings.seed = seed;
    practice::PracticeGame game(settings, {}, 0);
    RowPace pace;
    Board expected;
    int64_t now = 0;
    while (static_cast<int>(played.size()) < count && game.screen() != practice::Screen::GameOver) {
      game.Advance(now += 1500);
      if (const practice::ButtonLook* button = practice::ButtonFor(game.screen(), game.SceneNow().message.size())) {
        const practice::PagePoint at{(button->press.left + button->press.right) / 2, (button->press.top + button->press.bottom) / 2};
        game.Press(at, now);
        game.Release(at, now);
        pace.Interrupt();
        continue;
      }
      Board seen;
      for (int32_t c = 1; c <= kBoardSize; ++c)
        for (int32_t r = 1; r <= kBoardSize; ++r) seen.At(c, r) = game.board().At(c, r).kind;
      const ReadyBoard board = AcceptBoard(seen, BoardCell{-1, 0}).ready;
      const RowOutlook outlook = pace.Look(static_cast<int32_t>(now), game.RowWarning(), RowsRisenOn(seen, expected));
      played.push_back(PlayedBoard{board, outlook});
      const BestMove move = FindPlannedMove(board, outlook);
      if (!move.Found()) break;
      game.Press(practice::testing::CellCentre(move.column, move.row), now);
      game.Release(practice::testing::CellCentre(move.targetColumn, 1), now);
      pace.Moved();
      expected = BoardAfterMove(board, move.column, move.row, move.targetColumn);
    }
  }
  return played;
}

// The Planner's decision on boards as it meets them in play, under the rules given: the practice
// game's own, a row every 2 moves, a row every 4 s, 7 kinds, and a level of 200 tiles.
void BM_PlannerDecisionInPlay(benchmark::State& state, practice::RuleOptions rules) {
  const std::vector<PlayedBoard> played = PlayedBoards(rules, 400);
  TimeDecisions(state, played.size(), [&](size_t i) { return FindPlannedMove(played[i].board, played[i].outlook); });
}
BENCHMARK_CAPTURE(BM_PlannerDecisionInPlay, practice, practice::RuleOptions{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlannerDecisionInPlay, row_every_2, practice::RuleOptions{.rowEvery = 2})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlannerDecisionInPlay, row_seconds_4, practice::RuleOptions{.rowSeconds = 4})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlannerDecisionInPlay, kinds_7, practice::RuleOptions{.kinds = 7})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlannerDecisionInPlay, level_tiles_200, practice::RuleOptions{.levelTiles = 200})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlint
