// The play step on the simulated desktop: its pace, its one capture, and the answers to dialogs.
#include "fake_browser.h"
#include "tracking/play_step.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "sim/sim_desktop.h"
#include "support/fakes.h"
#include "tracking/game_locator.h"
#include "tracking/refused_input.h"

namespace vorlint {
namespace {

using sim::InputEvent;
using sim::SimDesktop;

TEST(StepDelay, RangeByTheSpeed) {
  struct Case {
    int speed, low, high;
  } cases[] = {{100, 50, 149}, {90, 150, 449}, {50, 550, 1649}, {1, 1040, 3119}};
  for (const Case& c : cases) {
    fixtures::ScriptedRandom lowest, highest;
    lowest.draws = {0.0f};
    highest.draws = {1.0f - 0x1.0p-24f};
    EXPECT_EQ(DrawStepDelay(c.speed, lowest), c.low) << c.speed;
    EXPECT_EQ(DrawStepDelay(c.speed, highest), c.high) << c.speed;
  }
}

// The game's browser filling the screen, its page area at kOrigin showing chosen colours at
// chosen game offsets.
class PlayStepTest : public ::testing::Test {
 protected:
  static constexpr Point kOrigin{150, 200};

  PlayStepTest() : mouse(desktop, run) {
    sim::SimWindow browser;
    browser.title = testing::kChromeTitle;
    browser.className = "Chrome_WidgetWin_1";
    browser.rect = Rect{0, 0, 1280, 1024};
    browserHandle = desktop.AddWindow(std::move(browser)).handle;
    sim::SimWindow page;
    page.parent = browserHandle;
    page.className = kPageAreaClass;
    page.rect = Rect{kOrigin.x, kOrigin.y, kOrigin.x + kPageAreaSize.width, kOrigin.y + kPageAreaSize.height};
    page.paint = [this](int32_t x, int32_t y) {
      auto it = colors.find({x, y});
      return it == colors.end() ? PixelFromColor(Rgb(20, 20, 20)) : PixelFromColor(it->second);
    };
    pageHandle = desktop.AddWindow(std::move(page)).handle;
    desktop.SetCursorPos(Point{5, 5});
  }

  void ShowCheck(const ButtonCheck& check) {
    colors[{check.a.at.x, check.a.at.y}] = check.a.references[0];
    colors[{check.b.at.x, check.b.at.y}] = check.b.references[0];
  }
  // The step with a StepDelay of 100: Speed 100 and a first draw of 0.5.
  void Step() {
    settings.SetOption(OptionSlot::Speed, 100);
    PlayStep(desktop, form, mouse, random, settings, GamePlace{kOrigin, {}}, gameColors, watch, unseen);
  }
  std::vector<InputEvent> Presses() const {
    std::vector<InputEvent> out;
    for (const InputEvent& e : desktop.Inputs())
      if (e.kind == InputEvent::Kind::Down) out.push_back(e);
    return out;
  }

