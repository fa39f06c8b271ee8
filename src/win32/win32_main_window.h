// The program's window on Windows: a real menu bar, STATIC labels, a SCROLLBAR control and
// window timers that mirror the core's Form model, and one window procedure that hands every
// message to the handlers of Main. The model is laid out at 96 DPI; the window is drawn at its
// monitor's DPI, and every length crosses between the two here.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>

#include "ports/desktop.h"
#include "shell/main_form.h"
#include "winkit/menu_win.h"
#include "winkit/scoped_win.h"
#include "tick_timer_win.h"
#include "win32_desktop.h"

namespace vorlint::win32 {

// The window class of the bar, by which tools and a second start find it.
inline constexpr wchar_t kMainWindowClass[] = L"VorlintMain";
// Control identifiers, stable so that tools and tests can find the controls.
constexpr int kMenuCommandBase = 100;  // + MenuId
constexpr int kLabelIdBase = 200;      // + LabelId: lblInfo 200, lblOption 201, lblTalk 202
constexpr int kScrollBarId = 300;
constexpr int kTimerIdBase = 1;        // + TimerId
// The Ctrl look (Timer4) on Windows: the keyboard hook posts kCtrlWakeMessage at a press, so the
// press pauses as it happens. The key's own state only backs the hook up (Windows may drop a hook
// without a word): it is looked at with each tick of the running time (Timer3, every second, on
// exactly while Timer4 is), so that the backup wakes the program no more than the clock does.
constexpr UINT kCtrlWakeMessage = WM_APP + 1;
// While the hook is missing (the system refused it), the backup look has a timer of its own, every
// Desktop::kFastCtrlLookMs, which stops as soon as the hook is back.
constexpr UINT_PTR kFastCtrlLookTimer = 50;

class Win32MainWindow final : public FormView {
 public:
  Win32MainWindow(HINSTANCE instance, Win32Desktop& desktop, RandomSource& random);
  ~Win32MainWindow() override;

  // Creates the window hidden, runs the load handler, shows it and runs the start-up sequence.
  bool Create(int showCommand);
  HWND hwnd() const { return hwnd_; }

  // FormView.
  void Mirror(FormChange change) override;
  Size OuterSize() override;
  Size ClientSize() override;
  void PlaceAtTopRight(Point topRight, Size outer) override;
  void MakeTopmost() override;
  int32_t WrappedLabelHeight(LabelId id, const std::string& text) override;
  void ShowMessage(const std::string& title, const std::string& text, MessageIcon icon) override;
  void SetWindowVisible(bool visible) override;

 private:
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // Whether this thread runs one of the system's modal loops now: no tick starts meanwhile.
  bool InSystemLoop() const;
  void OnScrollBar(WORD code, WORD thumb);
  LRESULT OnMenuChar(wchar_t key, HMENU menu);
  void BuildMenus();
  void RebuildMenuBar();
  bool IsStartEntryAt(LPARAM screenPoint) const;
  void RedrawMenuBar();
  // The Ctrl look (Timer4's tick) while it is on: at the hook's message, and as the backup with
  // each second of the running time.
  void LookAtCtrl();
  void FollowCtrlHook();
  void RedrawMenuBarEntry(UINT position);
  void MirrorMenuBarEntry(MenuId id);
  void MirrorMenuItem(MenuId id);
  void MirrorLabel(LabelId id);
  void MirrorColors();
  void MirrorScrollBar();
  void MirrorTimer(TimerId id);
  void MirrorClientHeight();
  void OnDpiChanged(int dpi, const RECT& suggested);
  void CreateFonts();
  void CreateControls();
  void LayOutControls();
  SIZE TextExtent(HFONT font, const std::wstring& text) const;
  HFONT CreatePointFont(const wchar_t* face, int hundredthsOfPoint, bool bold) const;
  int32_t WrappedLabelPixels(LabelId id, const std::wstring& text) const;

  // Lengths of the model (96 DPI) in pixels of the window's monitor, and back.
  int Pixels(int32_t length) const;
  int32_t ModelLength(int pixels) const;
  Size OuterPixels() const;
  Size ClientPixels() const;
  // The outer size in pixels that gives the window the client size `client` (model units).
  Size OuterPixelsFor(Size client) const;

  HINSTANCE instance_;
  Win32Desktop& desktop_;
  Main main_;
  HWND hwnd_ = nullptr;
  int dpi_ = 96;  // of the monitor the window is on
  ScopedMenu menuBar_;
  std::array<ScopedMenu, kMenuCount> popups_;  // the submenu opened by an entry, if any
  std::array<bool, kMenuCount> inMenuBar_{};  // the entries of the menu bar that it shows now
  bool fastCtrlLook_ = false;  // kFastCtrlLookTimer runs
  std::array<HWND, kLabelCount> labels_{};
  HWND scrollBar_ = nullptr;
  GdiObject<HFONT> infoFont_, infoBoldFont_, optionFont_, talkFont_;
  GdiObject<HBRUSH> backBrush_;
  TickTimer mainTick_{kTimerIdBase + static_cast<int>(TimerId::Timer1),
                      static_cast<UINT>(Form::kTimerInterval[static_cast<int>(TimerId::Timer1)])};
};

}  // namespace vorlint::win32
