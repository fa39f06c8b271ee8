#include "extras/about_box.h"

namespace vorlint {

std::string AboutText(const std::string& caption) {
  return caption + " version " + std::to_string(kVersion) + "\r\n\r\nReleased:  6.8.22\r\nBirth date:  10.10.05\r\n";
}

void ShowAboutBox(FormView& view) {
  view.ShowMessage(Form::kCaption, AboutText(Form::kCaption), MessageIcon::Information);
}

}  // namespace vorlint
