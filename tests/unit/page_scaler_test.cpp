// The practice page enlarged as a browser enlarges a fixed-size game on a scaled display.
#include <gtest/gtest.h>

#include "practice/page_scaler.h"

namespace vorlint::practice {
namespace {

TEST(PageScaler, KeepsAPageAt100AndPatchColoursAtEveryScale) {
  PageCanvas page;
  page.Fill({0, 0, kPageWidth, kPageHeight}, Rgb(10, 20, 30));
  const PageRect patch{300, 200, 306, 206};  // a 6-pixel patch, as the tiles' sample patches are
  page.Fill(patch, Rgb(200, 100, 50));

  ScaledPage same;
  same.Render(page, 100);
  ASSERT_EQ(same.pixels(), page.pixels());

  for (int32_t percent : {125, 150, 175, 200}) {
    SCOPED_TRACE(percent);
    ScaledPage scaled;
    scaled.Render(page, percent);
    EXPECT_EQ(scaled.Width(), ScaledLength(kPageWidth, percent));
    EXPECT_EQ(scaled.Height(), ScaledLength(kPageHeight, percent));
    // The patch's centre keeps its colour; its edges blend with the page around it.
    const int32_t cx = ScaledLength(303, percent), cy = ScaledLength(203, percent);
    EXPECT_EQ(scaled.At(cx, cy), Rgb(200, 100, 50));
    const Pixel edge = scaled.At(ScaledLength(300, percent) - 1, cy);
    EXPECT_NE(edge, Rgb(200, 100, 50));
    EXPECT_EQ(PagePointAt(PagePoint{cx, cy}, percent), (PagePoint{303, 203}));
  }
  EXPECT_EQ(ScaledLength(kPageWidth, 125), 1060);
  EXPECT_EQ(ScaledLength(kPageHeight, 125), 750);
  EXPECT_EQ(ScaledLength(kPageHeight, 150), 900);
}

// A drag captured by the page reports points left of it and above it: they stay off the page at
// every scale, 100 % included, and the page's own edges map to its edges.
TEST(PageScaler, PointsOffThePageStayOffIt) {
  struct Case {
    PagePoint scaled;
    int32_t percent;
    PagePoint page;
  };
  const Case cases[] = {
      {{-1, -1}, 100, {-1, -1}},  {{0, 0}, 100, {0, 0}},     {{-1, -2}, 125, {-1, -2}},
      {{-4, 0}, 125, {-3, 0}},    {{-2, -1}, 200, {-1, -1}}, {{1059, 749}, 125, {847, 599}},
      {{1271, 899}, 150, {847, 599}}, {{1060, 750}, 125, {848, 600}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PagePointAt(c.scaled, c.percent), c.page) << c.scaled.x << "," << c.scaled.y << " at " << c.percent;
}

TEST(PageScaler, DrawingAgainRedoesExactlyWhatChanged) {
  PageCanvas page;
  page.Fill({0, 0, kPageWidth, kPageHeight}, Rgb(10, 20, 30));
  page.Fill({100, 100, 300, 200}, Rgb(200, 100, 50));
  for (int32_t percent : {125, 150}) {
    SCOPED_TRACE(percent);
    ScaledPage kept;
    kept.Render(page, percent);
    PageCanvas changed = page;
    changed.Fill({290, 150, 310, 152}, Rgb(0, 255, 0));  // across the patch's right edge
    changed.Set(kPageWidth - 1, kPageHeight - 1, Rgb(1, 2, 3));  // the last pixel
    changed.Set(0, 0, Rgb(4, 5, 6));  // the first
    kept.Render(changed, percent);
    ScaledPage fresh;
    fresh.Render(changed, percent);
    EXPECT_EQ(kept.pixels(), fresh.pixels());
  }
}

}  // namespace
}  // namespace vorlint::practice
