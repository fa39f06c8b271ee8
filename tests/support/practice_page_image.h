// A screen image holding one page of the practice game drawn at a scale, as a browser draws it
// (enlarged or reduced with smoothing), its top-left corner at a point, the desktop around it grey.
#pragma once

#include <cstdint>
#include <vector>

#include "base/image.h"
#include "practice/page_canvas.h"
#include "practice/page_renderer.h"
#include "practice/page_scaler.h"
#include "practice/practice_game.h"

namespace vorlint::fixtures {

struct PracticePageImage {
  std::vector<uint32_t> pixels;
  Image image;
  practice::PracticeBoard board;  // the game's board when the page was drawn
};

// `retouch`, when given, changes the page before it is scaled.
template <typename Retouch = void (*)(practice::PageCanvas&)>
PracticePageImage DrawPracticePage(practice::Screen start, uint64_t seed, int level, Point origin, practice::PageScale scale,
                                   Retouch retouch = [](practice::PageCanvas&) {}) {
  practice::GameSettings settings;
  settings.seed = seed;
  settings.start = start;
  settings.level = level;
  practice::PracticeGame game(settings, {}, 0);
  practice::PageCanvas canvas;
  practice::RenderScene(game.SceneNow(), canvas);
  retouch(canvas);
  practice::ScaledPage page;
  page.Render(canvas, scale);
  PracticePageImage out;
  out.board = game.board();
  const int32_t width = origin.x + page.Width() + 20, height = origin.y + page.Height() + 30;
  out.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), PixelFromColor(Rgb(128, 128, 128)));
  for (int32_t y = 0; y < page.Height(); ++y)
    for (int32_t x = 0; x < page.Width(); ++x)
      out.pixels[static_cast<size_t>(origin.y + y) * static_cast<size_t>(width) + static_cast<size_t>(origin.x + x)] =
          page.At(x, y);
  out.image = Image{width, height, width, out.pixels.data(), Point{}};
  return out;
}

}  // namespace vorlint::fixtures
