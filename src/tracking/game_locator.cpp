#include "tracking/game_locator.h"

#include <algorithm>
#include <utility>

#include "base/checked_math.h"
#include "tracking/game_window.h"
#include "tracking/zoom_finder.h"

namespace vorlint {

namespace {

// Whether the window under screen point `at` is the page area `view` of a browser that has one,
// or belongs to the browser's window `view` of one that has not.
bool ShowsWindowAt(Desktop& desktop, const Browser& browser, WindowHandle view, Point at) {
  return browser.HasPageArea() ? desktop.WindowFromPoint(at) == view : desktop.TopWindowFromPoint(at) == view;
}

// The page of a browser that draws it in its own client area: below the toolbars, where looking
// last found the game's origin. Looks while that is unknown or in doubt (UnseenGame::PlaceInDoubt),
// at most every PageInClientArea::kLookEveryMs. Nothing while the game has not been seen there.
std::optional<Rect> PageByLooking(Desktop& desktop, const GameWindow& game, DisplayScale display, UnseenGame& unseen,
                                  GameColors& colors, PageInClientArea& known) {
  const WindowHandle window = game.handle;
  const Rect client = desktop.ClientRect(window);
  std::optional<int32_t> top = known.TopFor(window, display);
  if ((!top || unseen.PlaceInDoubt()) && known.LookDue(desktop.TickCount())) {
    colors.Use(desktop.ColorsOfMonitor(client, false), desktop.Converter());
    const Image capture = desktop.CaptureArea(client);
    if (const std::optional<GameInClientArea> seen =
            FindGameInClientArea(capture, client, display, unseen.Zoom(), *game.browser, colors, top)) {
      known.Found(window, display, seen->top);
      top = seen->top;
      unseen.SeenAt(seen->zoom);
    }
  }
  if (!top) return std::nullopt;
  return Rect{client.left, CheckedAdd(client.top, *top), client.right, std::max(client.bottom, CheckedAdd(client.top, *top))};
}

}  // namespace

bool LocateGame(Desktop& desktop, Form& form, MouseActuation& mouse, UnseenGame& unseen, GameColors& colors,
                PageInClientArea& known, GamePlace& place) {
  const GameWindow game = FindGameWindow(desktop);
  if (!game) {
    form.ReportInfo("Game not found");
    return false;
  }
  if (desktop.IsMinimized(game.handle)) {
    form.ReportInfo("Game minimized");
    return false;
  }
  if (!desktop.TakesOurInput(game.handle)) {
    // Every press would be dropped by the system: say why instead of dragging in vain.
    form.ReportInfo("Browser runs as administrator");
    return false;
  }
  const Browser& browser = *game.browser;
  // The window the game's corners must show: the page area, or the browser's own window.
  WindowHandle view = game.handle;
  Rect page;
  DisplayScale display;
  if (browser.HasPageArea()) {
    view = desktop.FindChildByClass(game.handle, std::string(browser.pageAreaClass));
    if (view == 0) {
      form.ReportInfo("No child found");
      return false;
    }
    page = desktop.WindowRect(view);
    display = DisplayScale::FromDpi(desktop.WindowDpi(view));
    unseen.SetBrowser(display, browser.ladder);
  } else {
    display = DisplayScale::FromDpi(desktop.WindowDpi(game.handle));
    unseen.SetBrowser(display, browser.ladder);
    const std::optional<Rect> looked = PageByLooking(desktop, game, display, unseen, colors, known);
    if (!looked) {
      form.ReportInfo(kGameNotSeenCaption);
      return false;
    }
    page = *looked;
  }
  const ZoomLadder& ladder = browser.ladder;

  const Rect outer = desktop.WindowRect(game.handle);
  // Whether and where the browser lies on the work area is judged by what is seen of it: its
  // visible frame, and what that adds around the page. (It and the work area are asked only where
  // they are needed: most steps find the game in place and do not.)
  const auto visibleFrame = [&desktop, &game, &page] {
    const Rect visible = desktop.VisibleFrame(game.handle);
    return std::pair{visible, Size{CheckedAdd(visible.Width(), -page.Width()), CheckedAdd(visible.Height(), -page.Height())}};
  };
  const DisplayScale scale = unseen.Scale();
  // While the game goes unseen, a page area wide enough for the largest zoom that fits lets a game
  // drawn larger than its page area show itself. A browser without a page area is looked at whole.
  DisplayScale pageScale = scale;
  if (unseen.Widened() && browser.HasPageArea()) {
    const auto [visible, frame] = visibleFrame();
    if (const std::optional<BrowserZoom> widest =
            LargestZoomInPlace(visible, frame, display, ladder, desktop.WorkArea(game.handle)))
      if (ladder.ScaleAt(display, *widest).Apply(kPageAreaSize.width) > scale.Apply(kPageAreaSize.width))
        pageScale = ladder.ScaleAt(display, *widest);
  }
  unseen.SetWidePage(pageScale == scale ? std::nullopt : std::optional<DisplayScale>(pageScale));
  const Size expected = pageScale.Apply(kPageAreaSize);
  const int32_t dw = CheckedAdd(page.Width(), -expected.width);
  const int32_t dh = CheckedAdd(page.Height(), -expected.height);
  if (dw != 0 || dh != 0) {
    form.SetLabelCaption(LabelId::Info, "Resizing browser");
    mouse.WaitMs(500);
    if (desktop.IsMaximizedOrArranged(game.handle)) {
      // A maximized or snapped browser keeps its size: restored first, it is sized at a later tick.
      desktop.RestoreWindow(game.handle);
    } else {
      // Change the outer size by exactly the difference, so that the frame keeps its size and the
      // page area becomes 848 x 600 at the game's scale; the top-left corner stays put.
      desktop.ResizeWindow(game.handle, Size{CheckedAdd(outer.Width(), -dw), CheckedAdd(outer.Height(), -dh)});
    }
    mouse.WaitMs(500);
    return false;
  }

  place = GamePlace{Point{page.left, page.top}, scale};
  const int32_t right = kGameAreaSize.width - 2, bottom = kGameAreaSize.height - 2;
  const Point corners[] = {{1, 1}, {right, 1}, {right, bottom}, {1, bottom}};
  // A corner off every monitor is as good as covered: the capture cannot see it.
  const Rect screen = desktop.VirtualScreen();
  bool hidden = false;
  for (const Point& c : corners) {  // all four are asked, in this order
    const Point at = GamePlace{place.origin, pageScale}.At(c.x, c.y);
    if (!ShowsWindowAt(desktop, browser, view, at) || !screen.Contains(at)) hidden = true;
  }
  if (!hidden) return true;
  if (!(pageScale == scale)) {
    // Something covers the widened page area: back to the game's own size at the next tick.
    unseen.CannotWiden();
    return false;
  }
  const Size frame = visibleFrame().second;
  const Rect work = desktop.WorkArea(game.handle);
  if (FitsWorkArea(frame, scale, work)) {
    form.ReportInfo("Corner hidden");
    return false;
  }
  // The browser cannot lie wholly on the screen at this scale. Should the player have changed the
  // zoom already, the game shows itself at the new one in what is visible of it.
  colors.Use(desktop.ColorsOfMonitor(GameArea(place), false), desktop.Converter());
  const Image capture = desktop.CaptureArea(GameArea(place));
  if (const std::optional<BrowserZoom> seen = FindZoom(capture, place.origin, display, unseen.Zoom(), ladder, colors);
      seen && *seen != unseen.Zoom()) {
    unseen.SeenAt(*seen);
    return false;
  }
  const std::optional<BrowserZoom> fitting = LargestFittingZoom(frame, display, ladder, work);
  form.ReportInfo(fitting ? ZoomHintFor(*fitting) : std::string("Corner hidden"));
  return false;
}

bool FitsWorkArea(Size frame, DisplayScale scale, const Rect& workArea) {
  const Size page = scale.Apply(kPageAreaSize);
  return int64_t{frame.width} + page.width <= workArea.Width() && int64_t{frame.height} + page.height <= workArea.Height();
}

std::optional<BrowserZoom> LargestZoomInPlace(const Rect& outer, Size frame, DisplayScale display, const ZoomLadder& ladder,
                                              const Rect& workArea) {
  if (outer.left < workArea.left || outer.top < workArea.top) return std::nullopt;
  const Rect room{outer.left, outer.top, workArea.right, workArea.bottom};
  return LargestFittingZoom(frame, display, ladder, room);
}

std::optional<BrowserZoom> LargestFittingZoom(Size frame, DisplayScale display, const ZoomLadder& ladder,
                                              const Rect& workArea) {
  for (auto zoom = ladder.steps.rbegin(); zoom != ladder.steps.rend(); ++zoom)
    if (FitsWorkArea(frame, ladder.ScaleAt(display, *zoom), workArea)) return *zoom;
  return std::nullopt;
}

bool GameTakesPressAt(Desktop& desktop, const GamePlace& place, BrowserZoom zoom, Point at) {
  const GameWindow game = FindGameWindow(desktop);
  if (!game || desktop.IsMinimized(game.handle) || !desktop.TakesOurInput(game.handle)) return false;
  const Browser& browser = *game.browser;
  // The window that shows the page, and the page: the page area, or the browser's client area
  // below the toolbars, down to its bottom edge.
  WindowHandle view = game.handle;
  Rect page;
  if (browser.HasPageArea()) {
    view = desktop.FindChildByClass(game.handle, std::string(browser.pageAreaClass));
    if (view == 0) return false;
    page = desktop.WindowRect(view);
  } else {
    const Rect client = desktop.ClientRect(game.handle);
    page = Rect{client.left, place.origin.y, client.right, client.bottom};
  }
  const Size expected = place.scale.Apply(kPageAreaSize);
  return page.left == place.origin.x && page.top == place.origin.y && page.Width() == expected.width &&
         int64_t{page.bottom} - place.origin.y == expected.height &&
         browser.ladder.ScaleAt(DisplayScale::FromDpi(desktop.WindowDpi(view)), zoom) == place.scale &&
         ShowsWindowAt(desktop, browser, view, at);
}

}  // namespace vorlint
