/*
 * Runs the calling thread's message pump.
 */
#include "winkit/message_loop_win.h"

#include <windows.h>

namespace vorlint::win32 {

void RunMessageLoop() {
  MSG msg;
  // GetMessageW returns 0 for WM_QUIT and -1 on error, so both end the loop.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace vorlint::win32
