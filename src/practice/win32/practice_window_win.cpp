#include "practice_window_win.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "practice/page_renderer.h"
#include "practice/picture_page.h"
#include "winkit/color_transform_win.h"
#include "winkit/dpi_win.h"
#include "winkit/text_win.h"
#include "winkit/window_proc_win.h"

namespace vorlint::practice::win32 {

namespace {

constexpr wchar_t kPageClass[] = L"Chrome_RenderWidgetHostHWND";
// Lengths of the window at 100 % display scaling.
// The address-bar strip above a page-area child, inside the frame's client area (--toolbar changes
// it, and a browser without a page area has its own).
constexpr int kStripHeight = 64;
constexpr int kAddressMargin = 14;
constexpr int kAddressIndent = 96;
constexpr int kAddressTextHeight = 15;
// The page area the window opens with: not the game's size, so a player has to fit it.
constexpr int kOpeningLeft = 40;
constexpr int kOpeningTop = 40;
constexpr int kOpeningPageWidth = 960;
constexpr int kOpeningPageHeight = 680;
constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT kFrameTimerMs = 15;
constexpr char kAddress[] = "https://www.pogo.com/games/stackem-hd";

using vorlint::win32::GdiObject;
using vorlint::win32::ScopedPaint;
using vorlint::win32::Widen;
using vorlint::win32::WindowProc;

}  // namespace

PracticeWindow::PracticeWindow(HINSTANCE instance, const PracticeOptions& options, vorlint::win32::StdioFile log,
                               std::vector<uint8_t> profile, std::optional<PageCanvas> picture)
    : instance_(instance),
      options_(options),
      log_(std::move(log)),
      startTicks_(GetTickCount64()),
      game_(options.game, [this](const std::string& line) { Log(line); }, 0),
      profile_(std::move(profile)),
      picture_(std::move(picture)) {}

void PracticeWindow::ConvertCanvas() {
  const std::vector<uint32_t>& pixels = canvas_.pixels();
  std::vector<uint32_t> fresh;
  for (const uint32_t p : pixels)
    if (converted_.find(p) == converted_.end() && converted_.emplace(p, p).second) fresh.push_back(p);
  if (!fresh.empty()) {
    // The profile was tried at start-up; should the system fail now, the page stays sRGB.
    const std::vector<uint32_t> shown = vorlint::win32::ConvertFromSrgb(profile_, fresh);
    for (size_t i = 0; i < fresh.size() && i < shown.size(); ++i) converted_[fresh[i]] = shown[i];
  }
  std::vector<uint32_t>& shown = shown_.pixels();
  for (size_t i = 0; i < pixels.size(); ++i) shown[i] = converted_[pixels[i]];
}

PracticeWindow::~PracticeWindow() = default;

int64_t PracticeWindow::Now() const { return static_cast<int64_t>(GetTickCount64() - startTicks_); }

void PracticeWindow::Log(const std::string& line) {
  FILE* log = log_.get();
  if (log == nullptr) return;
  // Flushed line by line: whoever watches the log sees each event as it happens.
  fputs(line.c_str(), log);
  fputc('\n', log);
  fflush(log);
}

bool PracticeWindow::Create(int showCommand) {
  const std::wstring frameClassName = Widen(FrameClass(options_));
  WNDCLASSEXW frameClass{};
  frameClass.cbSize = sizeof frameClass;
  frameClass.lpfnWndProc = &WindowProc<PracticeWindow, &PracticeWindow::OnFrame>;
  frameClass.hInstance = instance_;
  frameClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  frameClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  frameClass.lpszClassName = frameClassName.c_str();
  if (RegisterClassExW(&frameClass) == 0) return false;
  if (HasPageArea(options_)) {
    WNDCLASSEXW pageClass{};
    pageClass.cbSize = sizeof pageClass;
    pageClass.lpfnWndProc = &WindowProc<PracticeWindow, &PracticeWindow::OnPage>;
    pageClass.hInstance = instance_;
    pageClass.hCursor = LoadCursorA(nullptr, IDC_HAND);
    pageClass.lpszClassName = kPageClass;
    if (RegisterClassExW(&pageClass) == 0) return false;
  }

  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  const int left = options_.position ? options_.position->first : kOpeningLeft;
  const int top = options_.position ? options_.position->second : kOpeningTop;
  frame_ = CreateWindowExW(0, frameClassName.c_str(), Widen(WindowTitle(options_)).c_str(), style, left, top,
                           kOpeningPageWidth, kOpeningPageHeight, nullptr, nullptr, instance_, this);
  if (frame_ == nullptr) return false;
  if (HasPageArea(options_)) {
    page_ = CreateWindowExW(0, kPageClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame_, nullptr, instance_, this);
    if (page_ == nullptr) return false;
  }
  SetScale(options_.scalePercent != 0 ? options_.scalePercent : MulDiv(vorlint::win32::DpiOfWindow(frame_), 100,
                                                                        vorlint::win32::kBaseDpi));
  // The opening size at that scaling; the frame is measured, as the system draws it at this DPI.
  RECT outer, client;
  GetWindowRect(frame_, &outer);
  GetClientRect(frame_, &client);
  SetWindowPos(frame_, nullptr, 0, 0, outer.right - outer.left - client.right + Scaled(kOpeningPageWidth),
               outer.bottom - outer.top - client.bottom + Scaled(kOpeningPageHeight + Toolbar()),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  LayOut();
  SetTimer(frame_, kFrameTimer, kFrameTimerMs, nullptr);
  ShowWindow(frame_, options_.maximized ? SW_SHOWMAXIMIZED : showCommand);
  UpdateWindow(frame_);
  return true;
}

LRESULT PracticeWindow::OnFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      LayOut();
      return 0;
    case WM_MOVE:
      LogPagePlace();
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_TIMER:
      if (wParam == kFrameTimer) Refresh();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      // Without a page-area child the frame's client area below the toolbars is the page; a drag
      // that began there keeps the mouse wherever it goes.
      if (page_ == nullptr && (GET_Y_LPARAM(lParam) >= Scaled(Toolbar()) || GetCapture() == window))
        return OnPage(window, message, wParam, MAKELPARAM(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) - Scaled(Toolbar())));
      return DefWindowProcW(window, message, wParam, lParam);
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      PaintFrame(window);
      return 0;
    case WM_DESTROY:
      KillTimer(window, kFrameTimer);
      Log(game_.SummaryLine());
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

LRESULT PracticeWindow::OnPage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Page coordinates are the child's client coordinates at 100 %; they go negative when a captured
  // drag leaves the page to the left or above.
  const PagePoint at = PagePointAt(PagePoint{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, PageScaleNow());
  if (picture_ && (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)) {
    // A screenshot answers nothing: each press and release is told, where it landed on the page.
    if (message == WM_LBUTTONDOWN) SetCapture(window);
    if (message == WM_LBUTTONUP && GetCapture() == window) ReleaseCapture();
    Log(PictureInputLine(message == WM_LBUTTONDOWN, at));
    return 0;
  }
  switch (message) {
    case WM_LBUTTONDOWN:
      // Capture: the release arrives even when the mouse lets go outside the page.
      SetCapture(window);
      game_.Press(at, Now());
      Refresh();
      return 0;
    case WM_MOUSEMOVE:
      game_.MoveTo(at, Now());
      Refresh();
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == window) ReleaseCapture();
      game_.Release(at, Now());
      Refresh();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      ScopedPaint paint(window);
      RECT client;
      GetClientRect(window, &client);
      PaintPage(paint.dc(), client);
      return 0;
    }
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

int PracticeWindow::Toolbar() const { return ToolbarHeight(options_, kStripHeight); }

int PracticeWindow::Scaled(int length) const { return ScaledLength(length, percent_); }

void PracticeWindow::SetScale(int percent) {
  percent_ = percent;
  addressFont_.reset(CreateFontW(-Scaled(kAddressTextHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                 L"Arial"));
  painted_ = false;  // the page is drawn anew at the new scaling
}

// Moved onto a monitor of another scaling: the whole window follows it, at the size the system
// suggests, as a browser does; a scaling given with --scale stays as it is.
void PracticeWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  if (options_.scalePercent != 0) return;
  SetScale(MulDiv(dpi, 100, vorlint::win32::kBaseDpi));
  SetWindowPos(frame_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  LayOut();
}

void PracticeWindow::LayOut() {
  if (frame_ == nullptr) return;
  if (page_ != nullptr) {
    const RECT page = PageInFrame();
    MoveWindow(page_, page.left, page.top, page.right - page.left, page.bottom - page.top, TRUE);
  }
  InvalidateRect(frame_, nullptr, FALSE);
  LogPagePlace();
}

RECT PracticeWindow::PageInFrame() const {
  RECT client;
  GetClientRect(frame_, &client);
  const LONG strip = Scaled(Toolbar());
  return RECT{0, std::min(strip, client.bottom), client.right, client.bottom};
}

void PracticeWindow::LogPagePlace() {
  // A minimized window has no page on the screen to tell of.
  if (frame_ == nullptr || IsIconic(frame_)) return;
  RECT r = PageInFrame();
  MapWindowPoints(frame_, nullptr, reinterpret_cast<POINT*>(&r), 2);
  if (EqualRect(&r, &loggedPage_)) return;
  loggedPage_ = r;
  Log("page " + std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "," +
      std::to_string(r.bottom - r.top));
}

void PracticeWindow::Refresh() {
  game_.Advance(Now());
  if (painted_ && game_.Version() == paintedVersion_ && !game_.Animating()) return;
  if (page_ != nullptr) {
    InvalidateRect(page_, nullptr, FALSE);
  } else {
    const RECT page = PageInFrame();
    InvalidateRect(frame_, &page, FALSE);
  }
}

void PracticeWindow::PaintFrame(HWND window) {
  ScopedPaint paint(window);
  HDC dc = paint.dc();
  RECT client;
  GetClientRect(window, &client);
  if (page_ == nullptr) {
    // The page itself, below the toolbars.
    const RECT page = PageInFrame();
    const int saved = SaveDC(dc);
    SetViewportOrgEx(dc, page.left, page.top, nullptr);
    PaintPage(dc, RECT{0, 0, page.right - page.left, page.bottom - page.top});
    RestoreDC(dc, saved);
  }
  RECT strip = {0, 0, client.right, Scaled(Toolbar())};
  const GdiObject<HBRUSH> toolbar(CreateSolidBrush(RGB(60, 64, 67)));
  FillRect(dc, &strip, toolbar.get());
  const LONG indent = Scaled(kAddressIndent);
  RECT box = {indent, Scaled(kAddressMargin), std::max(indent, client.right - indent),
              strip.bottom - Scaled(kAddressMargin)};
  const GdiObject<HBRUSH> field(CreateSolidBrush(RGB(32, 33, 36)));
  FillRect(dc, &box, field.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(232, 234, 237));
  RECT text = {box.left + Scaled(12), box.top, box.right, box.bottom};
  const vorlint::win32::ScopedSelect font(dc, addressFont_.get());
  DrawTextA(dc, kAddress, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void PracticeWindow::PaintPage(HDC dc, const RECT& client) {
  game_.Advance(Now());
  if (!painted_ || game_.Version() != paintedVersion_ || game_.Animating()) {
    if (picture_)
      canvas_ = *picture_;
    else
      RenderScene(game_.SceneNow(), canvas_);
    // A browser converts the page it composed into the monitor's profile.
    if (!profile_.empty()) ConvertCanvas();
    // At 100 % the canvas goes to the screen as it is; otherwise its enlargement, made once for
    // each picture of the game.
    if (!PageScaleNow().IsOne()) scaled_.Render(ShownPage(), PageScaleNow());
    paintedVersion_ = game_.Version();
    painted_ = true;
  }
  const bool scaled = !PageScaleNow().IsOne();
  const LONG width = scaled ? scaled_.Width() : kPageWidth, height = scaled ? scaled_.Height() : kPageHeight;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows, as the canvas holds them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // 0x00RRGGBB in memory is the BGRx byte order of a 32-bit DIB: copied one to one.
  SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height,
                    scaled ? scaled_.pixels().data() : ShownPage().pixels().data(), &info, DIB_RGB_COLORS);
  const RECT right = {width, 0, client.right, client.bottom};
  const RECT below = {0, height, std::min(client.right, width), client.bottom};
  FillRect(dc, &right, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FillRect(dc, &below, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

}  // namespace vorlint::practice::win32
