// The menu tree as data: the order, parent and design state of every entry. The Form model
// starts from it and the window adapter builds its real menus from it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "window/form.h"

namespace vorlint {

struct MenuEntry {
  MenuId id;
  std::optional<MenuId> parent;  // none for the entries of the menu bar
  const char* caption;
  bool enabled;
  bool visible;
};

// In menu order: every parent comes before its children, siblings in the order shown.
inline constexpr std::array<MenuEntry, kMenuCount> kMenuTree = {{
    {MenuId::Options, std::nullopt, "&Options", false, true},
    {MenuId::Game, MenuId::Options, "&Game", true, true},
    {MenuId::Speed, MenuId::Game, "&Speed", true, true},
    {MenuId::Planner, MenuId::Game, "&Planner", true, true},
    {MenuId::Snoozy, MenuId::Options, "&Snoozy", true, true},
    {MenuId::Frequency, MenuId::Snoozy, "&Frequency", true, true},
    {MenuId::Duration, MenuId::Snoozy, "&Duration", true, true},
    {MenuId::Picture, MenuId::Options, "&Picture", true, true},
    {MenuId::About, MenuId::Options, "&About", true, true},
    {MenuId::Quit, MenuId::Options, "&Quit", true, true},
    {MenuId::Start, std::nullopt, "&Start", false, true},
    {MenuId::Save, std::nullopt, "&Save", true, false},
}};

static_assert([] {
  for (size_t i = 0; i < kMenuTree.size(); ++i)
    if (static_cast<size_t>(kMenuTree[i].id) != i) return false;
  return true;
}(), "the table is indexed by MenuId");

// Whether an entry opens a submenu rather than being a command.
constexpr bool HasChildren(MenuId id) {
  for (const MenuEntry& e : kMenuTree)
    if (e.parent == id) return true;
  return false;
}

}  // namespace vorlint
