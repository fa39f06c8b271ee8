// The game in every browser and on desktops as players leave them: the practice game posing as
// each browser is found and played; windows that only carry the game's title are never touched;
// maximized and snapped browsers and Windows 10's invisible borders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fake_browser.h"
#include "sim/input_audit.h"
#include "sim/sim_practice_window.h"
#include "sim/sim_program.h"
#include "sim_run.h"

namespace vorlint {
namespace {

using practice::BrowserPose;

TEST(Browsers, TheWholeProgramPlaysInEachBrowserWithNoStrayPress) {
  struct Case {
    const char* what;
    BrowserPose browser;
    int zoomPercent = 100;
    int toolbar = 0;  // the browser's own
  } cases[] = {
      {"Edge", BrowserPose::Edge},
      {"Brave", BrowserPose::Brave},
      {"Opera", BrowserPose::Opera},
      {"Vivaldi", BrowserPose::Vivaldi},
      {"Chromium", BrowserPose::Chromium},
      {"Chrome with a profile", BrowserPose::Chrome},
      {"Firefox", BrowserPose::Firefox},
      {"Firefox at 133 %", BrowserPose::Firefox, 133},
      {"Firefox at 67 % with tall toolbars", BrowserPose::Firefox, 67, 150},
  };
  for (const Case& c : cases) {
    simrun::RunOptions o;
    o.games = 1;
    o.seed = 31;
    o.moveLimit = 50;
    o.maxVirtualMs = 30 * 60 * 1000;
    o.pose.browser = c.browser;
    o.pose.tabs = 4;
    o.pose.profileName = "Work";
    o.zoomPercent = c.zoomPercent;
    o.pose.toolbarHeight = c.toolbar;
    if (c.browser == BrowserPose::Firefox) {
      // Firefox is found by its board (its dialogs alone do not tell where its toolbars end), in
      // a window large enough to show it.
      o.pose.game.start = practice::Screen::Board;
      o.pose.maximized = true;
    }
    const simrun::RunSummary s = simrun::RunPracticeGames(o);
    EXPECT_FALSE(s.timedOut) << c.what << ", last status " << s.lastStatus;
    EXPECT_GE(s.moves, 45) << c.what;
    EXPECT_EQ(s.stray, 0) << c.what;
    EXPECT_TRUE(s.violations.empty()) << c.what << ": " << s.violations.front();
  }
}

class BrowserDesktop : public ::testing::Test {
 protected:
  BrowserDesktop() : program(desktop, random) { program.Launch(); }

  void Start() {
    program.ChooseAt(desktop.Now(), MenuId::Start);
    desktop.RunFor(1);
  }
  std::string Info() const { return program.form().GetLabel(LabelId::Info).caption; }

