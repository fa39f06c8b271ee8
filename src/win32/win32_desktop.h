// The desktop as Windows gives it.
#pragma once

#include <windows.h>

#include "ports/desktop.h"
#include "winkit/scoped_win.h"
#include "win32_file_system.h"

namespace vorlint::win32 {

class Win32Desktop final : public Desktop {
 public:
  Win32Desktop() = default;
  ~Win32Desktop() override;

  int32_t TickCount() override;
  void PumpMessages() override;
  void IdleUntil(int32_t deadline) override;
  uint32_t TimeOfDaySeed() override;
  WindowHandle FindTopWindow(const std::string& title) override;
  bool IsMinimized(WindowHandle window) override;
  bool TakesOurInput(WindowHandle window) override;
  WindowHandle FindChildByClass(WindowHandle parent, const std::string& className) override;
  Rect WindowRect(WindowHandle window) override;
  void ResizeWindow(WindowHandle window, Size outer) override;
  WindowHandle WindowFromPoint(Point p) override;
  Size ScreenSize() override;
  Rect VirtualScreen() override;
  Image CaptureArea(Rect area) override;
  int32_t WindowDpi(WindowHandle window) override;
  Point CursorPos() override;
  void SetCursorPos(Point p) override;
  void LeftButtonDown() override;
  void LeftButtonUp() override;
  bool IsCtrlDown() override;
  void Beep() override;
  std::string ProgramFolder() override;
  FileSystem& Files() override { return files_; }
  [[noreturn]] void EndProcess() override;

 private:
  // The capture surface: a top-down 32-bit DIB section of the screen's size, read in place.
  bool EnsureSurface(Size size);

  // Whether the program holds the left button down, so that ending the process releases it.
  bool buttonHeld_ = false;
  Win32FileSystem files_;
  GdiObject<HBITMAP> surface_;
  uint32_t* surfaceBits_ = nullptr;
  Size surfaceSize_;
};

}  // namespace vorlint::win32
