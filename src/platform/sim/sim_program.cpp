#include "platform/sim/sim_program.h"

#include "shell/menu_tree.h"

namespace vorlint::sim {

SimProgram::SimProgram(SimDesktop& desktop, RandomSource& random, SettingsStore* store)
    : desktop_(desktop), main_(desktop, *this, random, store) {
  SimWindow bar;
  bar.title = Form::kCaption;
  bar.className = "VorlintBar";
  bar.rect = Rect{100, 100, 100 + clientWidth_ + 2 * kBorder,
                  100 + main_.form().ClientHeight() + 2 * kBorder + kTitleHeight + kMenuHeight};
  handle_ = desktop_.AddWindow(std::move(bar)).handle;
}

SimProgram::~SimProgram() { desktop_.RemoveWindow(handle_); }

void SimProgram::Launch() {
  main_.Form_Load();
  main_.Form_Activate();
}

bool SimProgram::CanChoose(MenuId id) const {
  for (std::optional<MenuId> at = id; at;) {
    const MenuItem& item = form().Menu(*at);
    if (!item.enabled || !item.visible) return false;
    at = kMenuTree[static_cast<int>(*at)].parent;
  }
  return !HasChildren(id);
}

void SimProgram::ChooseAt(int64_t time, MenuId id) {
  desktop_.Post(time, [this, id] {
    if (CanChoose(id)) main_.OnMenu(id);
  });
}

void SimProgram::Mirror(FormChange change) {
  switch (change.kind) {
    case FormChange::Kind::Timer: {
      const auto id = static_cast<TimerId>(change.index);
      if (main_.form().TimerEnabled(id))
        desktop_.SetTimer(change.index, Form::kTimerInterval[change.index], [this, id] { main_.OnTimer(id); });
      else
        desktop_.KillTimer(change.index);
      break;
    }
    case FormChange::Kind::Label:
      if (change.index == static_cast<int>(LabelId::Info))
        infoHistory_.push_back(main_.form().GetLabel(LabelId::Info).caption);
      break;
    case FormChange::Kind::ClientHeight: {
      SimWindow* bar = Bar();
      bar->rect.bottom = bar->rect.top + OuterSize().height;
      break;
    }
    default:
      break;
  }
}

Size SimProgram::OuterSize() {
  return Size{clientWidth_ + 2 * kBorder, main_.form().ClientHeight() + 2 * kBorder + kTitleHeight + kMenuHeight};
}

void SimProgram::PlaceWindow(Point topLeft, Size outer) {
  clientWidth_ = outer.width - 2 * kBorder;
  SimWindow* bar = Bar();
  bar->rect = Rect{topLeft.x, topLeft.y, topLeft.x + outer.width, topLeft.y + outer.height};
}

void SimProgram::MakeTopmost() {
  Bar()->topmost = true;
  desktop_.BringToTop(handle_);
}

}  // namespace vorlint::sim
