// Small owners of Win32 handles, so that none leaks on any path.
#pragma once

#include <windows.h>

namespace vorlint::win32 {

// A device context from GetDC, released on scope exit.
class ScopedGetDC {
 public:
  explicit ScopedGetDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~ScopedGetDC() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  ScopedGetDC(const ScopedGetDC&) = delete;
  ScopedGetDC& operator=(const ScopedGetDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A memory device context from CreateCompatibleDC.
class ScopedMemoryDC {
 public:
  explicit ScopedMemoryDC(HDC like) : dc_(CreateCompatibleDC(like)) {}
  ~ScopedMemoryDC() {
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  ScopedMemoryDC(const ScopedMemoryDC&) = delete;
  ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// Selects a GDI object into a DC and puts the old one back.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~ScopedSelect() { SelectObject(dc_, old_); }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// Owns a GDI object (font, brush, bitmap).
template <typename T>
class GdiObject {
 public:
  GdiObject() = default;
  explicit GdiObject(T object) : object_(object) {}
  ~GdiObject() { reset(); }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  void reset(T object = nullptr) {
    if (object_ != nullptr) DeleteObject(object_);
    object_ = object;
  }
  T get() const { return object_; }

 private:
  T object_ = nullptr;
};

// BeginPaint and EndPaint around the painting of a WM_PAINT message.
class ScopedPaint {
 public:
  explicit ScopedPaint(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~ScopedPaint() { EndPaint(window_, &paint_); }
  ScopedPaint(const ScopedPaint&) = delete;
  ScopedPaint& operator=(const ScopedPaint&) = delete;
  HDC dc() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// Owns a handle that `Close` releases and that is null when absent.
template <typename Handle, auto Close>
class ScopedOwner {
 public:
  explicit ScopedOwner(Handle handle) : handle_(handle) {}
  ~ScopedOwner() {
    if (handle_ != nullptr) Close(handle_);
  }
  ScopedOwner(const ScopedOwner&) = delete;
  ScopedOwner& operator=(const ScopedOwner&) = delete;
  Handle get() const { return handle_; }

 private:
  Handle handle_;
};

// A kernel handle that closes with CloseHandle (processes, tokens).
using ScopedHandle = ScopedOwner<HANDLE, &CloseHandle>;

// Owns a hook from SetWindowsHookEx.
class ScopedHook {
 public:
  ScopedHook() = default;
  ~ScopedHook() { reset(); }
  ScopedHook(const ScopedHook&) = delete;
  ScopedHook& operator=(const ScopedHook&) = delete;
  void reset(HHOOK hook = nullptr) {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    hook_ = hook;
  }
  HHOOK get() const { return hook_; }

 private:
  HHOOK hook_ = nullptr;
};

}  // namespace vorlint::win32
