// Owns one menu from CreateMenu or CreatePopupMenu, and only that one.
#pragma once

#include <windows.h>

namespace vorlint::win32 {

// DestroyMenu would also destroy the submenus still attached; they have owners of their own, so
// they are taken out first. A menu bar that a window holds is destroyed by DestroyWindow: its
// window must let go of it (SetMenu(window, nullptr)) before the window goes, else it is not
// owned here.
class ScopedMenu {
 public:
  ScopedMenu() = default;
  explicit ScopedMenu(HMENU menu) : menu_(menu) {}
  ~ScopedMenu() { reset(); }
  ScopedMenu(const ScopedMenu&) = delete;
  ScopedMenu& operator=(const ScopedMenu&) = delete;
  void reset(HMENU menu = nullptr) {
    if (menu_ != nullptr) {
      for (int i = GetMenuItemCount(menu_); i > 0; --i) RemoveMenu(menu_, static_cast<UINT>(i - 1), MF_BYPOSITION);
      DestroyMenu(menu_);
    }
    menu_ = menu;
  }
  HMENU get() const { return menu_; }

 private:
  HMENU menu_ = nullptr;
};

}  // namespace vorlint::win32
