// The About command: the program's name, version and dates in a message box.
#pragma once

#include <string>

#include "window/form.h"

namespace vorlint {

// The release's version as About shows it: X.Y.Z without its trailing ".0" parts, as the build
// gives it (cmake/version.cmake).
extern const char* const kVersion;

// The box's text; `caption` is the window's caption, the program's name.
std::string AboutText(const std::string& caption);
// Shows the box and returns when the user has closed it. Changes nothing on the window.
void ShowAboutBox(FormView& view);

}  // namespace vorlint
