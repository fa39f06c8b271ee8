// The program's one window as data: captions, states, colours and timers of its controls.
// The core owns this model; a FormView mirrors every change onto the real window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "base/image.h"

namespace vorlint {

enum class MenuId { Options, Game, Speed, Planner, Snoozy, Frequency, Duration, Picture, About, Quit, Start, Save };
constexpr int kMenuCount = 12;

enum class LabelId { Info, Option, Talk };
constexpr int kLabelCount = 3;

enum class TimerId { Timer1, Timer3, Timer4 };
constexpr int kTimerCount = 3;

struct MenuItem {
  std::string caption;
  bool enabled = true;
  bool visible = true;
};

struct Label {
  std::string caption;
  bool bold = false;
};

struct ScrollBar {
  int32_t value = 0;
  bool enabled = false;
};

// The window's colour while the program is stopped.
constexpr Color kIdleColor = Rgb(250, 230, 160);

struct Colors {
  Color back = Rgb(255, 255, 255);
  Color fore = Rgb(0, 0, 0);
  friend bool operator==(const Colors&, const Colors&) = default;
};

// What the user does to the scroll bar. A drag of the thumb counts once, where it ends.
enum class ScrollAction { LineLeft, LineRight, PageLeft, PageRight, ToMin, ToMax, ThumbTo };

// The scroll bar's value after a user action: arrows step by 1, the trough by 5, within 0..100;
// `thumb` is where a drag of the thumb ended.
int32_t ScrolledValue(int32_t value, ScrollAction action, int32_t thumb);

enum class MessageIcon { Information, Exclamation };

// What changed, so that a view can mirror just that.
struct FormChange {
  enum class Kind { Menu, Label, Timer, Colors, ScrollBar, ClientHeight } kind;
  int index = 0;  // the MenuId, LabelId or TimerId, where the kind has one
};

// What only the window system knows or can do for the program's own window.
class FormView {
 public:
  virtual ~FormView() = default;
  // Mirrors one change of the model onto the real window.
  virtual void Mirror(FormChange change) = 0;
  // Sizes below are in the model's units, pixels at 96 DPI; a view on a scaled display converts.
  // The window's outer size (frame, title and menu bar included) and its client size.
  virtual Size OuterSize() = 0;
  virtual Size ClientSize() = 0;
  // Sizes the window to `outer` and moves it so that its top-right corner is at `topRight`, a
  // point of the screen in pixels.
  virtual void PlaceAtTopRight(Point topRight, Size outer) = 0;
  // Puts the window above every window that is not topmost, for good.
  virtual void MakeTopmost() = 0;
  // The height that the text takes in the label, word-wrapped at the label's fixed width
  // (lblTalk) in its font.
  virtual int32_t WrappedLabelHeight(LabelId id, const std::string& text) = 0;
  // A message box over the window with an OK button; returns when the user has closed it.
  virtual void ShowMessage(const std::string& title, const std::string& text, MessageIcon icon) = 0;
  // Hides the whole window, or shows it again.
  virtual void SetWindowVisible(bool visible) = 0;
};

// The colours of the window and its labels: black text, or white on exactly black.
class Form;
void ApplyColors(Form& form, Color color);

class Form {
 public:
  static constexpr const char* kCaption = "Vorlint";
  static constexpr int32_t kClientWidth = 128;
  static constexpr int32_t kClientHeight = 32;
  static constexpr int32_t kTimerInterval[kTimerCount] = {100, 1000, 50};
  // The scroll bar's range and steps, as designed.
  static constexpr int32_t kScrollMin = 0;
  static constexpr int32_t kScrollMax = 100;
  static constexpr int32_t kScrollSmallChange = 1;
  static constexpr int32_t kScrollLargeChange = 5;

  Form();
  void AttachView(FormView* view) { view_ = view; }

  const MenuItem& Menu(MenuId id) const { return menus_[Index(id)]; }
  void SetMenuCaption(MenuId id, const std::string& caption);
  void SetMenuEnabled(MenuId id, bool enabled);
  void SetMenuVisible(MenuId id, bool visible);

  const Label& GetLabel(LabelId id) const { return labels_[Index(id)]; }
  void SetLabelCaption(LabelId id, const std::string& caption);
  void SetLabelBold(LabelId id, bool bold);
  // Sets the caption only when it differs, so that a text repeated on every tick does not flicker.
  void ReportInfo(const std::string& caption);

  bool TimerEnabled(TimerId id) const { return timers_[Index(id)]; }
  void SetTimerEnabled(TimerId id, bool enabled);

  // The window's colours; the three labels always carry the same.
  const Colors& GetColors() const { return colors_; }
  void SetColors(Colors colors);

  const ScrollBar& GetScrollBar() const { return scroll_; }
  void SetScrollValue(int32_t value);
  void SetScrollEnabled(bool enabled);

  int32_t ClientHeight() const { return clientHeight_; }
  void SetClientHeight(int32_t height);

 private:
  template <typename E>
  static constexpr int Index(E e) { return static_cast<int>(e); }
  void Notify(FormChange::Kind kind, int index = 0);

  FormView* view_ = nullptr;
  std::array<MenuItem, kMenuCount> menus_;
  std::array<Label, kLabelCount> labels_;
  std::array<bool, kTimerCount> timers_{};
  Colors colors_;
  ScrollBar scroll_;
  int32_t clientHeight_ = kClientHeight;
};

}  // namespace vorlint
