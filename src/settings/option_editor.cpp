/*
 * Maps each option slot to its menu and explanation, and runs the edit cycle of one option: Open
 * shows the scroll bar at the stored value and grows the window, ScrollBarChanged keeps the status
 * line in step with the bar, and Save shrinks the window, stores the bar's value in the record and
 * writes the settings file. editing_ makes Open and Save alternate, grownBy_ carries the added
 * height from one to the other, and editedOption_ tells all three which option is meant.
 */
#include "settings/option_editor.h"

namespace vorlint {

MenuId MenuOfOption(OptionSlot slot) {
  switch (slot) {
    case OptionSlot::Speed: return MenuId::Speed;
    case OptionSlot::Frequency: return MenuId::Frequency;
    case OptionSlot::Duration: return MenuId::Duration;
    case OptionSlot::Planner: return MenuId::Planner;
  }
  // Reached only when `slot` holds a number outside the four enumerators; such a slot falls back
  // to the Speed menu.
  return MenuId::Speed;
}

std::string OptionExplanation(OptionSlot slot, const std::string& caption) {
  switch (slot) {
    case OptionSlot::Speed:
      return "This setting controls the overall game Speed for everything " + caption +
             " clicks. If you are having any problems, lowering the Speed here could fix it. Please note that I "
             "sometimes program for tomorrow's computers, so the fastest 100 Speed might not work for everyone "
             "quite yet.";
    case OptionSlot::Frequency:
      return "Would you like " + caption +
             " to completely stop clicking once in a while? I have included an entire range of minutes (even "
             "seconds) to choose from. One great way to assist a sluggish game's java is to pause very quickly "
             "every couple of seconds. Set this Frequency option to force random breaks as often as you need them.";
    case OptionSlot::Duration:
      return "This option stores the actual number of minutes that the auto will stop and snoozy for you. With "
             "nothing being clicked, it will appear that you have stepped away from your machine for the Duration "
             "you specify here. Approximately how many minutes do you want " +
             caption + " to rest?";
    case OptionSlot::Planner:
      return "With the Planner on, " + caption +
             " looks a few moves ahead, and past the next row when the game warns of one, before it picks a "
             "move: it keeps the columns low and sets up chains instead of taking the biggest clear in sight. "
             "Slide right for On, left for Off.";
  }
  // Same case as in MenuOfOption: an unknown slot gets empty text.
  return {};
}

void OptionEditor::Open(OptionSlot slot) {
  if (editing_) return;  // the menus that open it are hidden while it is open
  editing_ = true;
  host_.ApplyColors(kEditingColor);
  form_.SetMenuVisible(MenuId::Start, false);
  form_.SetMenuVisible(MenuId::Options, false);
  // Stored as the slot's number (371, 373, 374 or 375) so that 0 can mean no option yet.
  editedOption_ = static_cast<int16_t>(slot);
  // The Planner byte may hold 255 or anything in 1..100, so it is shown at one end, 0 or
  // kPlannerOn; the other options show their byte as stored.
  const uint8_t value = slot == OptionSlot::Planner ? PlannerPosition(settings_) : settings_.Option(slot);
  shownValue_ = value;
  form_.SetScrollValue(value);
  form_.SetLabelCaption(LabelId::Info, OptionValueText(slot, value));
  form_.SetLabelCaption(LabelId::Option, OptionAt(slot).title);
  const std::string explanation = OptionExplanation(slot, Form::kCaption);
  form_.SetLabelCaption(LabelId::Talk, explanation);
  // The growth is kept so Save removes exactly this amount, whatever the label measures later.
  grownBy_ = view_.WrappedLabelHeight(LabelId::Talk, explanation) + kExtraHeight;
  form_.SetClientHeight(form_.ClientHeight() + grownBy_);
  form_.SetScrollEnabled(true);
  form_.SetMenuVisible(MenuId::Save, true);
}

void OptionEditor::ScrollBarChanged() {
  // Before the first Open there is no option to describe.
  if (editedOption_ == 0) return;
  const auto slot = static_cast<OptionSlot>(editedOption_);
  int32_t value = form_.GetScrollBar().value;
  if (slot == OptionSlot::Planner && value != shownValue_) {
    // A switch: any move to the right turns it on, any move to the left off.
    value = value > shownValue_ ? kPlannerOn : 0;
    form_.SetScrollValue(value);
  }
  // Becomes the baseline for the next Planner comparison.
  shownValue_ = value;
  form_.SetLabelCaption(LabelId::Info, OptionValueText(slot, value));
}

void OptionEditor::Save() {
  if (!editing_) return;  // "&Save" is shown only while an option is edited
  editing_ = false;
  host_.ApplyColors(kIdleColor);
  // The bar is read before it is disabled; for the Planner it already sits at 0 or kPlannerOn.
  const int32_t value = form_.GetScrollBar().value;
  form_.SetMenuVisible(MenuId::Save, false);
  form_.SetScrollEnabled(false);
  form_.SetLabelCaption(LabelId::Option, "");
  form_.SetLabelCaption(LabelId::Talk, "");
  form_.SetClientHeight(form_.ClientHeight() - grownBy_);
  form_.SetMenuVisible(MenuId::Options, true);
  form_.SetMenuVisible(MenuId::Start, true);
  const auto slot = static_cast<OptionSlot>(editedOption_);
  // The record changes in memory first, so after a failed write it holds the new value while the
  // file keeps the old one.
  settings_.SetOption(slot, static_cast<uint8_t>(value));
  const bool saved = host_.SaveSettingsFile();
  const OptionInfo& option = OptionAt(slot);
  // The menu shows the new value even when the write failed; only the status line tells the
  // difference.
  form_.SetMenuCaption(MenuOfOption(slot), OptionMenuCaption(option, value));
  form_.SetLabelCaption(LabelId::Info, saved ? std::string(option.title) + " saved" : kSaveFailed);
}

}  // namespace vorlint
