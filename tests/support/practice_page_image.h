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

// `canvas` at `scale` with its top-left corner at `origin`.
inline PracticePageImage ScaledPageImage(const practice::PageCanvas& canvas, Point origin, practice::PageScale scale) {
  practice::ScaledPage page;
  page.Render(canvas, scale);
  PracticePageImage out;
  const int32_t width = origin.x + page.Width() + 20, height = origin.y + page.Height() + 30;
  out.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), PixelFromColor(Rgb(128, 128, 128)));
  for (int32_t y = 0; y < page.Height(); ++y)
    for (int32_t x = 0; x < page.Width(); ++x)
      out.pixels[static_cast<size_t>(origin.y + y) * static_cast<size_t>(width) + static_cast<size_t>(origin.x + x)] =
          page.At(x, y);
  out.image = Image{width, height, width, out.pixels.data(), Point{}};
  return out;
}

// One page of a practice game that starts on `start` at `level`, drawn once and then shown at
// any scale.
class PracticePage {
 public:
  // `retouch`, when given, changes the page before it is scaled.
  template <typename Retouch = void (*)(practice::PageCanvas&)>
  PracticePage(practice::Screen start, uint64_t seed, int level, Retouch retouch = [](practice::PageCanvas&) {}) {
    practice::GameSettings settings;
    settings.seed = seed;
    settings.start = start;
    settings.level = level;
    practice::PracticeGame game(settings, {}, 0);
    practice::RenderScene(game.SceneNow(), canvas_);
    retouch(canvas_);
    board_ = game.board();
  }

  const practice::PageCanvas& canvas() const { return canvas_; }

  // The page at `scale` with its top-left corner at `origin`.
  PracticePageImage At(Point origin, practice::PageScale scale) const {
    PracticePageImage out = ScaledPageImage(canvas_, origin, scale);
    out.board = board_;
    return out;
  }

 private:
  practice::PageCanvas canvas_;
  practice::PracticeBoard board_;
};

template <typename Retouch = void (*)(practice::PageCanvas&)>
PracticePageImage DrawPracticePage(practice::Screen start, uint64_t seed, int level, Point origin,
                                   practice::PageScale scale, Retouch retouch = [](practice::PageCanvas&) {}) {
  return PracticePage(start, seed, level, retouch).At(origin, scale);
}

}  // namespace vorlint::fixtures
