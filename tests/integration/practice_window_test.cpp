// The practice game as a browser window on the simulated desktop: found as the game's browser
// is found, resized to the game's page size, seen in a screen capture and played with the
// desktop's mouse in virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sim/sim_practice_window.h"
#include "support/practice_boards.h"

namespace vorlint {
namespace {

using practice::PracticeOptions;
using sim::SimDesktop;
using sim::SimPracticeWindow;

PracticeOptions Options(std::vector<std::string> args) {
  const practice::ParsedOptions parsed = practice::ParsePracticeOptions(args);
  if (!parsed.options) throw std::invalid_argument(parsed.error);
  return *parsed.options;
}

class PracticeWindow : public ::testing::Test {
 protected:
  explicit PracticeWindow(std::vector<std::string> args = {"--seed", "11", "--animation", "200"})
      : window(desktop, Options(args), [this](const std::string& line) { log.push_back(line); }) {}

  // Resizes the browser so that its page area measures 848 x 600, as the game's player does.
  void FitPage() {
    const Rect outer = desktop.WindowRect(window.Handle()), page = desktop.WindowRect(window.PageHandle());
    desktop.ResizeWindow(window.Handle(), Size{outer.Width() - (page.Width() - 848), outer.Height() - (page.Height() - 600)});
  }
  Point Origin() { return Point{desktop.WindowRect(window.PageHandle()).left, desktop.WindowRect(window.PageHandle()).top}; }
  Color Sample(int32_t dx, int32_t dy) { return desktop.CaptureArea(desktop.VirtualScreen()).PixelAt(Origin().x + dx, Origin().y + dy); }
  void Press(int32_t dx, int32_t dy) {
    desktop.SetCursorPos(Point{Origin().x + dx, Origin().y + dy});
    desktop.LeftButtonDown();
  }
  void ReleaseAt(Point screen) {
    desktop.SetCursorPos(screen);
    desktop.LeftButtonUp();
  }
  void Click(int32_t dx, int32_t dy) {
    Press(dx, dy);
    desktop.LeftButtonUp();
  }

  std::vector<std::string> log;
  SimDesktop desktop;
  SimPracticeWindow window;
};

TEST_F(PracticeWindow, IsFoundLikeTheGamesBrowserAndTakesTheGamesPageSize) {
  const WindowHandle found = desktop.FindTopWindow("Stack'em HD | Free Online Matching Puzzle Game | Pogo - Google Chrome");
  ASSERT_EQ(found, window.Handle());
  EXPECT_EQ(desktop.FindChildByClass(found, "Chrome_RenderWidgetHostHWND"), window.PageHandle());
  const Rect before = desktop.WindowRect(window.PageHandle());
  EXPECT_NE(Size(before.Width(), before.Height()), Size(848, 600));
  const Rect outerBefore = desktop.WindowRect(window.Handle());

  FitPage();
  const Rect page = desktop.WindowRect(window.PageHandle());
  EXPECT_EQ(Size(page.Width(), page.Height()), Size(848, 600));
  EXPECT_EQ(Point(page.left, page.top), Point(before.left, before.top)) << "the window grows from its top-left corner";
  EXPECT_EQ(desktop.WindowRect(window.Handle()).left, outerBefore.left);
  EXPECT_EQ(log.back(), "page " + std::to_string(page.left) + "," + std::to_string(page.top) + " 848,600");
  // The game area's corners belong to the page area.
  for (Point corner : {Point{1, 1}, Point{798, 1}, Point{798, 598}, Point{1, 598}})
    EXPECT_EQ(desktop.WindowFromPoint(Point{page.left + corner.x, page.top + corner.y}), window.PageHandle());
}

TEST_F(PracticeWindow, TheOtherTitlesAreThereOnRequest) {
  const char* titles[] = {"Stack'em HD | Free Online Matching Puzzle Game | Pogo - Torch", "undefined - Google Chrome",
                          "undefined - Torch"};
  for (int n = 2; n <= 4; ++n) {
    SimDesktop other;
    SimPracticeWindow w(other, Options({"--title", std::to_string(n)}));
    EXPECT_EQ(other.FindTopWindow(titles[n - 2]), w.Handle()) << n;
  }
}

TEST_F(PracticeWindow, IsPlayedThroughTheScreenAndTheMouse) {
  FitPage();
  EXPECT_EQ(Sample(377, 379), Rgb(70, 46, 30));
  EXPECT_EQ(Sample(415, 485), Rgb(255, 255, 255));
  Click(400, 490);
  EXPECT_EQ(window.game().screen(), practice::Screen::Board);
  EXPECT_EQ(Sample(710, 11), Rgb(205, 155, 82));

  // A press taken on the page keeps the mouse: the release far outside still ends the drag.
  const int top = window.game().board().TopRow(1);
  Press(185 + 20, 120 + 45 * (top - 1) + 20);
  ReleaseAt(Point{5, 5});
  EXPECT_EQ(log.back(), "drag 1," + std::to_string(top) + " to 0 rejected");

  // Every legal drag of the top tile of column 1 goes through.
  int target = 2;
  while (target <= 10 && !window.game().board().CanDrop(1, top, target)) ++target;
  ASSERT_LE(target, 10) << "a fresh board lets the top tile of column 1 go somewhere";
  Press(185 + 20, 120 + 45 * (top - 1) + 20);
  desktop.SetCursorPos(Point{Origin().x + 185 + 45 * (target - 1) + 20, Origin().y + 300});
  desktop.LeftButtonUp();
  const std::string accepted = "drag 1," + std::to_string(top) + " to " + std::to_string(target) + " accepted";
  EXPECT_NE(std::find(log.begin(), log.end(), accepted), log.end());
  EXPECT_EQ(window.game().stats().moves, 1);
}

TEST_F(PracticeWindow, AnimatesInVirtualTime) {
  FitPage();
  window.game().StartGameOn(practice::testing::BoardFromText({"..........", "..........", "..........", "..........",
                                                               "..........", "..........", "..........", "2.........",
                                                               "2.........", "1111..3..1"}));
  Press(185 + 45 * 9 + 20, 120 + 45 * 9 + 20);
  desktop.SetCursorPos(Point{Origin().x + 185 + 45 * 3 + 20, Origin().y + 300});
  desktop.LeftButtonUp();
  ASSERT_EQ(log.back(), "clear 5 chain 1");
  EXPECT_TRUE(window.game().Animating());
  const Image during = desktop.CaptureArea(desktop.VirtualScreen());
  const std::vector<uint32_t> first(during.pixels, during.pixels + during.width * during.height);
  desktop.RunFor(150);
  const Image later = desktop.CaptureArea(desktop.VirtualScreen());
  EXPECT_FALSE(std::equal(first.begin(), first.end(), later.pixels)) << "the board moves on with the clock";
  desktop.RunFor(100);
  desktop.CaptureArea(desktop.VirtualScreen());
  EXPECT_FALSE(window.game().Animating()) << "a clear and its fall take 200 ms";
  EXPECT_EQ(Sample(185 + 42, 120 + 45 * 9 + 23), Rgb(155, 85, 44)) << "a cow has come down to the bottom row";
}

}  // namespace
}  // namespace vorlint
