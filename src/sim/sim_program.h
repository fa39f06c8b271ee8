// The program's window on the simulated desktop: Main with a view that keeps the bar as a
// topmost window there, runs its timers on the virtual clock and lets tests act as the user.
#pragma once

#include <string>
#include <vector>

#include "sim/sim_desktop.h"
#include "shell/main_form.h"

namespace vorlint::sim {

class SimProgram final : public FormView {
 public:
  // Frame of the simulated bar: a thin border, a title bar and one menu bar line.
  static constexpr int32_t kBorder = 3;
  static constexpr int32_t kTitleHeight = 22;
  static constexpr int32_t kMenuHeight = 19;
  // The desktop timer of the fast Ctrl look, while the hook is missing.
  static constexpr int kFastCtrlLookTimer = 100;

  // The simulated lblTalk: 120 pixels wide, a character 5 pixels, a line 13 pixels.
  static constexpr int32_t kTalkWidth = 120;
  static constexpr int32_t kTalkCharWidth = 5;
  static constexpr int32_t kTalkLineHeight = 13;

  struct Message {
    std::string title;
    std::string text;
    MessageIcon icon;
  };

  SimProgram(SimDesktop& desktop, RandomSource& random);
  ~SimProgram() override;

  // Creates, places and shows the window: load, then activate.
  void Launch();
  Main& main() { return main_; }
  const Form& form() const { return main_.form(); }
  WindowHandle Handle() const { return handle_; }

  // The user chooses a menu entry at virtual time `time`; a greyed, hidden entry, or one whose
  // menu is greyed or hidden, cannot be chosen and the choice does nothing.
  void ChooseAt(int64_t time, MenuId id);
  // The user closes the window with its close box at virtual time `time`, whatever it is doing.
  void CloseAt(int64_t time);
  // Whether the user can choose the entry now.
  bool CanChoose(MenuId id) const;
  // The user acts on the scroll bar at virtual time `time`; a disabled bar ignores it.
  void ScrollAt(int64_t time, ScrollAction action, int32_t thumb = 0);
  // The message boxes shown, in order; each was closed with OK at once.
  const std::vector<Message>& Messages() const { return messages_; }
  // The window as it was each time a message box appeared: visible or not, and the status line.
  struct MessageMoment {
    bool windowVisible;
    std::string info;
  };
  const std::vector<MessageMoment>& MessageMoments() const { return messageMoments_; }
  // How many times the main tick (Timer1) has fired, re-entrant ticks that were skipped included.
  int64_t MainTicks() const { return mainTicks_; }
  // Every caption the status line showed, in order.
  const std::vector<std::string>& InfoHistory() const { return infoHistory_; }

  // FormView.
  void Mirror(FormChange change) override;
  Size OuterSize() override;
  Size ClientSize() override { return Size{clientWidth_, main_.form().ClientHeight()}; }
  void PlaceAtTopRight(Point topRight, Size outer) override;
  void MakeTopmost() override;
  int32_t WrappedLabelHeight(LabelId id, const std::string& text) override;
  void ShowMessage(const std::string& title, const std::string& text, MessageIcon icon) override;
  void SetWindowVisible(bool visible) override;

 private:
  SimWindow* Bar() { return desktop_.Window(handle_); }
  // The Ctrl look (Timer4's tick) while it is on, and the fast look's timer after it.
  void LookAtCtrl();
  void FollowCtrlHook();

  SimDesktop& desktop_;
  Main main_;
  WindowHandle handle_ = 0;
  int32_t clientWidth_ = 200;  // the window is created wider than the bar; Form_Load fixes it
  int64_t mainTicks_ = 0;
  std::vector<std::string> infoHistory_;
  std::vector<Message> messages_;
  std::vector<MessageMoment> messageMoments_;
};

}  // namespace vorlint::sim