  SimDesktop desktop{Size{1280, 1024}};
  WindowHandle browserHandle = 0;
  WindowHandle pageHandle = 0;
  fixtures::RunSwitch run;
  MouseActuation mouse;
  Form form;
  fixtures::ScriptedRandom random;
  SettingsRecord settings;
  BoardWatch watch;
  GameColors gameColors;
  UnseenGame unseen;
  std::map<std::pair<int32_t, int32_t>, Color> colors;
};

TEST_F(PlayStepTest, StoppedDoesNothing) {
  run.running = false;
  ShowCheck(kButtonChecks[10]);
  Step();
  EXPECT_TRUE(desktop.Inputs().size() == 1);  // only the fixture's own cursor placement
  EXPECT_EQ(form.GetLabel(LabelId::Info).caption, "");
  EXPECT_EQ(desktop.Now(), 0);
}

TEST_F(PlayStepTest, DialogWaitsHalfThePaceClicksInsideAndSettles) {
  struct Case {
    int row;
    int64_t before, after;
  } cases[] = {{11, 50, 2100}, {2, 50, 600}, {8, 50, 1100}};
  for (const Case& c : cases) {
    colors.clear();
    const ButtonCheck& check = kButtonChecks[static_cast<size_t>(c.row - 1)];
    ShowCheck(check);
    random.draws = {0.5f, 0.0f, 1.0f - 0x1.0p-24f};  // pace 100; then the click's corner draws
    random.next = 0;
    const int64_t start = desktop.Now();
    const size_t first = Presses().size();
    Step();
    EXPECT_EQ(form.GetLabel(LabelId::Info).caption, check.caption);
    ASSERT_EQ(Presses().size(), first + 1) << c.row;
    const InputEvent press = Presses().back();
    EXPECT_EQ(press.time - start, c.before) << c.row;
    EXPECT_EQ(desktop.Now() - press.time, c.after) << c.row;
    EXPECT_EQ(press.at, (Point{kOrigin.x + check.click.left, kOrigin.y + check.click.bottom - 1})) << c.row;
    EXPECT_EQ(desktop.CursorPos(), (Point{5, 5}));
  }
}

TEST_F(PlayStepTest, PauseBeforeTheClickKeepsTheCaptionAndClicksNothing) {
  ShowCheck(kButtonChecks[1]);
  desktop.Post(20, [this] { run.running = false; });
  Step();
  EXPECT_EQ(form.GetLabel(LabelId::Info).caption, "Okay!");
  EXPECT_TRUE(Presses().empty());
}

TEST_F(PlayStepTest, AGameMovedOrCoveredBeforeTheClickIsNotClicked) {
  // The dialog is seen, then during the half-pace wait the page area moves, or a window comes
  // over the button: the click would land beside the game, or on that window.
  ShowCheck(kButtonChecks[1]);
  const Rect page = desktop.WindowRect(pageHandle);
  desktop.Post(20, [&] { desktop.MoveWindow(pageHandle, Rect{page.left + 40, page.top, page.right + 40, page.bottom}); });
  Step();
  EXPECT_EQ(form.GetLabel(LabelId::Info).caption, "Okay!");
  desktop.MoveWindow(pageHandle, page);

  sim::SimWindow cover;
  cover.rect = Rect{kOrigin.x + 50, kOrigin.y + 50, kOrigin.x + 750, kOrigin.y + 550};
  desktop.Post(desktop.Now() + 20, [&] { desktop.AddWindow(std::move(cover)); });
  Step();
  EXPECT_EQ(form.GetLabel(LabelId::Info).caption, "Okay!");
  EXPECT_TRUE(Presses().empty());
  EXPECT_EQ(desktop.CursorPos(), (Point{5, 5}));
}

TEST_F(PlayStepTest, ARefusedClickIsReported) {
  ShowCheck(kButtonChecks[1]);
  desktop.SetInputRefused(true);
  Step();
  EXPECT_EQ(form.GetLabel(LabelId::Info).caption, kInputRefusedCaption);
  EXPECT_TRUE(Presses().empty());
  EXPECT_EQ(desktop.CursorPos(), (Point{5, 5}));
}

TEST_F(PlayStepTest, NoDialogGoesOnToTheBoard) {
  Step();
  EXPECT_EQ(form.GetLabel(LabelId::Info).caption, "No difficulty");
  EXPECT_TRUE(Presses().empty());
}

TEST_F(PlayStepTest, AGameUnseenStepAfterStepAsksForTheDefaultZoom) {
  const auto stepsUntilHint = [this] {
    int steps = 0;
    while (form.GetLabel(LabelId::Info).caption != kZoomHintCaption && steps < 100) {
      Step();
      ++steps;
    }
    return steps;
  };
  EXPECT_EQ(stepsUntilHint(), UnseenGame::kStepsBeforeHint);
  EXPECT_TRUE(Presses().empty());
  // The board's marker shows: the count starts again, and so does it after a dialog.
  colors[{710, 11}] = Rgb(205, 155, 82);
  Step();
  EXPECT_EQ(form.GetLabel(LabelId::Info).caption, "No animals");
  colors.erase({710, 11});
  EXPECT_EQ(stepsUntilHint(), UnseenGame::kStepsBeforeHint);
  ShowCheck(kButtonChecks[7]);
  Step();
  EXPECT_EQ(form.GetLabel(LabelId::Info).caption, "< back <");
  colors.clear();
  EXPECT_EQ(stepsUntilHint(), UnseenGame::kStepsBeforeHint);
}

TEST_F(PlayStepTest, ACoordinateOverflowIsAFaultBeforeAnyPress) {
  ShowCheck(kButtonChecks[1]);
  EXPECT_THROW(PlayStep(desktop, form, mouse, random, settings, GamePlace{Point{INT32_MAX - 10, 0}, {}}, gameColors, watch, unseen), StepFault);
  EXPECT_TRUE(Presses().empty());
}

}  // namespace
}  // namespace vorlint
