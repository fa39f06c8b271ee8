// The game at the display scalings Windows offers: the page area's size, the pixels looked at,
// the points clicked and the corners checked, all from offsets given at 100 %.
#include <gtest/gtest.h>

#include "base/display_scale.h"
#include "base/zoom_ladder.h"
#include "practice/page_scaler.h"
#include "tracking/game_locator.h"
#include "vision/game_screen.h"

namespace vorlint {
namespace {

TEST(DisplayScale, PlacesEveryPartOfTheGameByOneRule) {
  struct Case {
    int32_t dpi;
    Size page;               // the page area the locator asks for
    Size gameArea;           // what a play step captures
    DisplayScale::Span marker;  // the screen columns that show the difficulty marker's x, 710
    Point click;             // the "Play" button's top-left click point, (374, 482)
    Point corner;            // the game area's bottom-right corner point, (798, 598)
    Point cursorSpot;        // where the cursor goes after Start, (85, 366)
  } cases[] = {
      {96, {848, 600}, {800, 600}, {710, 710}, {374, 482}, {798, 598}, {85, 366}},
      {120, {1060, 750}, {1000, 750}, {887, 888}, {468, 603}, {998, 748}, {106, 458}},
      {144, {1272, 900}, {1200, 900}, {1065, 1066}, {561, 723}, {1197, 897}, {128, 549}},
      {168, {1484, 1050}, {1400, 1050}, {1242, 1243}, {655, 844}, {1397, 1047}, {149, 641}},
      {192, {1696, 1200}, {1600, 1200}, {1420, 1421}, {748, 964}, {1596, 1196}, {170, 732}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    const DisplayScale scale = DisplayScale::FromDpi(c.dpi);
    EXPECT_EQ(scale.Apply(kPageAreaSize), c.page);
    const GamePlace place{Point{-1920, 40}, scale};
    const Rect area = GameArea(place);
    EXPECT_EQ((Size{area.Width(), area.Height()}), c.gameArea);
    const DisplayScale::Span marker = scale.Showing(710);
    EXPECT_EQ(marker.first, c.marker.first);
    EXPECT_EQ(marker.last, c.marker.last);
    EXPECT_EQ(place.At(374, 482), (Point{-1920 + c.click.x, 40 + c.click.y}));
    const Point corner = place.At(798, 598);
    EXPECT_EQ(corner, (Point{-1920 + c.corner.x, 40 + c.corner.y}));
    EXPECT_TRUE(area.Contains(corner));
    EXPECT_EQ(place.At(85, 366), (Point{-1920 + c.cursorSpot.x, 40 + c.cursorSpot.y}));
  }
}

TEST(DisplayScale, EveryPagePixelIsShownByTheScreenPixelsAroundItsCentre) {
  // At 125 % page pixels 0..4 have their centres at screen 0.625, 1.875, 3.125, 4.375, 5.625.
  const DisplayScale scale = DisplayScale::FromPercent(125);
  const std::pair<int32_t, int32_t> expected[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 6}};
  for (int32_t v = 0; v < 5; ++v) {
    EXPECT_EQ(scale.Showing(v).first, expected[v].first) << v;
    EXPECT_EQ(scale.Showing(v).last, expected[v].second) << v;
  }
  // Left of the origin too; at 200 % every page pixel has two screen pixels of its own.
  EXPECT_EQ(scale.Showing(-1).first, -2);
  EXPECT_EQ(DisplayScale::FromDpi(192).Showing(-3).first, -6);
  EXPECT_EQ(DisplayScale::FromDpi(192).Showing(-3).last, -5);
}

TEST(DisplayScale, OddInputsStayInBounds) {
  EXPECT_EQ(DisplayScale::FromPercent(125), DisplayScale::FromDpi(120));
  EXPECT_EQ(DisplayScale::FromDpi(0), DisplayScale{}) << "a DPI the system cannot mean is 100 %";
  EXPECT_EQ(DisplayScale::FromDpi(-120).Apply(848), 848);
  EXPECT_EQ(DisplayScale::FromPercent(150).Apply(-3), -5) << "halves away from zero";
  const DisplayScale large = DisplayScale::FromDpi(192);
  EXPECT_THROW(large.Apply(INT32_MAX / 2 + 1), StepFault);
  EXPECT_THROW(large.Showing(INT32_MIN / 2 - 1), StepFault);
  EXPECT_THROW((GamePlace{Point{INT32_MAX - 1000, 0}, large}.At(600, 0)), StepFault);
}

TEST(DisplayScale, ScaledSamplesMatchWhenAnyPixelDoes) {
  // At 100 % a sample is its one pixel; at 150 % the pixels around the page pixel's centre.
  std::vector<uint32_t> pixels(20 * 20, PixelFromColor(Rgb(0, 0, 0)));
  pixels[16 * 20 + 16] = PixelFromColor(Rgb(200, 100, 50));  // screen (16, 16)
  const Image image{20, 20, 20, pixels.data(), Point{-10, -10}};
  const GameScreen full{image, GamePlace{Point{-10, -10}, {}}};
  EXPECT_EQ(full.SamplesAt(16, 16).count, 1);
  EXPECT_TRUE(full.SamplesAt(16, 16).AnyNear(Rgb(200, 100, 50), 9));
  EXPECT_FALSE(full.SamplesAt(11, 11).AnyNear(Rgb(200, 100, 50), 9));
  const GameScreen scaled{image, GamePlace{Point{-10, -10}, DisplayScale::FromPercent(150)}};
  // Page pixel 11 has its centre at screen 17.25: pixels 16 and 17 show it.
  EXPECT_EQ(scaled.SamplesAt(11, 11).count, 4);
  EXPECT_TRUE(scaled.SamplesAt(11, 11).AnyNear(Rgb(200, 100, 50), 9));
  EXPECT_FALSE(scaled.SamplesAt(12, 11).AnyNear(Rgb(200, 100, 50), 9));
  EXPECT_EQ(scaled.SamplesAt(20, 0).colors[0], kInvalidColor) << "outside the capture";
}

TEST(DisplayScale, AZoomedScaleIsTheExactProduct) {
  // 125 % at a zoom of 90 % is 112.5 %, not 112 %: the "Okay!" button at y 496 + 16 is clicked
  // at 580, where 112 % would put it at 578.
  const DisplayScale zoomed = DisplayScale::FromDpi(120).Zoomed(BrowserZoom{9, 10});
  EXPECT_EQ(zoomed, DisplayScale::FromFraction(1125, 1000));
  EXPECT_EQ(zoomed.Apply(kPageAreaSize), (Size{954, 675}));
  EXPECT_EQ(zoomed.Apply(512), 576);
  EXPECT_EQ(DisplayScale::FromPercent(112).Apply(512), 573);
  // 67 % is the browser's two thirds.
  EXPECT_EQ(DisplayScale{}.Zoomed(BrowserZoom{2, 3}).Apply(kPageAreaSize), (Size{565, 400}));
  EXPECT_EQ(DisplayScale::FromPercent(150).Zoomed(BrowserZoom{4, 5}), DisplayScale::FromPercent(120));
  EXPECT_EQ(DisplayScale::FromFraction(0, 5), DisplayScale{}) << "nothing the user can mean counts as 100 %";
  EXPECT_EQ((BrowserZoom{2, 3}).ShownPercent(), 67);
  EXPECT_EQ(ZoomHintFor(BrowserZoom{4, 5}), "Set browser zoom to 80%");
}

TEST(DisplayScale, NamesTheScreenPixelsBetweenTwoPagePixelCentres) {
  // At 200 % page pixels 504 and 505 show around screen pixels 1008.5 and 1010.5: pixels 1009 and
  // 1010 lie between, blends of the two; at 250 % (1260.75 and 1263.25) pixels 1261 to 1263.
  const DisplayScale::Span at200 = DisplayScale::FromPercent(200).Between(504);
  EXPECT_EQ(at200.first, 1009);
  EXPECT_EQ(at200.last, 1010);
  EXPECT_EQ(DisplayScale::FromPercent(200).ShareOfNext(504, 1009), 64);
  EXPECT_EQ(DisplayScale::FromPercent(200).ShareOfNext(504, 1010), 192);
  const DisplayScale::Span at250 = DisplayScale::FromPercent(250).Between(504);
  EXPECT_EQ(at250.first, 1261);
  EXPECT_EQ(at250.last, 1263);
  EXPECT_EQ(DisplayScale::FromPercent(250).ShareOfNext(504, 1261), 26);
  // At 100 % no pixel lies between two page pixels.
  const DisplayScale::Span at100 = DisplayScale{}.Between(504);
  EXPECT_GT(at100.first, at100.last);
}

TEST(DisplayScale, APressInsideTheCoveringPixelsLandsInsideTheArea) {
  // The back arrow's click rectangle, x 21 to 34 and y 19 to 32, read back as the browser maps a
  // press: the page pixel under the screen pixel's centre.
  const Rect area{21, 19, 35, 33};
  const Point origin{-7, 11};
  for (const DisplayScale scale : {DisplayScale{}, DisplayScale::FromFraction(2, 3), DisplayScale::FromFraction(9, 10),
                                   DisplayScale::FromFraction(9, 8), DisplayScale::FromPercent(150),
                                   DisplayScale::FromPercent(240)}) {
    SCOPED_TRACE(std::to_string(scale.Numerator()) + "/" + std::to_string(scale.Denominator()));
    const practice::PageScale page(scale.Numerator(), scale.Denominator());
    const Rect covering = GamePlace{origin, scale}.Covering(area);
    for (int32_t x = covering.left - 1; x <= covering.right; ++x) {
      const int32_t pageX = practice::PagePointAt(practice::PagePoint{x - origin.x, 0}, page).x;
      EXPECT_EQ(pageX >= area.left && pageX < area.right, x >= covering.left && x < covering.right) << x;
    }
    for (int32_t y = covering.top - 1; y <= covering.bottom; ++y) {
      const int32_t pageY = practice::PagePointAt(practice::PagePoint{0, y - origin.y}, page).y;
      EXPECT_EQ(pageY >= area.top && pageY < area.bottom, y >= covering.top && y < covering.bottom) << y;
    }
  }
  EXPECT_EQ((GamePlace{origin, DisplayScale{}}.Covering(area)), (Rect{14, 30, 28, 44})) << "at 100 % the area itself";
}

TEST(ZoomLadder, ScalesExactlyOrInWholeSixtiethsOfAPixel) {
  struct Case {
    int32_t display;  // percent
    BrowserZoom zoom;
    ZoomRounding rounding;
    DisplayScale scale;
  } cases[] = {
      {150, {4, 5}, ZoomRounding::Exact, DisplayScale::FromPercent(120)},
      {125, {9, 10}, ZoomRounding::Exact, DisplayScale::FromFraction(1125, 1000)},
      // 60 sixtieths per pixel at 100 %: 110 % is 55 of them, 133 % 45, 90 % 67 (66.67 rounded).
      {100, {1, 1}, ZoomRounding::Sixtieths, DisplayScale{}},
      {100, {11, 10}, ZoomRounding::Sixtieths, DisplayScale::FromFraction(60, 55)},
      {100, {133, 100}, ZoomRounding::Sixtieths, DisplayScale::FromFraction(4, 3)},
      {100, {9, 10}, ZoomRounding::Sixtieths, DisplayScale::FromFraction(60, 67)},
      {100, {67, 100}, ZoomRounding::Sixtieths, DisplayScale::FromFraction(2, 3)},
      {100, {17, 10}, ZoomRounding::Sixtieths, DisplayScale::FromFraction(60, 35)},
      {100, {3, 10}, ZoomRounding::Sixtieths, DisplayScale::FromFraction(3, 10)},
      {100, {5, 1}, ZoomRounding::Sixtieths, DisplayScale::FromPercent(500)},
      // The display scaling is rounded first: 175 % is 34 sixtieths (34.29), 150 % 40 exactly.
      {175, {1, 1}, ZoomRounding::Sixtieths, DisplayScale::FromFraction(60, 34)},
      {150, {11, 10}, ZoomRounding::Sixtieths, DisplayScale::FromFraction(60, 36)},
      {125, {1, 1}, ZoomRounding::Sixtieths, DisplayScale::FromPercent(125)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZoomedScale(DisplayScale::FromPercent(c.display), c.zoom, c.rounding), c.scale)
        << c.display << " % at " << c.zoom.numerator << "/" << c.zoom.denominator;
}

TEST(GameLocator, TheLargestZoomThatFitsTheWorkArea) {
  const ZoomLadder kChromium{kZoomSteps};
  // A browser frame of 6 x 123 pixels (150 %) on a 1920 x 1080 screen whose taskbar takes 60.
  const Size frame{6, 123};
  const Rect work{0, 0, 1920, 1020};
  const DisplayScale display = DisplayScale::FromPercent(150);
  EXPECT_FALSE(FitsWorkArea(frame, display, work)) << "1272 x 900 and the frame: 1023 pixels high";
  EXPECT_TRUE(FitsWorkArea(frame, display.Zoomed(BrowserZoom{9, 10}), work));
  EXPECT_EQ(LargestFittingZoom(frame, display, kChromium, work), (BrowserZoom{9, 10}));
  EXPECT_EQ(LargestFittingZoom(frame, DisplayScale::FromPercent(300), kChromium, Rect{0, 0, 3840, 2040}), (BrowserZoom{1, 1}));
  EXPECT_EQ(LargestFittingZoom(frame, DisplayScale{}, kChromium, Rect{0, 0, 1920, 1040}), (BrowserZoom{3, 2}));
  EXPECT_FALSE(LargestFittingZoom(frame, display, kChromium, Rect{0, 0, 200, 100}).has_value()) << "not even at 25 %";
  // Where the browser stands: at 60,40 on a 1280 x 1024 screen 1060 x 750 fit (1272 is too wide);
  // 600 pixels down, 300 + 82.
  const Size frame100{4, 82};
  EXPECT_EQ(LargestZoomInPlace(Rect{60, 40, 960, 900}, frame100, DisplayScale{}, kChromium, Rect{0, 0, 1280, 1024}),
            (BrowserZoom{5, 4}));
  EXPECT_EQ(LargestZoomInPlace(Rect{60, 600, 960, 900}, frame100, DisplayScale{}, kChromium, Rect{0, 0, 1280, 1024}),
            (BrowserZoom{1, 2}));
  EXPECT_FALSE(LargestZoomInPlace(Rect{-10, 40, 960, 900}, frame100, DisplayScale{}, kChromium, Rect{0, 0, 1280, 1024}))
      << "already beside the work area";
}

}  // namespace
}  // namespace vorlint
