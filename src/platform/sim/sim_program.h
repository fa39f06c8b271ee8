// The program's window on the simulated desktop: Main with a view that keeps the bar as a
// topmost window there, runs its timers on the virtual clock and lets tests act as the user.
#pragma once

#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "shell/main_form.h"

namespace vorlint::sim {

class SimProgram final : public FormView {
 public:
  // Frame of the simulated bar: a thin border, a title bar and one menu bar line.
  static constexpr int32_t kBorder = 3;
  static constexpr int32_t kTitleHeight = 22;
  static constexpr int32_t kMenuHeight = 19;

  SimProgram(SimDesktop& desktop, RandomSource& random, SettingsStore* store = nullptr);
  ~SimProgram() override;

  // Creates, places and shows the window: load, then activate.
  void Launch();
  Main& main() { return main_; }
  const Form& form() const { return main_.form(); }
  WindowHandle Handle() const { return handle_; }

  // The user chooses a menu entry at virtual time `time`; a greyed, hidden entry, or one whose
  // menu is greyed or hidden, cannot be chosen and the choice does nothing.
  void ChooseAt(int64_t time, MenuId id);
  // Whether the user can choose the entry now.
  bool CanChoose(MenuId id) const;
  // Every caption the status line showed, in order.
  const std::vector<std::string>& InfoHistory() const { return infoHistory_; }

  // FormView.
  void Mirror(FormChange change) override;
  Size OuterSize() override;
  Size ClientSize() override { return Size{clientWidth_, main_.form().ClientHeight()}; }
  void PlaceWindow(Point topLeft, Size outer) override;
  void MakeTopmost() override;

 private:
  SimWindow* Bar() { return desktop_.Window(handle_); }

  SimDesktop& desktop_;
  Main main_;
  WindowHandle handle_ = 0;
  int32_t clientWidth_ = 200;  // the window is created wider than the bar; Form_Load fixes it
  std::vector<std::string> infoHistory_;
};

}  // namespace vorlint::sim
