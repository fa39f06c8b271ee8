// The window procedure of a window that a C++ object stands behind: the one place that maps a
// window handle to its object. The object goes in as the last argument of CreateWindowExW, is
// kept in the window's user data from WM_NCCREATE on, and each message from then on goes to
// its member function Handle; the few messages before WM_NCCREATE go to DefWindowProcW.
//   wc.lpfnWndProc = &WindowProc<MyWindow, &MyWindow::OnMessage>;
#pragma once

#include <windows.h>

namespace vorlint::win32 {

template <typename T>
using MessageHandler = LRESULT (T::*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

template <typename T, MessageHandler<T> Handle>
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return (self->*Handle)(window, message, wParam, lParam);
}

}  // namespace vorlint::win32
