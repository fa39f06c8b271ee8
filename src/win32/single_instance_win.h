// One Vorlint at a time in a user's session: two would fight over the mouse, each taking the
// other's drags for a game that does not answer. The first start holds a named mutex for as long
// as it runs; a later start finds it taken, brings the running bar to the front and ends. A
// Vorlint that runs as administrator holds a mutex that a start without those rights may not
// open: that refusal means "running" too.
#pragma once

#include <windows.h>

#include "winkit/scoped_win.h"

namespace vorlint::win32 {

class SingleInstance {
 public:
  // Takes the session's mark of a running Vorlint, or finds it taken.
  SingleInstance();
  bool IsFirst() const { return first_; }
  // Asks the running Vorlint to show its bar in front of the other windows, and lets it take the
  // foreground (this start, made by the user, holds it). Its window may not exist yet when that
  // program is still starting: it is looked for a little while. False when no bar was found or
  // it could not be asked.
  static bool BringRunningToFront();
  // Tells the user, in a message box, that Vorlint runs already but its bar could not be shown;
  // returns when the box is closed.
  static void SayAlreadyRunning();
  // The message by which a later start asks the running bar to come to the front. A bar that runs
  // as administrator lets it in from starts without those rights.
  static UINT ComeToFrontMessage();

 private:
  ScopedHandle mutex_;
  bool first_;
};

}  // namespace vorlint::win32
