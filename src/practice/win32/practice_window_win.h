// The practice game's window on Windows: a top-level window with the game's browser title (or the
// title and window class of the browser it poses as), a painted address-bar strip at the top of
// its client area, and below it the page-area child of class "Chrome_RenderWidgetHostHWND" that
// shows the game's page at its top-left; posing as Firefox, no child: the frame shows the page
// below its toolbar strip itself. As a browser, it
// draws everything at the display scaling of its monitor (or --scale): at 100 % the page pixel
// for pixel, at 125 % enlarged with smoothing and clicks mapped back to the page.
#pragma once

#include <windows.h>

#include <string>

#include "practice/page_canvas.h"
#include "practice/page_scaler.h"
#include "practice/practice_game.h"
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "practice/practice_options.h"
#include "winkit/scoped_win.h"
#include "winkit/stdio_file_win.h"

namespace vorlint::practice::win32 {

class PracticeWindow {
 public:
  // `log` may hold no file; the window writes to it and closes it when it is destroyed.
  // `profile`, when not empty, is the ICC profile the page is drawn into (PracticeOptions);
  // `picture`, when given, the page it shows instead of the game's (PageFromPicture).
  PracticeWindow(HINSTANCE instance, const PracticeOptions& options, vorlint::win32::StdioFile log,
                 std::vector<uint8_t> profile, std::optional<PageCanvas> picture);
  ~PracticeWindow();
  PracticeWindow(const PracticeWindow&) = delete;
  PracticeWindow& operator=(const PracticeWindow&) = delete;

  bool Create(int showCommand);

 private:
  LRESULT OnFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnPage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  int64_t Now() const;
  void Log(const std::string& line);
  // A length of the window at 100 % as drawn at the current scaling.
  int Scaled(int length) const;
  void SetScale(int percent);
  void OnDpiChanged(int dpi, const RECT& suggested);
  void LayOut();
  void LogPagePlace();
  void PaintFrame(HWND window);
  // Paints the page at the top-left of `client`, white beyond it.
  void PaintPage(HDC dc, const RECT& client);
  // The toolbar strip's height at 100 %.
  int Toolbar() const;
  // Where the page area is in the frame's client area: below the toolbar strip.
  RECT PageInFrame() const;
  // The page's scale: the display scaling times the browser's zoom, as the browser rounds it.
  PageScale PageScaleNow() const { return PageScaleAt(options_, percent_); }
  // Redraws the page when the game looks different now.
  void Refresh();
  // Draws the canvas into shown_ in profile_, each colour converted once by the system's colour
  // management.
  void ConvertCanvas();
  // The page as the window shows it: the canvas, or shown_ when there is a profile.
  const PageCanvas& ShownPage() const { return profile_.empty() ? canvas_ : shown_; }

  HINSTANCE instance_;
  PracticeOptions options_;
  vorlint::win32::StdioFile log_;
  ULONGLONG startTicks_;
  PracticeGame game_;
  PageCanvas canvas_;
  std::vector<uint8_t> profile_;
  std::optional<PageCanvas> picture_;  // shown instead of the game, answering no press
  PageCanvas shown_;
  std::unordered_map<uint32_t, uint32_t> converted_;  // sRGB colour to its colour in profile_
  int percent_ = 100;
  ScaledPage scaled_;  // the canvas at PageScaleNow(), when that is not 100 %
  vorlint::win32::GdiObject<HFONT> addressFont_;
  uint64_t paintedVersion_ = 0;
  bool painted_ = false;
  HWND frame_ = nullptr;
  HWND page_ = nullptr;  // none posing as a browser without a page area
  RECT loggedPage_{};
};

}  // namespace vorlint::practice::win32
