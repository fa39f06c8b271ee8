#include "vision/button_checks.h"

#include <gtest/gtest.h>

#include "support/practice_page_image.h"
#include "support/screen_painter.h"

namespace vorlint {
namespace {

using fixtures::ScreenPainter;

constexpr Size kScreen{1024, 768};
constexpr Point kOrigin{100, 80};

void PaintCheck(ScreenPainter& painter, const ButtonCheck& check, int referenceA, int referenceB) {
  painter.Paint(check.a.at.x, check.a.at.y, check.a.references[static_cast<size_t>(referenceA)]);
  painter.Paint(check.b.at.x, check.b.at.y, check.b.references[static_cast<size_t>(referenceB)]);
}

TEST(ButtonChecks, EveryRowMatchesItsOwnPatternWithEitherReference) {
  for (const ButtonCheck& check : kButtonChecks) {
    for (int ra = 0; ra < check.a.count; ++ra) {
      for (int rb = 0; rb < check.b.count; ++rb) {
        ScreenPainter painter(kScreen, kOrigin);
        PaintCheck(painter, check, ra, rb);
        const ButtonCheck* found = FirstMatchingCheck(painter.Screen());
        ASSERT_NE(found, nullptr) << check.caption;
        EXPECT_EQ(found, &check) << "row " << RowOf(check) << " matched row " << RowOf(*found);
      }
    }
  }
}

TEST(ButtonChecks, NearMissesAndTolerances) {
  const ButtonCheck& continueGame = kButtonChecks[0];
  struct Case {
    const char* what;
    Color a;
    Color b;
    bool match;
  };
  const Case cases[] = {
      {"every channel 6 off", Rgb(52, 151, 222), Rgb(90, 95, 211), true},
      {"red 7 off at A", Rgb(53, 145, 216), Rgb(90, 95, 211), false},
      {"A lit, B plain", Rgb(91, 160, 253), Rgb(90, 95, 211), true},
      {"A right, B 7 off", Rgb(46, 145, 216), Rgb(90, 95, 218), false},
  };
  for (const Case& c : cases) {
    ScreenPainter painter(kScreen, kOrigin);
    painter.Paint(continueGame.a.at.x, continueGame.a.at.y, c.a);
    painter.Paint(continueGame.b.at.x, continueGame.b.at.y, c.b);
    EXPECT_EQ(TwoPointTest(painter.Screen(), continueGame.a, continueGame.b, continueGame.tolerance), c.match)
        << c.what;
  }
}

TEST(ButtonChecks, EarlierRowsWin) {
  ScreenPainter painter(kScreen, kOrigin);
  PaintCheck(painter, kButtonChecks[1], 0, 0);  // "Okay!" at its first height
  PaintCheck(painter, kButtonChecks[0], 0, 0);  // and "Continue Game"
  EXPECT_EQ(RowOf(*FirstMatchingCheck(painter.Screen())), 1);
}

TEST(ButtonChecks, APointThatMatchesNothingLeavesBUnread) {
  // With the origin so low that reading B's offset would overflow the 32-bit sum, the test can
  // only return false quietly if B is never read.
  ScreenPainter painter(kScreen, kOrigin);
  GameScreen screen = painter.Screen();
  const ButtonCheck& check = kButtonChecks[0];
  screen.place.origin.y = INT32_MAX - check.a.at.y - 1;
  EXPECT_FALSE(TwoPointTest(screen, check.a, check.b, check.tolerance));
  // Once A matches (outside the capture reads white, which the back arrow's B wants), B is read.
  EXPECT_THROW(
      TwoPointTest(screen, SamplePoint{{0, 0}, {Rgb(255, 255, 255), 0}, 1}, check.b, check.tolerance), StepFault);
}

TEST(ButtonChecks, NothingMatchesAPlainScreen) {
  ScreenPainter painter(kScreen, kOrigin);
  EXPECT_EQ(FirstMatchingCheck(painter.Screen()), nullptr);
}

TEST(ButtonChecks, ClickAreasFromTheTable) {
  const ButtonCheck& back = kButtonChecks[7];
  EXPECT_EQ(back.click, (Rect{21, 19, 35, 33}));  // x 21..34, y 19..32
  for (int row = 2; row <= 7; ++row) {
    EXPECT_EQ(kButtonChecks[static_cast<size_t>(row - 1)].click.left, 398);
    EXPECT_EQ(kButtonChecks[static_cast<size_t>(row - 1)].click.right, 449);
  }
}

}  // namespace
}  // namespace vorlint

namespace vorlint {
namespace {

// "Next" has its two points one page pixel apart: point A on a band one pixel thick, point B on a
// wider one. Enlarged with smoothing no screen pixel shows the band pure; the check sees it as the
// blend of the two known colours, and only there.
TEST(ButtonChecks, NextIsSeenAsTheSmoothingDrawsItsOnePixelBand) {
  constexpr Point kOrigin{13, 7};
  for (const int32_t percent : {200, 250, 300, 120, 90}) {
    SCOPED_TRACE(percent);
    const GamePlace place{kOrigin, DisplayScale::FromPercent(percent)};
    const fixtures::PracticePageImage next = fixtures::DrawPracticePage(practice::Screen::Next, 3, 1, kOrigin, percent);
    const ButtonCheck* check = FirstMatchingCheck(GameScreen{next.image, place});
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(RowOf(*check), 12);
    // Without the band (its row painted as the area above it) nothing matches: no wider tolerance.
    const fixtures::PracticePageImage bandless = fixtures::DrawPracticePage(
        practice::Screen::Next, 3, 1, kOrigin, percent,
        [](practice::PageCanvas& canvas) { canvas.Fill({356, 504, 446, 505}, practice::Rgb(70, 130, 140)); });
    EXPECT_EQ(FirstMatchingCheck(GameScreen{bandless.image, place}), nullptr);
  }
}

}  // namespace
}  // namespace vorlint
