// The message loop of a program's main thread.
#pragma once

namespace vorlint::win32 {

// Translates and dispatches the thread's messages until WM_QUIT (or an error) ends the loop.
void RunMessageLoop();

}  // namespace vorlint::win32
