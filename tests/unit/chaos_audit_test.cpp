#include "sim/chaos_audit.h"

#include <gtest/gtest.h>

namespace vorlint::sim {
namespace {

// The game's page on a desktop, with input played straight into the audit.
struct ChaosAuditing : ::testing::Test {
  ChaosAuditing() {
    SimWindow page;
    page.rect = Rect{100, 100, 948, 700};
    pageHandle = desktop.AddWindow(std::move(page)).handle;
    desktop.SetInputObserver([this](const InputEvent& e) { audit.OnInput(e); });
  }
  void Click(Point at) {
    const Point home = desktop.CursorPos();
    desktop.SetCursorPos(at);
    desktop.LeftButtonDown();
    desktop.LeftButtonUp();
    desktop.SetCursorPos(home);
  }
  int64_t Total() const { return audit.Outside() + audit.Held() + audit.CursorNotBack(); }

  SimDesktop desktop;
  WindowHandle pageHandle = 0;
  bool gameThere = true;
  ChaosAudit audit{desktop,
                   [this]() -> std::optional<ChaosAudit::GameTarget> {
                     if (!gameThere) return std::nullopt;
                     return ChaosAudit::GameTarget{pageHandle, Rect{100, 100, 900, 700}};
                   },
                   desktop.CursorPos()};
};

TEST_F(ChaosAuditing, CleanClicksAndDragsPass) {
  Click(Point{500, 300});
  const Point home = desktop.CursorPos();
  desktop.SetCursorPos(Point{300, 400});
  desktop.LeftButtonDown();
  audit.AtRest();  // not at rest in truth; a drag's waits are where the world changes
  desktop.SetCursorPos(Point{390, 400});
  desktop.LeftButtonUp();
  desktop.SetCursorPos(home);
  audit.AtRest();
  EXPECT_EQ(audit.Presses(), 2);
  EXPECT_EQ(audit.Outside() + audit.CursorNotBack(), 0);
}

TEST_F(ChaosAuditing, PressesOffTheGameAsItStandsAtThePressCount) {
  Click(Point{920, 300});  // in the page's strip, beyond the game area
  SimWindow cover;
  cover.rect = Rect{480, 280, 520, 320};
  desktop.AddWindow(std::move(cover));
  Click(Point{500, 300});  // on the window over the game
  Click(Point{600, 300});  // beside it: fine
  gameThere = false;
  Click(Point{600, 300});  // no game at all
  EXPECT_EQ(audit.Outside(), 3);
  EXPECT_EQ(audit.Described().size(), 3u);
}

TEST_F(ChaosAuditing, TheButtonOutOfStepCounts) {
  desktop.SetCursorPos(Point{500, 300});
  desktop.LeftButtonDown();
  audit.AtRest();
  audit.AtRest();  // the same press is counted once
  desktop.LeftButtonDown();
  EXPECT_EQ(audit.Held(), 2);
  desktop.LeftButtonUp();
  desktop.SetCursorPos(Point{640, 512});
  audit.AtRest();
  EXPECT_EQ(audit.Held(), 2);
}

TEST_F(ChaosAuditing, ACursorNotPutBackCounts) {
  desktop.SetCursorPos(Point{500, 300});
  desktop.LeftButtonDown();
  desktop.LeftButtonUp();
  desktop.SetCursorPos(Point{10, 10});  // not where it stood
  desktop.SetCursorPos(Point{500, 300});
  desktop.LeftButtonDown();
  desktop.LeftButtonUp();
  audit.AtRest();  // never put back at all
  EXPECT_EQ(audit.CursorNotBack(), 2);
  EXPECT_EQ(Total(), 2);
}

}  // namespace
}  // namespace vorlint::sim
