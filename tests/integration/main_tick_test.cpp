// The main tick on the simulated desktop: finding, sizing and checking the game window, and the
// rest breaks.
#include <gtest/gtest.h>

#include <algorithm>

#include "fake_browser.h"
#include "sim/sim_program.h"
#include "support/fakes.h"

namespace vorlint {
namespace {

using sim::SimDesktop;
using sim::SimProgram;
using testing::FakeBrowser;

class MainTick : public ::testing::Test {
 protected:
  MainTick() : program(desktop, random) { program.Launch(); }

  void Start() {
    program.ChooseAt(desktop.Now(), MenuId::Start);
    desktop.RunFor(1);
  }
  std::string Info() const { return program.form().GetLabel(LabelId::Info).caption; }
  // How many times the status line was set to `text`.
  long Shown(const std::string& text) const {
    const auto& h = program.InfoHistory();
    return std::count(h.begin(), h.end(), text);
  }
  void SetOptions(int frequency, int duration) {
    program.main().Settings().SetOption(OptionSlot::Frequency, static_cast<uint8_t>(frequency));
    program.main().Settings().SetOption(OptionSlot::Duration, static_cast<uint8_t>(duration));
  }

  SimDesktop desktop{Size{1280, 1024}};
  DefaultRandom random;
  SimProgram program;
};

TEST_F(MainTick, GameNotFoundIsReportedOnce) {
  Start();
  desktop.RunFor(1000);
  EXPECT_EQ(Info(), "Game not found");
  EXPECT_EQ(Shown("Game not found"), 1) << "a repeated text is not re-assigned";
}

TEST_F(MainTick, MinimizedBeforeMissingChild) {
  sim::SimWindow w;
  w.title = testing::kChromeTitle;
  w.className = "Chrome_WidgetWin_1";  // Chrome's window, its page not there yet
  w.rect = Rect{0, 100, 900, 800};
  w.minimized = true;
  const WindowHandle h = desktop.AddWindow(std::move(w)).handle;
  Start();
  desktop.RunFor(300);
  EXPECT_EQ(Info(), "Game minimized");
  desktop.Window(h)->minimized = false;
  desktop.RunFor(300);
  EXPECT_EQ(Info(), "No child found");
}

TEST_F(MainTick, ABrowserRunningAsAdministratorIsNamedAndNeverPressed) {
  FakeBrowser browser(desktop, testing::kChromeTitle, Point{40, 130}, Size{849, 600});
  desktop.Window(browser.frame)->elevated = true;
  Start();
  desktop.RunFor(1000);
  EXPECT_EQ(Info(), "Browser runs as administrator");
  EXPECT_EQ(desktop.WindowRect(browser.page).Width(), 849) << "not even resized";
  EXPECT_TRUE(desktop.Inputs().empty());
  desktop.Window(browser.frame)->elevated = false;  // the browser started again as the user
  desktop.RunFor(1200);
  EXPECT_EQ(desktop.WindowRect(browser.page).Width(), 848);
}

TEST_F(MainTick, SizesChecksAndAimsAtTheGameAtItsMonitorsScale) {
  desktop.AddMonitor(sim::SimMonitor{Rect{-1920, 0, 0, 1080}, 144});
  FakeBrowser browser(desktop, testing::kChromeTitle, Point{-1900, 20}, Size{848, 600});
  Start();
  desktop.RunFor(1500);
  const Rect page = browser.PageRect();
  EXPECT_EQ((Size{page.Width(), page.Height()}), (Size{1272, 900}));
  EXPECT_EQ(program.main().Place(), (GamePlace{Point{page.left, page.top}, DisplayScale::FromDpi(144)}));
  const auto& inputs = desktop.Inputs();
  ASSERT_FALSE(inputs.empty());
  EXPECT_EQ(inputs.front().at, (Point{page.left + 128, page.top + 549})) << "the cursor's spot after Start";
  // A window over the game area's bottom-right corner at 150 %, beyond where it lies at 100 %.
  sim::SimWindow cover;
  cover.rect = Rect{page.left + 1190, page.top + 890, page.left + 1210, page.top + 910};
  cover.topmost = true;
  desktop.AddWindow(std::move(cover));
  desktop.RunFor(300);
  EXPECT_EQ(Info(), "Corner hidden");
}

TEST_F(MainTick, AGameAreaPartlyOffEveryScreenIsNotPlayed) {
  FakeBrowser browser(desktop, testing::kChromeTitle, Point{100, 400}, Size{848, 600});  // its bottom below the screen
  Start();
  desktop.RunFor(1500);
  EXPECT_EQ(Info(), "Corner hidden");
  EXPECT_TRUE(desktop.Inputs().empty());
}

TEST_F(MainTick, ChromeIsPreferredOverTorch) {
  FakeBrowser torch(desktop, testing::kTorchTitle, Point{10, 120}, Size{848, 600});
  FakeBrowser chrome(desktop, testing::kChromeTitle, Point{300, 200}, Size{848, 600});
  desktop.BringToTop(torch.frame);
  Start();
  desktop.RunFor(150);
  EXPECT_EQ(program.main().GameOrigin(), (Point{chrome.PageRect().left, chrome.PageRect().top}));
}

TEST_F(MainTick, ResizesByTheMeasuredDifferenceKeepingTheCorner) {
  FakeBrowser browser(desktop, testing::kChromeUndefined, Point{40, 130}, Size{849, 600});
  const Rect before = desktop.WindowRect(browser.frame);
  Start();
  desktop.RunFor(101);
  EXPECT_EQ(Info(), "Resizing browser");
  desktop.RunFor(1100);
  const Rect after = desktop.WindowRect(browser.frame);
  EXPECT_EQ(after.Width(), before.Width() - 1);
  EXPECT_EQ(after.Height(), before.Height());
  EXPECT_EQ((Point{after.left, after.top}), (Point{before.left, before.top}));
  EXPECT_EQ(browser.PageRect().Width(), 848);
  EXPECT_EQ(program.main().GameOrigin(), (Point{browser.PageRect().left, browser.PageRect().top}));
}

TEST_F(MainTick, EveryResizeIsAnnouncedAgain) {
  // A browser that will not take the size is asked at every tick that finds it wrong.
  FakeBrowser browser(desktop, testing::kChromeTitle, Point{0, 100}, Size{900, 600});
  desktop.Window(browser.frame)->onResize = [&](sim::SimWindow& self) {
    self.rect.right = self.rect.left + 900 + 2 * FakeBrowser::kSide;
    browser.Layout(self);
  };
  Start();
  desktop.RunFor(3000);
  EXPECT_GE(Shown("Resizing browser"), 2);
}

TEST_F(MainTick, PauseDuringTheFirstResizeWaitStillResizes) {
  FakeBrowser browser(desktop, testing::kChromeTitle, Point{0, 100}, Size{860, 610});
  Start();
  program.ChooseAt(desktop.Now() + 200, MenuId::Start);  // inside the first 500 ms wait
  desktop.RunFor(400);
  EXPECT_EQ(browser.PageRect().Width(), 848);
  EXPECT_EQ(browser.PageRect().Height(), 600);
  EXPECT_EQ(Info(), "Paused");
}

struct CoverCase {
  const char* what;
  Rect cover;  // relative to the game origin
  bool hidden;
};

TEST_F(MainTick, CornerTest) {
  const CoverCase cases[] = {
      {"bottom-right corner of the game area", Rect{790, 590, 810, 610}, true},
      {"top-left corner", Rect{-5, -5, 3, 3}, true},
      {"the 48-pixel strip right of the game area", Rect{800, 0, 848, 600}, false},
      {"the middle of the board", Rect{300, 200, 500, 400}, false},
  };
  for (const CoverCase& c : cases) {
    SimDesktop d(Size{1280, 1024});
    DefaultRandom r;
    SimProgram p(d, r);
    p.Launch();
    FakeBrowser browser(d, testing::kChromeTitle, Point{20, 150}, Size{848, 600});
    const Rect page = browser.PageRect();
    sim::SimWindow cover;
    cover.title = "Another program";
    cover.rect = Rect{page.left + c.cover.left, page.top + c.cover.top, page.left + c.cover.right,
                      page.top + c.cover.bottom};
    d.AddWindow(std::move(cover));
    p.ChooseAt(d.Now(), MenuId::Start);
    d.RunFor(150);
    EXPECT_EQ(p.form().GetLabel(LabelId::Info).caption == "Corner hidden", c.hidden) << c.what;
    EXPECT_EQ(d.Beeps(), c.hidden ? 0 : 1) << c.what;
  }
}

TEST_F(MainTick, CursorAndBeepOnceAfterEachStart) {
  FakeBrowser browser(desktop, testing::kChromeTitle, Point{20, 150}, Size{848, 600});
  const Rect page = browser.PageRect();
  Start();
  desktop.RunFor(1000);
  EXPECT_EQ(desktop.Beeps(), 1);
  ASSERT_FALSE(desktop.Inputs().empty());
  EXPECT_EQ(desktop.Inputs().front().at, (Point{page.left + 85, page.top + 366}));
  Start();  // pause
  Start();  // and start again
  desktop.RunFor(1000);
  EXPECT_EQ(desktop.Beeps(), 2);
}

TEST_F(MainTick, NoBreaksWhenEitherOptionIsZero) {
  for (auto [f, d] : {std::pair{0, 50}, std::pair{50, 0}}) {
    SetOptions(f, d);
    Start();
    desktop.RunFor(600000);
    EXPECT_EQ(Shown("Snoozy"), 0);
    EXPECT_EQ(program.main().Breaks().NextBreakTick(), 0);
    Start();
  }
}

TEST_F(MainTick, BreakColoursCountdownAndResume) {
  SetOptions(1, 1);  // a gap and a break of about a second each
  Start();
  desktop.RunFor(100);  // first tick: draws the gap and goes on
  EXPECT_NE(program.main().Breaks().NextBreakTick(), 0);
  while (Info() != "Snoozy" && desktop.Now() < 5000) desktop.RunFor(100);
  ASSERT_EQ(Info(), "Snoozy");
  EXPECT_EQ(program.form().GetColors(), (Colors{Rgb(0, 0, 0), Rgb(255, 255, 255)}));
  desktop.RunFor(100);
  EXPECT_EQ(Info(), "0:01");
  while (program.main().Breaks().BreakEndTick() != 0) desktop.RunFor(100);
  EXPECT_EQ(Info(), "");
  EXPECT_EQ(program.form().GetColors().back, kAfterBreakColor);
}

TEST_F(MainTick, PauseInABreakThenStartPlaysAtOnce) {
  SetOptions(1, 100);  // a long break
  FakeBrowser browser(desktop, testing::kChromeTitle, Point{20, 150}, Size{848, 600});
  Start();
  while (Info() != "Snoozy" && desktop.Now() < 5000) desktop.RunFor(100);
  ASSERT_EQ(Info(), "Snoozy");
  Start();  // pause
  EXPECT_EQ(program.form().GetColors().back, kIdleColor);
  const int beeps = desktop.Beeps();
  Start();
  desktop.RunFor(100);
  EXPECT_EQ(desktop.Beeps(), beeps + 1) << "the first tick after Start finds the game and plays";
  EXPECT_EQ(program.main().Breaks().BreakEndTick(), 0);
}

TEST(BreakCountdown, HalvesRoundToEven) {
  // 2.5 s and 1.5 s left both show 0:02.
  for (int32_t left : {2500, 1500}) {
    SimDesktop desktop;
    DefaultRandom random;
    SimProgram program(desktop, random);
    program.Launch();
    program.main().Settings().SetOption(OptionSlot::Frequency, 1);
    program.main().Settings().SetOption(OptionSlot::Duration, 100);
    program.ChooseAt(0, MenuId::Start);
    while (program.main().Breaks().BreakEndTick() == 0) desktop.RunFor(1);
    const int32_t end = program.main().Breaks().BreakEndTick();
    // Run the clock to `left` milliseconds before the end, between ticks, then tick once.
    const int32_t now = desktop.TickCount();
    desktop.RunFor(static_cast<int64_t>(end - now) - left - 100);
    while (desktop.TickAt(desktop.Now()) != end - left) desktop.RunFor(1);
    program.main().Timer1_Timer();
    EXPECT_EQ(program.form().GetLabel(LabelId::Info).caption, "0:02") << left;
  }
}

TEST(BreakLength, UniformAroundTheScale) {
  fixtures::ScriptedRandom low({0.0f}), high({1.0f - 0x1.0p-24f});
  EXPECT_EQ(DrawBreakLength(50, low), 123000);    // 246 s / 2
  EXPECT_LT(DrawBreakLength(50, high), 369000);   // below 3 * 246 s / 2
  EXPECT_GE(DrawBreakLength(50, high), 368990);
  EXPECT_EQ(DrawBreakLength(0, high), 0);
}

}  // namespace
}  // namespace vorlint

