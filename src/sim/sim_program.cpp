/*
 * Implements the program's window view on the simulated desktop: the bar is one desktop window
 * whose outer size is the form's client area plus two borders, the title bar and one menu line.
 * The user's menu choices, closes and scrolls are posted as desktop events at a virtual time and
 * only checked when they run. Form changes come in through Mirror: each timer change starts or
 * kills a desktop timer, except Timer4, which runs on the Ctrl-press wake, Timer3's tick and a
 * fast look timer. Status captions and message boxes are recorded for tests to read.
 */
#include "sim/sim_program.h"

#include <algorithm>

#include "window/menu_tree.h"

namespace vorlint::sim {

SimProgram::SimProgram(SimDesktop& desktop, RandomSource& random)
    : desktop_(desktop), main_(desktop, *this, random) {
  SimWindow bar;
  bar.title = Form::kCaption;
  bar.className = "VorlintBar";
  bar.rect = Rect{100, 100, 100 + clientWidth_ + 2 * kBorder,
                  100 + main_.form().ClientHeight() + 2 * kBorder + kTitleHeight + kMenuHeight};
  handle_ = desktop_.AddWindow(std::move(bar)).handle;
}

SimProgram::~SimProgram() { desktop_.RemoveWindow(handle_); }

// Load before activate: activation works on the form that loading has set up.
void SimProgram::Launch() {
  main_.Form_Load();
  main_.Form_Activate();
}

// Walks from the entry up through its parents in kMenuTree, so a greyed or hidden menu anywhere
// above blocks the entry; an entry with children only opens a submenu and cannot be chosen itself.
bool SimProgram::CanChoose(MenuId id) const {
  for (std::optional<MenuId> at = id; at;) {
    const MenuItem& item = form().Menu(*at);
    if (!item.enabled || !item.visible) return false;
    at = kMenuTree[static_cast<int>(*at)].parent;
  }
  return !HasChildren(id);
}

void SimProgram::ChooseAt(int64_t time, MenuId id) {
  // CanChoose is asked when the event runs, so the menu's state at that virtual time decides, not
  // its state when posted.
  desktop_.Post(time, [this, id] {
    if (CanChoose(id)) main_.OnMenu(id);
  });
}

void SimProgram::CloseAt(int64_t time) {
  desktop_.Post(time, [this] { main_.Form_Unload(); });
}

void SimProgram::ScrollAt(int64_t time, ScrollAction action, int32_t thumb) {
  desktop_.Post(time, [this, action, thumb] { main_.OnScroll(action, thumb); });
}

void SimProgram::Mirror(FormChange change) {
  switch (change.kind) {
    case FormChange::Kind::Timer: {
      // change.index serves both as the form's TimerId and as the desktop's timer number.
      const auto id = static_cast<TimerId>(change.index);
      const bool enabled = main_.form().TimerEnabled(id);
      if (id == TimerId::Timer4) {
        // As on Windows: no timer of its own, but the hook's wake, the backup look with each
        // second of the running time, and a fast look while the hook is missing.
        if (enabled)
          desktop_.WakeOnCtrlPress([this] { desktop_.Post(desktop_.Now(), [this] { LookAtCtrl(); }); });
        else
          desktop_.WakeOnCtrlPress(nullptr);
        FollowCtrlHook();
      } else if (enabled) {
        desktop_.SetTimer(change.index, Form::kTimerInterval[change.index], [this, id] {
          if (id == TimerId::Timer1) ++mainTicks_;
          // Timer3's tick also does the Ctrl look, before its own handler runs.
          if (id == TimerId::Timer3) LookAtCtrl();
          main_.OnTimer(id);
        });
      } else {
        desktop_.KillTimer(change.index);
      }
      break;
    }
    case FormChange::Kind::Label:
      if (change.index == static_cast<int>(LabelId::Info))
        infoHistory_.push_back(main_.form().GetLabel(LabelId::Info).caption);
      break;
    case FormChange::Kind::ClientHeight: {
      SimWindow* bar = Bar();
      // Only the bottom edge moves: the bar keeps its top, left and right when the form's height
      // changes.
      bar->rect.bottom = bar->rect.top + OuterSize().height;
      break;
    }
    default:
      break;
  }
}

void SimProgram::LookAtCtrl() {
  // Timer4's handler runs only while the form has it enabled; the fast timer is brought in line
  // after it either way.
  if (main_.form().TimerEnabled(TimerId::Timer4)) main_.OnTimer(TimerId::Timer4);
  FollowCtrlHook();
}

void SimProgram::FollowCtrlHook() {
  const bool fast = main_.form().TimerEnabled(TimerId::Timer4) && desktop_.CtrlHookMissing();
  // Nothing happens when the fast timer already matches, so a running fast timer is not restarted.
  if (fast == desktop_.TimerOn(kFastCtrlLookTimer)) return;
  if (fast)
    desktop_.SetTimer(kFastCtrlLookTimer, Desktop::kFastCtrlLookMs, [this] { LookAtCtrl(); });
  else
    desktop_.KillTimer(kFastCtrlLookTimer);
}

Size SimProgram::OuterSize() {
  return Size{clientWidth_ + 2 * kBorder, main_.form().ClientHeight() + 2 * kBorder + kTitleHeight + kMenuHeight};
}

void SimProgram::PlaceAtTopRight(Point topRight, Size outer) {
  // The client width is the outer width less both borders, for example 206 outer gives 200.
  clientWidth_ = outer.width - 2 * kBorder;
  SimWindow* bar = Bar();
  // Anchored at the top-right corner: the left edge is that corner's x less the outer width.
  bar->rect = Rect{topRight.x - outer.width, topRight.y, topRight.x, topRight.y + outer.height};
}

void SimProgram::MakeTopmost() {
  Bar()->topmost = true;
  desktop_.BringToTop(handle_);
}

// Greedy word wrap at the label's width, as the window system wraps a label's text.
int32_t SimProgram::WrappedLabelHeight(LabelId, const std::string& text) {
  // 120 / 5 gives 24 characters per line.
  constexpr size_t kLineChars = kTalkWidth / kTalkCharWidth;
  int32_t lines = 0;
  size_t lineLength = 0;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find(' ', at), text.size());
    const size_t word = end - at;
    if (lines == 0 || (lineLength > 0 && lineLength + 1 + word > kLineChars)) {
      ++lines;
      lineLength = word;
    } else {
      lineLength += (lineLength > 0 ? 1 : 0) + word;
    }
    // A word longer than a line is broken across lines.
    while (lineLength > kLineChars) {
      ++lines;
      lineLength -= kLineChars;
    }
    // Steps past the space; after the last word `end` is text.size(), so `at` passes the end and
    // the loop stops.
    at = end + 1;
  }
  return lines * kTalkLineHeight;
}

void SimProgram::ShowMessage(const std::string& title, const std::string& text, MessageIcon icon) {
  messages_.push_back(Message{title, text, icon});
  // Each message gets a matching moment, so both lists stay the same length and in the same order.
  messageMoments_.push_back(MessageMoment{Bar()->visible, main_.form().GetLabel(LabelId::Info).caption});
}

void SimProgram::SetWindowVisible(bool visible) { Bar()->visible = visible; }

}  // namespace vorlint::sim
