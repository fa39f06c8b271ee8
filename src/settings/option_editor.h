// The option editor: the scroll bar, lblOption and lblTalk below the bar's resting area, shown by
// making the window taller while one option is edited. It opens from the option's menu entry
// and closes only through "&Save", which stores the value and writes the settings file.
#pragma once

#include <cstdint>
#include <string>

#include "settings/settings_record.h"
#include "window/form.h"

namespace vorlint {

// The window colour while an option is edited.
constexpr Color kEditingColor = Rgb(255, 255, 192);

// What the editor needs of the window that owns it.
class OptionEditorHost {
 public:
  virtual ~OptionEditorHost() = default;
  virtual void ApplyColors(Color color) = 0;
  // Writes the whole settings record to the settings file; false when it could not be written.
  virtual bool SaveSettingsFile() = 0;
};

// The menu entry that opens an option's editor and shows its value.
MenuId MenuOfOption(OptionSlot slot);

// The explanation shown in lblTalk for an option; `caption` is the window's caption.
std::string OptionExplanation(OptionSlot slot, const std::string& caption);

class OptionEditor {
 public:
  // The window grows by the explanation's wrapped height and this much more.
  static constexpr int32_t kExtraHeight = 50;
  // The status line when the settings file could not be written.
  static constexpr const char* kSaveFailed = "Save failed";

  OptionEditor(Form& form, FormView& view, SettingsRecord& settings, OptionEditorHost& host)
      : form_(form), view_(view), settings_(settings), host_(host) {}

  // The click handlers of mnuSpeed, mnuPlanner, mnuFrequency and mnuDuration.
  void Open(OptionSlot slot);
  // The change handler of scrBar: the value follows on the status line; nothing is stored. The
  // Planner's bar is a switch: it jumps to the end it was moved towards.
  void ScrollBarChanged();
  // The click handler of mnuSave.
  void Save();

  bool Editing() const { return editing_; }
  // The OptionSlot on display, 0 until the editor first opens; kept after a save.
  int16_t EditedOption() const { return editedOption_; }

 private:
  Form& form_;
  FormView& view_;
  SettingsRecord& settings_;
  OptionEditorHost& host_;
  int16_t editedOption_ = 0;
  bool editing_ = false;
  int32_t shownValue_ = 0;  // the value the status line shows
  int32_t grownBy_ = 0;  // what opening added to the client height; Save takes exactly that off
};

}  // namespace vorlint
