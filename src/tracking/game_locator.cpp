#include "tracking/game_locator.h"

#include "base/checked_math.h"
#include "tracking/zoom_finder.h"

namespace vorlint {

namespace {
// The browser window by the first of the titles that finds one, or 0.
WindowHandle FindGameWindow(Desktop& desktop) {
  for (const char* title : kGameTitles)
    if (const WindowHandle game = desktop.FindTopWindow(title); game != 0) return game;
  return 0;
}
}  // namespace

bool LocateGame(Desktop& desktop, Form& form, MouseActuation& mouse, UnseenGame& unseen, GameColors& colors,
                GamePlace& place) {
  const WindowHandle game = FindGameWindow(desktop);
  if (game == 0) {
    form.ReportInfo("Game not found");
    return false;
  }
  if (desktop.IsMinimized(game)) {
    form.ReportInfo("Game minimized");
    return false;
  }
  if (!desktop.TakesOurInput(game)) {
    // Every press would be dropped by the system: say why instead of dragging in vain.
    form.ReportInfo("Browser runs as administrator");
    return false;
  }
  const WindowHandle view = desktop.FindChildByClass(game, kPageAreaClass);
  if (view == 0) {
    form.ReportInfo("No child found");
    return false;
  }

  const Rect outer = desktop.WindowRect(game);
  const Rect page = desktop.WindowRect(view);
  const DisplayScale display = DisplayScale::FromDpi(desktop.WindowDpi(view));
  const ZoomLadder ladder{kZoomSteps};
  unseen.SetBrowser(display, ladder);
  const DisplayScale scale = unseen.Scale();
  const Size frame{CheckedAdd(outer.Width(), -page.Width()), CheckedAdd(outer.Height(), -page.Height())};
  // While the game goes unseen, a page area wide enough for the largest zoom that fits lets a game
  // drawn larger than its page area show itself. (The work area is asked only where it is needed:
  // most steps find the game in place and do not.)
  DisplayScale pageScale = scale;
  if (unseen.Widened())
    if (const std::optional<BrowserZoom> widest = LargestZoomInPlace(outer, frame, display, ladder, desktop.WorkArea(game)))
      if (ladder.ScaleAt(display, *widest).Apply(kPageAreaSize.width) > scale.Apply(kPageAreaSize.width))
        pageScale = ladder.ScaleAt(display, *widest);
  unseen.SetWidePage(pageScale == scale ? std::nullopt : std::optional<DisplayScale>(pageScale));
  const Size expected = pageScale.Apply(kPageAreaSize);
  const int32_t dw = CheckedAdd(page.Width(), -expected.width);
  const int32_t dh = CheckedAdd(page.Height(), -expected.height);
  if (dw != 0 || dh != 0) {
    // Change the outer size by exactly the difference, so that the frame keeps its size and the
    // page area becomes 848 x 600 at the game's scale; the top-left corner stays put.
    form.SetLabelCaption(LabelId::Info, "Resizing browser");
    mouse.WaitMs(500);
    desktop.ResizeWindow(game, Size{CheckedAdd(outer.Width(), -dw), CheckedAdd(outer.Height(), -dh)});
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
    if (desktop.WindowFromPoint(at) != view || !screen.Contains(at)) hidden = true;
  }
  if (!hidden) return true;
  if (!(pageScale == scale)) {
    // Something covers the widened page area: back to the game's own size at the next tick.
    unseen.CannotWiden();
    return false;
  }
  const Rect work = desktop.WorkArea(game);
  if (FitsWorkArea(frame, scale, work)) {
    form.ReportInfo("Corner hidden");
    return false;
  }
  // The browser cannot lie wholly on the screen at this scale. Should the player have changed the
  // zoom already, the game shows itself at the new one in what is visible of it.
  colors.Use(desktop.ColorsOfMonitor(GameArea(place)), desktop.Converter());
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

bool GameTakesPressAt(Desktop& desktop, const GamePlace& place, BrowserZoom zoom, const ZoomLadder& ladder, Point at) {
  const WindowHandle game = FindGameWindow(desktop);
  if (game == 0 || desktop.IsMinimized(game) || !desktop.TakesOurInput(game)) return false;
  const WindowHandle view = desktop.FindChildByClass(game, kPageAreaClass);
  if (view == 0) return false;
  const Rect page = desktop.WindowRect(view);
  const Size expected = place.scale.Apply(kPageAreaSize);
  return page.left == place.origin.x && page.top == place.origin.y && page.Width() == expected.width &&
         page.Height() == expected.height && ladder.ScaleAt(DisplayScale::FromDpi(desktop.WindowDpi(view)), zoom) == place.scale &&
         desktop.WindowFromPoint(at) == view;
}

}  // namespace vorlint
