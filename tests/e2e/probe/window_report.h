// Writes what the window API tells of the Vorlint window, one fact a line:
//   window X Y W H / client W H / dpi N / screen W H / topmost 0|1 / visible 0|1 / title "..."
//   foreground 0|1                       (the system's foreground window, the one the user works in)
//   menu PATH "caption" enabled|grayed   (PATH: 1-based positions from the menu bar, dotted)
//   menurect N LEFT TOP RIGHT BOTTOM     (screen rectangle of the menu bar's entry N)
//   origin X Y                           (the client area's top-left corner on the screen)
//   closebox LEFT TOP RIGHT BOTTOM       (screen rectangle of the title bar's close box)
//   control ID "text" X Y W H [disabled]   (client coordinates)
//   scroll ID POS                        (after the control line of a scroll bar)
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

#include "winkit/dpi_win.h"
#include "winkit/text_win.h"

namespace probe {

using vorlint::win32::Narrow;
using vorlint::win32::Widen;

inline void WriteMenu(FILE* out, HMENU menu, const std::string& path) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    wchar_t text[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 255, MF_BYPOSITION);
    const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    const std::string here = path.empty() ? std::to_string(i + 1) : path + "." + std::to_string(i + 1);
    std::fprintf(out, "menu %s \"%s\" %s\n", here.c_str(), Narrow(text).c_str(),
                 (state & (MF_GRAYED | MF_DISABLED)) ? "grayed" : "enabled");
    if (HMENU sub = GetSubMenu(menu, i)) WriteMenu(out, sub, here);
  }
}

struct ChildContext {
  FILE* out;
  HWND parent;
};

inline BOOL CALLBACK WriteChild(HWND child, LPARAM context) {
  const auto* c = reinterpret_cast<const ChildContext*>(context);
  if (GetParent(child) != c->parent) return TRUE;
  wchar_t text[1024] = {};
  GetWindowTextW(child, text, 1023);
  RECT r;
  GetWindowRect(child, &r);
  POINT tl{r.left, r.top};
  ScreenToClient(c->parent, &tl);
  std::fprintf(c->out, "control %d \"%s\" %ld %ld %ld %ld%s\n", GetDlgCtrlID(child), Narrow(text).c_str(), tl.x,
               tl.y, r.right - r.left, r.bottom - r.top, IsWindowEnabled(child) ? "" : " disabled");
  wchar_t className[64] = {};
  GetClassNameW(child, className, 63);
  if (lstrcmpiW(className, L"ScrollBar") == 0)
    std::fprintf(c->out, "scroll %d %d\n", GetDlgCtrlID(child), GetScrollPos(child, SB_CTL));
  return TRUE;
}

// Menus can be read only from inside the process that owns them; the rest from anywhere.
inline void WriteWindowReport(FILE* out, HWND w, bool withMenu) {
  RECT r, c;
  GetWindowRect(w, &r);
  GetClientRect(w, &c);
  wchar_t title[256] = {};
  GetWindowTextW(w, title, 255);
  std::fprintf(out, "window %ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  std::fprintf(out, "client %ld %ld\n", c.right, c.bottom);
  std::fprintf(out, "dpi %d\n", vorlint::win32::DpiOfWindow(w));
  std::fprintf(out, "screen %d %d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  std::fprintf(out, "topmost %d\n", (GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) ? 1 : 0);
  std::fprintf(out, "visible %d\n", IsWindowVisible(w) ? 1 : 0);
  std::fprintf(out, "title \"%s\"\n", Narrow(title).c_str());
  std::fprintf(out, "foreground %d\n", GetForegroundWindow() == w ? 1 : 0);
  POINT origin{0, 0};
  ClientToScreen(w, &origin);
  std::fprintf(out, "origin %ld %ld\n", origin.x, origin.y);
  // The close box, the last button at the right end of the title bar, so that a test can press it.
  TITLEBARINFO bar{};
  bar.cbSize = sizeof bar;
  if (GetTitleBarInfo(w, &bar)) {
    const RECT& title = bar.rcTitleBar;
    std::fprintf(out, "closebox %ld %ld %ld %ld\n", title.right - GetSystemMetrics(SM_CXSIZE), title.top, title.right,
                 title.bottom);
  }
  if (withMenu) {
    if (HMENU bar = GetMenu(w)) {
      WriteMenu(out, bar, "");
      // Where each entry of the menu bar sits on the screen, so that a test can click it.
      for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        RECT item{};
        if (GetMenuItemRect(w, bar, static_cast<UINT>(i), &item))
          std::fprintf(out, "menurect %d %ld %ld %ld %ld\n", i + 1, item.left, item.top, item.right, item.bottom);
      }
    }
  }
  ChildContext context{out, w};
  EnumChildWindows(w, WriteChild, reinterpret_cast<LPARAM>(&context));
}

}  // namespace probe
