// The Picture command: a bitmap of the whole primary screen, "Vorlint.bmp" in the program's
// folder, and a message that tells the user where it is.
#pragma once

#include <string>

#include "input/mouse_actuation.h"
#include "ports/desktop.h"
#include "window/form.h"

namespace vorlint {

constexpr const char* kSnapshotFileName = "Vorlint.bmp";
constexpr const char* kSnapshotTitle = "Picture";

// The message after a snapshot was saved in `appFolder`, and after it could not be.
std::string SnapshotSavedMessage(const std::string& appFolder);
std::string SnapshotFailedMessage(const std::string& appFolder);

// Hides the window, captures the screen at its pixel size, saves it (a failed save leaves the
// previous snapshot as it was), shows the window again and reports on the status line and in a
// message box. Runs only while stopped, so each pause is a single pass of the message loop.
void TakeSnapshot(Desktop& desktop, FormView& view, Form& form, MouseActuation& mouse, const std::string& appFolder);

}  // namespace vorlint
