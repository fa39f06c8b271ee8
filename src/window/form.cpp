/*
 * Implements the Form model's state changes and two free helpers. Each setter stores the new
 * value, then calls Notify, which passes a FormChange naming the kind and index to the attached
 * view. Most setters return early when the value is unchanged, so the view mirrors nothing. The
 * constructor fills the menus from kMenuTree.
 */
#include "window/form.h"

#include <algorithm>

#include "window/menu_tree.h"

namespace vorlint {

// Text turns white only for exactly black; Rgb(0, 0, 1) still gets black text.
void ApplyColors(Form& form, Color color) {
  const Color black = Rgb(0, 0, 0);
  form.SetColors(Colors{color, color == black ? Rgb(255, 255, 255) : black});
}

// Computes in int64_t so that a step from an extreme int32_t value cannot overflow before the
// clamp. Example: value 98 with PageRight gives 103, clamped to 100; ThumbTo with thumb -4 gives
// 0.
int32_t ScrolledValue(int32_t value, ScrollAction action, int32_t thumb) {
  int64_t to = value;
  switch (action) {
    case ScrollAction::LineLeft: to -= Form::kScrollSmallChange; break;
    case ScrollAction::LineRight: to += Form::kScrollSmallChange; break;
    case ScrollAction::PageLeft: to -= Form::kScrollLargeChange; break;
    case ScrollAction::PageRight: to += Form::kScrollLargeChange; break;
    case ScrollAction::ToMin: to = Form::kScrollMin; break;
    case ScrollAction::ToMax: to = Form::kScrollMax; break;
    case ScrollAction::ThumbTo: to = thumb; break;
  }
  return static_cast<int32_t>(std::clamp<int64_t>(to, Form::kScrollMin, Form::kScrollMax));
}

// Each kMenuTree entry fills the slot of its own id; a MenuId with no entry keeps MenuItem's
// defaults.
Form::Form() {
  for (const MenuEntry& e : kMenuTree) menus_[Index(e.id)] = MenuItem{e.caption, e.enabled, e.visible};
}

// With no view attached, changes are only stored; attaching a view later does not replay them.
void Form::Notify(FormChange::Kind kind, int index) {
  if (view_ != nullptr) view_->Mirror(FormChange{kind, index});
}

void Form::SetMenuCaption(MenuId id, const std::string& caption) {
  MenuItem& m = menus_[Index(id)];
  if (m.caption == caption) return;
  m.caption = caption;
  Notify(FormChange::Kind::Menu, Index(id));
}

void Form::SetMenuEnabled(MenuId id, bool enabled) {
  MenuItem& m = menus_[Index(id)];
  if (m.enabled == enabled) return;
  m.enabled = enabled;
  Notify(FormChange::Kind::Menu, Index(id));
}

void Form::SetMenuVisible(MenuId id, bool visible) {
  MenuItem& m = menus_[Index(id)];
  if (m.visible == visible) return;
  m.visible = visible;
  Notify(FormChange::Kind::Menu, Index(id));
}

// Notifies even when the caption is the same; ReportInfo adds that check for the Info label.
void Form::SetLabelCaption(LabelId id, const std::string& caption) {
  labels_[Index(id)].caption = caption;
  Notify(FormChange::Kind::Label, Index(id));
}

void Form::SetLabelBold(LabelId id, bool bold) {
  Label& l = labels_[Index(id)];
  if (l.bold == bold) return;
  l.bold = bold;
  Notify(FormChange::Kind::Label, Index(id));
}

void Form::ReportInfo(const std::string& caption) {
  if (GetLabel(LabelId::Info).caption != caption) SetLabelCaption(LabelId::Info, caption);
}

void Form::SetTimerEnabled(TimerId id, bool enabled) {
  if (timers_[Index(id)] == enabled) return;
  timers_[Index(id)] = enabled;
  Notify(FormChange::Kind::Timer, Index(id));
}

// Unlike most setters, this always notifies, even for equal colours.
void Form::SetColors(Colors colors) {
  colors_ = colors;
  Notify(FormChange::Kind::Colors);
}

void Form::SetScrollValue(int32_t value) {
  if (scroll_.value == value) return;
  scroll_.value = value;
  Notify(FormChange::Kind::ScrollBar);
}

void Form::SetScrollEnabled(bool enabled) {
  if (scroll_.enabled == enabled) return;
  scroll_.enabled = enabled;
  Notify(FormChange::Kind::ScrollBar);
}

void Form::SetClientHeight(int32_t height) {
  if (clientHeight_ == height) return;
  clientHeight_ = height;
  Notify(FormChange::Kind::ClientHeight);
}

}  // namespace vorlint
