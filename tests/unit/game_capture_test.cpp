// The play step takes only parts of the game area: every pixel it reads must be in them, at every
// scale, and what it reads there is what the whole area shows.
#include <gtest/gtest.h>

#include "board/board_reader.h"
#include "sim/sim_desktop.h"
#include "tracking/game_capture.h"
#include "vision/button_checks.h"

namespace vorlint {
namespace {

std::vector<Point> PointsTheStepReads() {
  std::vector<Point> points{kDifficultyPoint, kRowWarningPoint};
  for (const ButtonCheck& check : kButtonChecks) {
    points.push_back(check.a.at);
    points.push_back(check.b.at);
  }
  for (int32_t c = 1; c <= kBoardSize; ++c)
    for (int32_t r = 1; r <= kBoardSize; ++r) {
      points.push_back(CellSampleA(c, r));
      points.push_back(CellSampleB(c, r));
    }
  return points;
}

TEST(GameCapture, PartsHoldEveryPixelTheStepReadsAtEveryScale) {
  for (const int32_t percent : {100, 125, 150, 175, 200, 250, 300}) {
    const GamePlace place{Point{-333, 71}, DisplayScale::FromPercent(percent)};
    const ImageParts parts = GamePartsAt(place);
    ASSERT_GT(parts.count, 0) << percent;
    Image image;  // only the parts matter here
    image.width = image.height = 100000;
    image.origin = Point{-50000, -50000};
    image.parts = parts;
    int64_t taken = 0;
    for (int32_t i = 0; i < parts.count; ++i) {
      const int64_t pixels = int64_t{parts.rects[i].Width()} * parts.rects[i].Height();
      // Larger transfers fault in fresh memory at every step under Wine.
      EXPECT_LE(pixels * 4, 400 * 1024) << percent << " %: part " << i << " in one transfer";
      taken += pixels;
    }
    const Rect area = GameArea(place);
    EXPECT_LT(taken * 2, int64_t{area.Width()} * area.Height()) << percent << ": well under half the area";
    for (const Point p : PointsTheStepReads()) {
      const DisplayScale::Span xs = place.scale.Showing(p.x), ys = place.scale.Showing(p.y);
      for (int32_t y = ys.first; y <= ys.last; ++y)
        for (int32_t x = xs.first; x <= xs.last; ++x)
          EXPECT_TRUE(image.InParts(Point{place.origin.x + x, place.origin.y + y}))
              << percent << " %: page point " << p.x << "," << p.y;
    }
  }
}

TEST(GameCapture, ReadsWhatTheWholeAreaShows) {
  sim::SimDesktop desktop{Size{1280, 1024}};
  sim::SimWindow w;
  w.rect = Rect{0, 0, 1280, 1024};
  w.paint = [](int32_t x, int32_t y) { return static_cast<uint32_t>(x * 4099 + y * 31); };
  desktop.AddWindow(std::move(w));
  const GamePlace place{Point{40, 30}, DisplayScale::FromPercent(125)};
  const GameScreen parts = CaptureGame(desktop, place, nullptr);
  const std::vector<Point> points = PointsTheStepReads();
  std::vector<PixelSamples> fromParts;
  for (const Point p : points) fromParts.push_back(parts.SamplesAt(p.x, p.y));
  const GameScreen whole{desktop.CaptureArea(GameArea(place)), place};
  for (size_t i = 0; i < points.size(); ++i) {
    const PixelSamples expected = whole.SamplesAt(points[i].x, points[i].y);
    ASSERT_EQ(fromParts[i].count, expected.count);
    for (int32_t k = 0; k < expected.count; ++k) EXPECT_EQ(fromParts[i].colors[k], expected.colors[k]);
  }
}

}  // namespace
}  // namespace vorlint
