// Screenshots of the practice game's pages as BMP files, drawn as a browser draws them at a
// display scaling and, when given a transform, converted into a monitor's colour profile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/image.h"
#include "practice/page_canvas.h"
#include "practice/page_renderer.h"
#include "practice/page_scaler.h"
#include "practice/practice_game.h"
#include "sim/converted_pixels.h"
#include "support/bmp_encoding.h"

namespace vorlint::fixtures {

// A screenshot with a page of the practice game at `origin`, drawn at `percent` (the display
// scaling times the browser's zoom) as a browser draws it, the desktop around it grey; the page
// converted by `profile` when given.
inline std::string PracticeScreenshot(practice::Screen start, uint64_t seed, int level, Point origin,
                                      practice::PracticeBoard* board = nullptr, practice::PageScale percent = 100,
                                      sim::ConvertedPixels* profile = nullptr) {
  practice::GameSettings settings;
  settings.seed = seed;
  settings.start = start;
  settings.level = level;
  practice::PracticeGame game(settings, {}, 0);
  if (board != nullptr) *board = game.board();
  practice::PageCanvas canvas;
  practice::RenderScene(game.SceneNow(), canvas);
  if (profile != nullptr) profile->Convert(canvas.pixels().data(), canvas.pixels().data(), canvas.pixels().size());
  practice::ScaledPage page;
  page.Render(canvas, percent);
  const int32_t width = origin.x + page.Width() + 20, height = origin.y + page.Height() + 30;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, PixelFromColor(Rgb(128, 128, 128)));
  for (int32_t y = 0; y < page.Height(); ++y)
    for (int32_t x = 0; x < page.Width(); ++x) pixels[static_cast<size_t>(origin.y + y) * width + origin.x + x] = page.At(x, y);
  return EncodeBmp(Image{width, height, width, pixels.data(), Point{}}, {});
}

}  // namespace vorlint::fixtures
