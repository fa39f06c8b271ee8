// The decision of one play step once the screen is captured: the twelve dialog checks, the board
// reader and the move search, on pages the practice game draws, at 100 % and on scaled displays,
// in sRGB and converted into a wide-gamut monitor's profile.
#include <benchmark/benchmark.h>

#include "board/board_reader.h"
#include "board/move_finder.h"
#include "lcms/lcms_converter.h"
#include "lcms/made_profiles.h"
#include "practice/page_canvas.h"
#include "practice/page_renderer.h"
#include "practice/page_scaler.h"
#include "practice/practice_game.h"
#include "sim/converted_pixels.h"
#include "tracking/game_colors.h"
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

// Arguments: seed, level, display scaling in percent, and 1 for a monitor with a P3 profile.
void BM_PlayStepDecision(benchmark::State& state) {
  practice::PageCanvas canvas = BoardPage(static_cast<uint64_t>(state.range(0)), static_cast<int>(state.range(1)));
  const auto percent = static_cast<int32_t>(state.range(2));
  MonitorColors monitor;
  if (state.range(3) == 1) {
    monitor.profile = *MadeProfile("p3");
    sim::ConvertedPixels(*SrgbTransform::Make(monitor.profile)).Convert(canvas.pixels().data(), canvas.pixels().data(), canvas.pixels().size());
  }
  LcmsConverter converter;
  GameColors colors;
  colors.Use(monitor, converter);
  practice::ScaledPage page;
  page.Render(canvas, percent);
  const GameScreen screen = colors.ScreenFor(Image{page.Width(), page.Height(), page.Width(), page.pixels().data(), Point{}},
                                             GamePlace{Point{}, DisplayScale::FromPercent(percent)});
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
    ->Args({1, 1, 100, 0})
    ->Args({2, 5, 100, 0})
    ->Args({3, 9, 100, 0})
    ->Args({3, 9, 150, 0})
    ->Args({3, 9, 200, 0})
    ->Args({3, 9, 100, 1})
    ->Args({3, 9, 150, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlint
