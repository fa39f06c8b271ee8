// The capture of an area of the simulated screen: only the area's pixels, in their place on the
// screen, and nothing from beyond the screen's edge.
#include <gtest/gtest.h>

#include "sim/sim_desktop.h"

namespace vorlint {
namespace {

TEST(CaptureArea, HoldsTheAreaAtItsPlaceAndClipsItToTheScreen) {
  sim::SimDesktop desktop{Size{1280, 1024}};
  sim::SimWindow w;
  w.rect = Rect{-100, 50, 300, 150};
  w.paint = [](int32_t x, int32_t y) { return static_cast<uint32_t>(x * 1000 + y); };
  desktop.AddWindow(std::move(w));
  const Color whole = desktop.CaptureArea(desktop.VirtualScreen()).PixelAt(170, 70);
  EXPECT_EQ(PixelFromColor(whole), 270u * 1000 + 20) << "the window's own pixel (270, 20)";

  const Image shot = desktop.CaptureArea(Rect{150, 60, 250, 80});
  EXPECT_EQ((Size{shot.width, shot.height}), (Size{100, 20}));
  EXPECT_EQ(shot.origin, (Point{150, 60}));
  EXPECT_EQ(shot.PixelAt(170, 70), whole);
  EXPECT_EQ(shot.PixelAt(149, 70), kInvalidColor) << "left of the area";
  EXPECT_EQ(shot.PixelAt(170, 80), kInvalidColor) << "below the area";

  const Image edge = desktop.CaptureArea(Rect{-50, 40, 50, 70});
  EXPECT_EQ(edge.origin, (Point{0, 40}));
  EXPECT_EQ((Size{edge.width, edge.height}), (Size{50, 30}));
  EXPECT_EQ(edge.PixelAt(-1, 60), kInvalidColor) << "off the screen";
  EXPECT_NE(edge.PixelAt(0, 60), kInvalidColor);
}

}  // namespace
}  // namespace vorlint