  sim::SimDesktop desktop{Size{1280, 1024}};
  DefaultRandom random{3};
  sim::SimProgram program;
};

TEST_F(BrowserDesktop, AWindowThatOnlyCarriesTheGamesTitleIsNeverTouched) {
  const std::string page = "Stack'em HD | Free Online Matching Puzzle Game | Pogo";
  // Edge's name without its zero-width space, in a browser's window class but with no page area;
  // another program's window; a Firefox window whose page shows no game.
  sim::SimWindow notEdge;
  notEdge.title = page + " - Microsoft Edge";
  notEdge.className = "Chrome_WidgetWin_1";
  notEdge.rect = Rect{10, 10, 700, 600};
  sim::SimWindow editor;
  editor.title = page + " - Vivaldi";
  editor.className = "Notepad";
  editor.rect = Rect{100, 100, 1000, 900};
  sim::SimWindow firefox;
  firefox.title = page + " \xE2\x80\x94 Mozilla Firefox";
  firefox.className = "MozillaWindowClass";
  firefox.rect = Rect{200, 50, 1200, 1000};
  firefox.fill = 0xFFFFFF;
  const WindowHandle handles[] = {desktop.AddWindow(notEdge).handle, desktop.AddWindow(editor).handle,
                                  desktop.AddWindow(firefox).handle};
  Start();
  desktop.RunFor(5000);
  EXPECT_EQ(Info(), "Game not seen in browser");
  EXPECT_EQ(desktop.Window(handles[0])->rect, notEdge.rect);
  EXPECT_EQ(desktop.Window(handles[1])->rect, editor.rect);
  EXPECT_EQ(desktop.Window(handles[2])->rect, firefox.rect);
  EXPECT_TRUE(desktop.Inputs().empty());
  desktop.RemoveWindow(handles[2]);
  desktop.RunFor(500);
  EXPECT_EQ(Info(), "Game not found");
}

TEST_F(BrowserDesktop, ThePreferredPageTitleWinsThenTheForegroundMost) {
  const std::string page = "Stack'em HD | Free Online Matching Puzzle Game | Pogo";
  testing::FakeBrowser undefinedInFront(desktop, "undefined - Brave", Point{20, 30}, Size{848, 600});
  testing::FakeBrowser back(desktop, page + " - Brave", Point{300, 300}, Size{848, 600});
  testing::FakeBrowser front(desktop, page + " and 3 more pages - Microsoft\xE2\x80\x8B Edge", Point{100, 200}, Size{848, 600});
  desktop.BringToTop(undefinedInFront.frame);
  Start();
  desktop.RunFor(150);
  EXPECT_EQ(program.main().GameOrigin(), (Point{front.PageRect().left, front.PageRect().top})) << "the game's own title, in front";
  desktop.BringToTop(back.frame);
  program.ChooseAt(desktop.Now(), MenuId::Start);  // pause
  Start();
  desktop.RunFor(150);
  EXPECT_EQ(program.main().GameOrigin(), (Point{back.PageRect().left, back.PageRect().top}));
}

// A Chrome tab still titled "undefined" (Chrome's titles come first) shows no game; the game is
// open in Edge: Edge's window is played, and Chrome's is neither moved nor sized.
TEST_F(BrowserDesktop, AWindowThatShowsTheGameWinsOverOneThatOnlyCarriesTheTitle) {
  testing::FakeBrowser chrome(desktop, "undefined - Google Chrome", Point{20, 30}, Size{900, 650});
  const Rect chromeBefore = desktop.WindowRect(chrome.frame);
  practice::PracticeOptions options;
  options.browser = BrowserPose::Edge;
  options.tabs = 2;
  sim::SimPracticeWindow edge(desktop, options, {}, Rect{200, 100, 1204, 882});
  Start();
  desktop.RunFor(30000);
  EXPECT_GT(edge.game().stats().moves, 5) << Info();
  EXPECT_EQ(edge.game().stats().stray, 0);
  EXPECT_EQ(desktop.WindowRect(chrome.frame), chromeBefore);
}

// Chrome with its developer tools docked holds a second page area, larger than the page: the
// game is looked for in the one whose corner shows it.
TEST_F(BrowserDesktop, OfSeveralPageAreasTheOneThatShowsTheGameIsPlayed) {
  practice::PracticeOptions options;
  sim::SimPracticeWindow chrome(desktop, options, {}, Rect{10, 10, 1014, 792});
  sim::SimWindow tools;
  tools.parent = chrome.Handle();
  tools.className = "Chrome_RenderWidgetHostHWND";
  tools.rect = Rect{20, 800, 1260, 1020};  // docked below, wider than the page
  tools.fill = 0x202124;
  desktop.AddWindow(std::move(tools));
  Start();
  desktop.RunFor(30000);
  EXPECT_GT(chrome.game().stats().moves, 5) << Info();
  EXPECT_EQ(chrome.game().stats().stray, 0);
}

// Windows 10's invisible borders: 7 pixels at 100 %, about 11 at 150 %. A browser flush with the
// screen's left and top edges stands on the work area by what is seen of it, though its window
// rectangle reaches off the screen.
TEST_F(BrowserDesktop, AMaximizedBrowserWithInvisibleBordersIsRestoredSizedAndPlayed) {
  desktop.SetInvisibleBorders(7);
  practice::PracticeOptions options;
  options.browser = BrowserPose::Edge;
  options.maximized = true;
  sim::SimPracticeWindow game(desktop, options, {}, Rect{-7, 0, 1007, 807});
  ASSERT_TRUE(desktop.IsMaximizedOrArranged(game.Handle()));
  Start();
  desktop.RunFor(30000);
  EXPECT_FALSE(desktop.IsMaximizedOrArranged(game.Handle()));
  EXPECT_EQ(game.PageRect().Width(), 848);
  EXPECT_EQ(game.PageRect().Height(), 600);
  EXPECT_EQ(desktop.VisibleFrame(game.Handle()).left, 0) << "restored where it stood, flush with the edge";
  EXPECT_GT(game.game().stats().moves, 5);
  EXPECT_EQ(game.game().stats().stray, 0);
}

// Snapped to the left half of the screen, too narrow for the game: restored to where it stood
// before (its normal place), then sized.
TEST_F(BrowserDesktop, ASnappedBrowserIsRestoredSizedAndPlayed) {
  desktop.SetInvisibleBorders(7);
  practice::PracticeOptions options;
  options.browser = BrowserPose::Brave;
  sim::SimPracticeWindow game(desktop, options, {}, Rect{100, 50, 1000, 800});
  desktop.SnapWindow(game.Handle(), Rect{0, 0, 640, 984});
  ASSERT_TRUE(desktop.IsMaximizedOrArranged(game.Handle()));
  Start();
  desktop.RunFor(30000);
  EXPECT_FALSE(desktop.IsMaximizedOrArranged(game.Handle()));
  EXPECT_EQ(game.PageRect().Width(), 848);
  EXPECT_EQ(game.PageRect().Height(), 600);
  EXPECT_EQ(desktop.WindowRect(game.Handle()).left, 100) << "restored where it stood before the snap";
  EXPECT_GT(game.game().stats().moves, 5);
  EXPECT_EQ(game.game().stats().stray, 0);
}

TEST_F(BrowserDesktop, ABrowserFlushWithTheScreensEdgeStandsOnItByWhatIsSeenOfIt) {
  // Zoomed in to 125 %, the game is drawn larger than a page area sized for 100 %, and shows itself
  // only once the page area is widened to the largest zoom that fits where the browser stands:
  // flush with the screen's left edge, its window rectangle reaching 7 pixels beyond it.
  desktop.SetInvisibleBorders(7);
  practice::PracticeOptions options;
  options.browser = BrowserPose::Vivaldi;
  options.zoom = practice::PageScale(125);
  options.game.start = practice::Screen::Board;
  sim::SimPracticeWindow game(desktop, options, {}, Rect{-7, 0, 1007, 807});
  ASSERT_EQ(desktop.VisibleFrame(game.Handle()).left, 0);
  Start();
  desktop.RunFor(60000);
  EXPECT_EQ(game.PageRect().Width(), 1060) << "848 at 125 %";
  EXPECT_GT(game.game().stats().moves, 5);
  EXPECT_EQ(game.game().stats().stray, 0);
}

}  // namespace
}  // namespace vorlint
