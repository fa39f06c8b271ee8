// The game changes while a step waits before it presses: moved, covered, minimized, retitled or
// closed. A press then goes nowhere but onto the game as the step located it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "fake_browser.h"
#include "sim/chaos_audit.h"
#include "sim/sim_practice_window.h"
#include "sim/sim_program.h"
#include "tracking/game_locator.h"

namespace vorlint {
namespace {

TEST(GameTakesPress, OnlyWhereTheStepLocatedTheGameAndNothingCoversIt) {
  struct Case {
    const char* what;
    std::function<void(sim::SimDesktop&, testing::FakeBrowser&)> change;
    bool takes;
  } cases[] = {
      {"unchanged", [](auto&, auto&) {}, true},
      {"moved one pixel",
       [](sim::SimDesktop& d, testing::FakeBrowser& b) {
         const Rect r = d.WindowRect(b.frame);
         d.MoveWindow(b.frame, Rect{r.left + 1, r.top, r.right + 1, r.bottom});
       },
       false},
      {"resized",
       [](sim::SimDesktop& d, testing::FakeBrowser& b) {
         const Rect r = d.WindowRect(b.frame);
         d.MoveWindow(b.frame, Rect{r.left, r.top, r.right - 10, r.bottom});
       },
       false},
      {"covered at the press",
       [](sim::SimDesktop& d, testing::FakeBrowser&) {
         sim::SimWindow cover;
         cover.rect = Rect{400, 400, 460, 460};
         d.AddWindow(std::move(cover));
       },
       false},
      {"covered elsewhere",
       [](sim::SimDesktop& d, testing::FakeBrowser&) {
         sim::SimWindow cover;
         cover.rect = Rect{500, 400, 560, 460};
         d.AddWindow(std::move(cover));
       },
       true},
      {"minimized", [](sim::SimDesktop& d, testing::FakeBrowser& b) { d.Window(b.frame)->minimized = true; }, false},
      {"another tab", [](sim::SimDesktop& d, testing::FakeBrowser& b) { d.Window(b.frame)->title = "New Tab - Google Chrome"; },
       false},
      {"page area gone", [](sim::SimDesktop& d, testing::FakeBrowser& b) { d.Window(b.page)->className = "Other"; }, false},
      {"closed", [](sim::SimDesktop& d, testing::FakeBrowser& b) { d.RemoveWindow(b.frame); }, false},
  };
  for (const Case& c : cases) {
    sim::SimDesktop desktop;
    testing::FakeBrowser browser(desktop, testing::kChromeUndefined, Point{50, 20}, kPageAreaSize);
    const GamePlace place{Point{browser.PageRect().left, browser.PageRect().top}, {}};
    ASSERT_TRUE(GameTakesPressAt(desktop, place, kDefaultZoom, Point{420, 420}));
    c.change(desktop, browser);
    EXPECT_EQ(GameTakesPressAt(desktop, place, kDefaultZoom, Point{420, 420}), c.takes) << c.what;
  }
}

// The whole program plays while the user keeps moving the browser between two places, now and
// then in the middle of a step's wait before a click or a drag.
TEST(MovingGame, EveryPressLandsOnTheGameWhereItStandsAtThePress) {
  sim::SimDesktop desktop(Size{1600, 1200});
  practice::PracticeOptions options;
  options.game.seed = 5;
  sim::SimPracticeWindow game(desktop, options, {}, Rect{60, 40, 60 + 852, 40 + 682});
  const auto gameNow = [&]() -> std::optional<sim::ChaosAudit::GameTarget> {
    const Rect page = desktop.WindowRect(game.PageHandle());
    return sim::ChaosAudit::GameTarget{game.PageHandle(), Rect{page.left, page.top, page.left + 800, page.top + 600}};
  };
  sim::ChaosAudit audit(desktop, gameNow, desktop.CursorPos());
  desktop.SetInputObserver([&](const sim::InputEvent& e) { audit.OnInput(e); });

  DefaultRandom random;
  sim::SimProgram program(desktop, random);
  program.Launch();
  program.main().Settings().SetOption(OptionSlot::Speed, 60);
  program.ChooseAt(0, MenuId::Start);
  std::function<void(int)> move = [&](int n) {
    const int32_t dx = n % 2 == 0 ? 0 : 300;
    desktop.MoveWindow(game.Handle(), Rect{60 + dx, 40, 60 + dx + 852, 40 + 682});
    desktop.Post(desktop.Now() + 900 + 130 * (n % 5), [&move, n] { move(n + 1); });
  };
  desktop.Post(900, [&move] { move(1); });
  for (int i = 0; i < 600; ++i) {
    desktop.RunFor(1000);
    audit.AtRest();
  }
  EXPECT_GT(game.game().stats().moves, 20) << "play goes on between the moves";
  EXPECT_EQ(audit.Outside(), 0) << (audit.Described().empty() ? "" : audit.Described().front());
  EXPECT_EQ(audit.Held() + audit.CursorNotBack(), 0);
}

}  // namespace
}  // namespace vorlint
