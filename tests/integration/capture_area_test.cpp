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

TEST(CaptureArea, InPartsHoldsOnlyTheParts) {
  sim::SimDesktop desktop{Size{1280, 1024}};
  sim::SimWindow w;
  w.rect = Rect{0, 0, 400, 300};
  w.paint = [](int32_t x, int32_t y) { return static_cast<uint32_t>(x * 1000 + y); };
  desktop.AddWindow(std::move(w));
  ImageParts parts;
  parts.Add(Rect{10, 10, 20, 20});
  parts.Add(Rect{100, 200, 101, 201});
  const Image shot = desktop.CaptureParts(Rect{0, 0, 400, 300}, parts);
  EXPECT_EQ(PixelFromColor(shot.PixelAt(15, 12)), 15u * 1000 + 12);
  EXPECT_EQ(PixelFromColor(shot.PixelAt(100, 200)), 100u * 1000 + 200);
  EXPECT_EQ(shot.PixelAt(20, 12), kInvalidColor) << "beside a part, inside the area";
  EXPECT_EQ(shot.PixelAt(101, 200), kInvalidColor);
}

// A capture takes the surface's memory: an image of an earlier capture no longer reads, whether
// the new one covers the same rectangle (the memory now holds another moment) or another (the
// memory may be gone).
TEST(CaptureArea, AnEarlierCaptureReadsNothingOnceALaterOneTookItsMemory) {
  sim::SimDesktop desktop{Size{1280, 1024}};
  sim::SimWindow w;
  w.rect = Rect{0, 0, 400, 300};
  w.paint = [](int32_t x, int32_t y) { return static_cast<uint32_t>(x * 1000 + y); };
  desktop.AddWindow(std::move(w));
  const Image first = desktop.CaptureArea(Rect{0, 0, 400, 300});
  ASSERT_TRUE(first.capture.Current());
  const Image same = desktop.CaptureArea(Rect{0, 0, 400, 300});
  EXPECT_FALSE(first.capture.Current()) << "the same rectangle again";
  EXPECT_TRUE(same.capture.Current());
  EXPECT_EQ(PixelFromColor(same.PixelAt(15, 12)), 15u * 1000 + 12);
  const Image larger = desktop.CaptureArea(Rect{0, 0, 1280, 1024});
  EXPECT_FALSE(same.capture.Current()) << "a larger rectangle";
  EXPECT_EQ(PixelFromColor(larger.PixelAt(15, 12)), 15u * 1000 + 12);
#ifdef NDEBUG
  EXPECT_EQ(first.PixelAt(15, 12), kInvalidColor);  // a debug build stops at such a read
  EXPECT_EQ(same.PixelAt(15, 12), kInvalidColor);
#endif
}

TEST(CaptureArea, MonitorsLeftOfAndAboveThePrimaryWithADpiEach) {
  sim::SimDesktop desktop{Size{1920, 1080}};
  desktop.AddMonitor(sim::SimMonitor{Rect{-1920, 0, 0, 1080}, 144});
  desktop.AddMonitor(sim::SimMonitor{Rect{0, -900, 1600, 0}, 120});
  EXPECT_EQ(desktop.VirtualScreen(), (Rect{-1920, -900, 1920, 1080}));
  EXPECT_EQ(desktop.ScreenSize(), (Size{1920, 1080})) << "the primary's";

  sim::SimWindow w;
  w.rect = Rect{-300, 100, 100, 200};  // three quarters of it on the left monitor
  w.paint = [](int32_t x, int32_t y) { return static_cast<uint32_t>(x * 1000 + y); };
  const WindowHandle window = desktop.AddWindow(std::move(w)).handle;
  sim::SimWindow child;
  child.parent = window;
  child.rect = Rect{50, 110, 90, 150};  // wholly on the primary, but its window is not
  const WindowHandle page = desktop.AddWindow(std::move(child)).handle;
  EXPECT_EQ(desktop.WindowDpi(window), 144);
  EXPECT_EQ(desktop.WindowDpi(page), 144) << "a child is drawn at its top-level window's DPI";
  desktop.Window(window)->rect = Rect{-50, -300, 50, -100};
  EXPECT_EQ(desktop.WindowDpi(window), 120) << "all of it above the primary";
  desktop.Window(window)->rect = Rect{-1000, -500, -900, -400};
  EXPECT_EQ(desktop.WindowDpi(window), 144) << "on no monitor: the nearest one";
  desktop.Window(window)->rect = Rect{-300, 100, 100, 200};

  const Image shot = desktop.CaptureArea(Rect{-290, 120, -280, 130});
  EXPECT_EQ(shot.origin, (Point{-290, 120}));
  EXPECT_EQ(PixelFromColor(shot.PixelAt(-285, 125)), 15u * 1000 + 25) << "the window's own pixel (15, 25)";
  EXPECT_EQ(desktop.WindowFromPoint(Point{-285, 125}), window);
  EXPECT_EQ(desktop.CaptureArea(Rect{-1920, -900, -1910, -890}).PixelAt(-1915, -895), 0)
      << "black where no monitor is";
}

}  // namespace
}  // namespace vorlint
