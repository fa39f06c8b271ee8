#include "extras/about_box.h"

#include "vorlint_version.h"

namespace vorlint {

const char* const kVersion = VORLINT_VERSION_SHOWN;

std::string AboutText(const std::string& caption) {
  return caption + " version " + kVersion + "\r\n\r\nReleased:  6.8.22\r\nBirth date:  10.10.05\r\n";
}

void ShowAboutBox(FormView& view) {
  view.ShowMessage(Form::kCaption, AboutText(Form::kCaption), MessageIcon::Information);
}

}  // namespace vorlint
