// The decision of one play step once the screen is captured: the twelve dialog checks, the board
// reader and the move search, on pages the practice game draws, at 100 % and on scaled displays.
#include <benchmark/benchmark.h>

#include "board/board_reader.h"
#include "board/move_finder.h"
#include "practice/page_canvas.h"
#include "practice/page_renderer.h"
#include "practice/page_scaler.h"
#include "practice/practice_game.h"
#include "vision/button_checks.h"

namespace vorlint {
namespace {

// A board page of the practice game at `level`: higher levels stack the board higher.
practice::PageCanvas BoardPage(uint64_t seed, int level) {
  practice::GameSettings settings;
  settings.seed = seed;
  settings.start = practice::Screen::Board;
  settings.level = level;
  practice::PracticeGame game(settings, {}, 0);
  practice::PageCanvas canvas;
  practice::RenderScene(game.SceneNow(), canvas);
  return canvas;
}

// Arguments: seed, level, display scaling in percent.
void BM_PlayStepDecision(benchmark::State& state) {
  const practice::PageCanvas canvas = BoardPage(static_cast<uint64_t>(state.range(0)), static_cast<int>(state.range(1)));
  const auto percent = static_cast<int32_t>(state.range(2));
  practice::ScaledPage page;
  page.Render(canvas, percent);
  const GameScreen screen{Image{page.Width(), page.Height(), page.Width(), page.pixels().data(), Point{}},
                          GamePlace{Point{}, DisplayScale::FromPercent(percent)}};
  const BoardLook look = LookAtBoard(screen);
  if (FirstMatchingCheck(screen) != nullptr || !look.verdict.Playable()) {
    state.SkipWithError("the practice page does not read as a playable board");
    return;
  }
  state.counters["tiles"] = look.verdict.ready.tileCount;
  for (auto _ : state) {
    const ButtonCheck* check = FirstMatchingCheck(screen);
    benchmark::DoNotOptimize(check);
    const BoardLook seen = LookAtBoard(screen);
    const BestMove best = FindBestMove(seen.verdict.ready);
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_PlayStepDecision)
    ->Args({1, 1, 100})
    ->Args({2, 5, 100})
    ->Args({3, 9, 100})
    ->Args({3, 9, 150})
    ->Args({3, 9, 200})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlint
