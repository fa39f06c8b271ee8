#include "tracking/game_locator.h"

#include "base/checked_math.h"

namespace vorlint {

bool LocateGame(Desktop& desktop, Form& form, MouseActuation& mouse, GamePlace& place) {
  WindowHandle game = 0;
  for (const char* title : kGameTitles)
    if ((game = desktop.FindTopWindow(title)) != 0) break;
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
  const DisplayScale scale = DisplayScale::FromDpi(desktop.WindowDpi(view));
  const Size expected = scale.Apply(kPageAreaSize);
  const int32_t dw = CheckedAdd(page.Width(), -expected.width);
  const int32_t dh = CheckedAdd(page.Height(), -expected.height);
  if (dw != 0 || dh != 0) {
    // Change the outer size by exactly the difference, so that the frame keeps its size and the
    // page area becomes 848 x 600 at the display's scale; the top-left corner stays put.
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
    const Point at = place.At(c.x, c.y);
    if (desktop.WindowFromPoint(at) != view || !screen.Contains(at)) hidden = true;
  }
  if (hidden) {
    form.ReportInfo("Corner hidden");
    return false;
  }
  return true;
}

}  // namespace vorlint