namespace vorlint {
namespace {

// A page without the game at any zoom: the page area is widened for a while in case the game is
// drawn larger than it, then goes back to its size, and the status line asks for the default zoom.
TEST(MainTickZoom, APageWithoutTheGameEndsWithTheZoomHintAtItsOwnSize) {
  SimDesktop desktop{Size{1280, 1024}};
  DefaultRandom random;
  SimProgram program(desktop, random);
  program.Launch();
  FakeBrowser browser(desktop, testing::kChromeTitle, Point{40, 30}, Size{848, 600});
  program.ChooseAt(desktop.Now(), MenuId::Start);
  long widest = 0;
  for (int second = 0; second < 60; ++second) {
    desktop.RunFor(1000);
    widest = std::max<long>(widest, browser.PageRect().Width());
  }
  EXPECT_EQ(program.form().GetLabel(LabelId::Info).caption, kZoomHintCaption);
  EXPECT_EQ(widest, 1060) << "widened to the largest zoom at which the browser stays on the screen: 125 %";
  EXPECT_EQ(browser.PageRect().Width(), 848);
  EXPECT_EQ(browser.PageRect().Height(), 600);
  EXPECT_TRUE(std::none_of(desktop.Inputs().begin(), desktop.Inputs().end(),
                           [](const sim::InputEvent& e) { return e.kind == sim::InputEvent::Kind::Down; }))
      << "no press on a page without the game";
}

}  // namespace
}  // namespace vorlint
