// The search for the browser's zoom, as a play step runs it when it sees nothing of the game at
// its own zoom: every zoom step tried on one capture. Its worst case is a page that shows no game
// at any zoom (every step tried in vain); it must stay far inside the window thread's 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "support/practice_page_image.h"
#include "tracking/browsers.h"
#include "tracking/page_finder.h"
#include "tracking/zoom_finder.h"

namespace vorlint {
namespace {

// Arguments: display scaling in percent, browser zoom in percent (0: a page without the game).
void BM_ZoomSearch(benchmark::State& state) {
  const auto display = static_cast<int32_t>(state.range(0));
  const auto zoom = static_cast<int32_t>(state.range(1));
  const GamePlace place{Point{}, DisplayScale::FromPercent(display)};
  fixtures::PracticePageImage page;
  std::vector<uint32_t> blank;
  Image capture;
  if (zoom == 0) {
    // The game area as the program captures it, of a page showing something else.
    const Size area = place.scale.Apply(Size{800, 600});
    blank.assign(static_cast<size_t>(area.width) * static_cast<size_t>(area.height), PixelFromColor(Rgb(250, 250, 250)));
    capture = Image{area.width, area.height, area.width, blank.data(), Point{}};
  } else {
    page = fixtures::DrawPracticePage(practice::Screen::Board, 3, 9, Point{}, practice::PageScale(display).Times(zoom));
    capture = page.image;
  }
  const GameColors colors;  // an sRGB monitor
  const std::optional<BrowserZoom> found = FindZoom(capture, place.origin, place.scale, kDefaultZoom, ZoomLadder{kZoomSteps}, colors);
  if (found.has_value() != (zoom != 0)) {
    state.SkipWithError("the search does not find what the page shows");
    return;
  }
  for (auto _ : state) {
    const std::optional<BrowserZoom> z = FindZoom(capture, place.origin, place.scale, kDefaultZoom, ZoomLadder{kZoomSteps}, colors);
    benchmark::DoNotOptimize(z);
  }
}
BENCHMARK(BM_ZoomSearch)
    ->Args({100, 0})
    ->Args({150, 0})
    ->Args({300, 0})
    ->Args({150, 80})
    ->Args({100, 125})
    ->Args({300, 80})
    ->Unit(benchmark::kMicrosecond);

// The look for the game in a browser without a page area (Firefox), under toolbars 86 pixels high:
// every height down to the most toolbars take, at every zoom step. Arguments: the zoom in percent
// (0: a client area without the game), whether the place is known from before. The worst case is
// a client area without the game.
void BM_ClientAreaSearch(benchmark::State& state) {
  const auto zoom = static_cast<int32_t>(state.range(0));
  const bool known = state.range(1) != 0;
  const Browser& firefox = BrowserNamed("Firefox");
  const BrowserZoom step = zoom == 0 ? kDefaultZoom : BrowserZoom{zoom, 100};
  const DisplayScale scale = firefox.ladder.ScaleAt(DisplayScale{}, step);
  fixtures::PracticePageImage page =
      fixtures::DrawPracticePage(practice::Screen::Board, 3, 9, Point{0, 86}, practice::PageScale(scale.Numerator(), scale.Denominator()));
  if (zoom == 0) std::fill(page.pixels.begin(), page.pixels.end(), PixelFromColor(Rgb(250, 250, 250)));
  const Rect client{0, 0, page.image.width, page.image.height};
  const GameColors colors;
  const std::optional<int32_t> knownTop = known ? std::optional<int32_t>(86) : std::nullopt;
  const std::optional<GameInClientArea> found =
      FindGameInClientArea(page.image, client, DisplayScale{}, kDefaultZoom, firefox, colors, knownTop);
  if (found.has_value() != (zoom != 0)) {
    state.SkipWithError("the look does not find what the client area shows");
    return;
  }
  for (auto _ : state) {
    const std::optional<GameInClientArea> f = FindGameInClientArea(page.image, client, DisplayScale{}, kDefaultZoom, firefox, colors, knownTop);
    benchmark::DoNotOptimize(f);
  }
}
BENCHMARK(BM_ClientAreaSearch)->Args({0, 0})->Args({100, 0})->Args({133, 0})->Args({133, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlint
