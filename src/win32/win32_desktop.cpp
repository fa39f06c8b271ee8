#include "win32_desktop.h"

#include "integrity_win.h"

#include <string>

#include "winkit/text_win.h"

namespace vorlint::win32 {

namespace {
HWND ToHwnd(WindowHandle h) { return reinterpret_cast<HWND>(h); }
WindowHandle FromHwnd(HWND h) { return reinterpret_cast<WindowHandle>(h); }
}  // namespace

Win32Desktop::~Win32Desktop() = default;

int32_t Win32Desktop::TickCount() { return static_cast<int32_t>(GetTickCount()); }

void Win32Desktop::PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) EndProcess();
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void Win32Desktop::IdleUntil(int32_t deadline) {
  const int32_t remaining = static_cast<int32_t>(static_cast<uint32_t>(deadline) - GetTickCount());
  if (remaining <= 0) return;
  // Sleeps until the deadline or the next input, posted message or timer, whichever is first.
  MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(remaining), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

uint32_t Win32Desktop::TimeOfDaySeed() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return static_cast<uint32_t>(t.wHour * 3600 + t.wMinute * 60 + t.wSecond) * 1000u + t.wMilliseconds;
}

WindowHandle Win32Desktop::FindTopWindow(const std::string& title) {
  return FromHwnd(FindWindowW(nullptr, Widen(title).c_str()));
}

bool Win32Desktop::IsMinimized(WindowHandle window) { return IsIconic(ToHwnd(window)) != FALSE; }

bool Win32Desktop::TakesOurInput(WindowHandle window) { return !RunsAboveThisProcess(ToHwnd(window)); }

WindowHandle Win32Desktop::FindChildByClass(WindowHandle parent, const std::string& className) {
  return FromHwnd(FindWindowExW(ToHwnd(parent), nullptr, Widen(className).c_str(), nullptr));
}

Rect Win32Desktop::WindowRect(WindowHandle window) {
  RECT r{};
  GetWindowRect(ToHwnd(window), &r);
  return Rect{r.left, r.top, r.right, r.bottom};
}

void Win32Desktop::ResizeWindow(WindowHandle window, Size outer) {
  SetWindowPos(ToHwnd(window), HWND_NOTOPMOST, 0, 0, outer.width, outer.height, SWP_SHOWWINDOW | SWP_NOMOVE);
}

WindowHandle Win32Desktop::WindowFromPoint(Point p) { return FromHwnd(::WindowFromPoint(POINT{p.x, p.y})); }

Size Win32Desktop::ScreenSize() { return Size{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

bool Win32Desktop::EnsureSurface(Size size) {
  if (surface_.get() != nullptr && surfaceSize_ == size) return true;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = size.width;
  info.bmiHeader.biHeight = -size.height;  // top-down: row 0 is the top of the screen
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  surface_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  surfaceBits_ = static_cast<uint32_t*>(bits);
  surfaceSize_ = surface_.get() != nullptr ? size : Size{};
  return surface_.get() != nullptr;
}

Rect Win32Desktop::VirtualScreen() {
  const int32_t left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return Rect{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

Image Win32Desktop::CaptureArea(Rect area) {
  const Rect shot = Intersection(area, VirtualScreen());
  const Size size{shot.Width(), shot.Height()};
  if (size.width <= 0 || size.height <= 0 || !EnsureSurface(size)) return Image{};
  {
    // The screen's device context works in virtual-screen coordinates.
    ScopedGetDC screen(nullptr);
    ScopedMemoryDC memory(screen.get());
    ScopedSelect select(memory.get(), surface_.get());
    BitBlt(memory.get(), 0, 0, size.width, size.height, screen.get(), shot.left, shot.top, SRCCOPY);
  }
  GdiFlush();
  return Image{size.width, size.height, size.width, surfaceBits_, Point{shot.left, shot.top}};
}

int32_t Win32Desktop::WindowDpi(WindowHandle window) {
  // GetDpiForWindow came with Windows 10 (1607); before it, the system's DPI is all there is.
  using DpiForWindow = UINT(WINAPI*)(HWND);
  static const auto dpiForWindow =
      reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (dpiForWindow != nullptr) {
    const UINT dpi = dpiForWindow(ToHwnd(window));
    if (dpi != 0) return static_cast<int32_t>(dpi);
  }
  ScopedGetDC screen(nullptr);
  return GetDeviceCaps(screen.get(), LOGPIXELSX);
}

Point Win32Desktop::CursorPos() {
  POINT p{};
  GetCursorPos(&p);
  return Point{p.x, p.y};
}

void Win32Desktop::SetCursorPos(Point p) { ::SetCursorPos(p.x, p.y); }

void Win32Desktop::LeftButtonDown() {
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  buttonHeld_ = true;
}

void Win32Desktop::LeftButtonUp() {
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  buttonHeld_ = false;
}

// GetAsyncKeyState sees the key whichever program has the focus; during play that is the browser.
bool Win32Desktop::IsCtrlDown() { return GetAsyncKeyState(VK_CONTROL) < 0; }

void Win32Desktop::Beep() { MessageBeep(MB_OK); }

std::string Win32Desktop::ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  const size_t slash = path.find_last_of(L"\\/");
  std::wstring folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
  if (folder.size() == 2 && folder[1] == L':') folder += L'\\';  // a drive root keeps its backslash
  return Narrow(folder);
}

// Quit can come inside a drag's wait: never leave the user's button down behind us.
void Win32Desktop::EndProcess() {
  if (buttonHeld_) LeftButtonUp();
  ExitProcess(0);
}

}  // namespace vorlint::win32
