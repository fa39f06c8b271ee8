// vorlint-probe: reads the Vorlint window through the ordinary window API, as an accessibility
// or automation tool would, and prints the report of window_report.h. Menus can only be read
// from inside their process, so the probe hooks a small helper DLL onto the program's thread
// for that.
// Usage: vorlint-probe [--wait SECONDS] [--no-menu] [--dialog TITLE] [--menus] [--close-on-press SECONDS]
//                      [--resources] [--answers SECONDS] [--thread] [--version FILE] [--screen]
// With --dialog, it reports the program's dialog box (a message box) of that title instead.
// With --menus, it prints "menus N": how many menus are open (drop-down and submenus), so that a
// test can press the next key of a menu path once the menu it goes to is on the screen.
// With --close-on-press, it waits up to SECONDS for the left button to be held down (as Vorlint
// holds it during a drag), closes the window as the close box does while the program's thread is
// held still with the button down, waits for the program to end and prints "pressed X Y" (the
// cursor at the press), then "ended" and "button up" or "button down".
// With --answers SECONDS, it asks the window every 10 ms for SECONDS with a message that must come
// back (WM_NULL through SendMessageTimeout, as the system's hung-window check does) and prints
// "answers N p50 X p99 Y max Z over50 A over250 B" (milliseconds each message waited for its answer,
// and how many waited longer than 50 and 250 ms); it ends early, with what it has, when the window goes.
// With --thread, it prints what the system reports of the window's thread, one line, for a test
// that has to say where the program stands: "thread menumode M movesize S capture CLASS
// foreground_capture CLASS" (M 1 while it tracks a menu, S 1 while it moves or sizes a window; the
// class of the window holding the mouse capture on its own thread and on the foreground thread,
// "none" for none).
// With --version FILE, it prints what the version resource of the program FILE holds, as its
// Properties > Details show it: "fixed A.B.C.D" (the numeric file version), then one line
// "string NAME "VALUE"" for each of the strings (ProductName, ProductVersion, FileVersion,
// FileDescription, CompanyName, LegalCopyright, OriginalFilename), or "no version" without one.
// With --resources, it prints what the system reports of the program's use of memory and handles,
// one line: "private N working N handles N listed N gdi N gdi_listed N user N" (bytes, then
// counts; "listed" counts the program's entries in the system's handle list, "gdi_listed" those
// of the GDI handle table, -1 where unreadable); it reads them from outside, through a handle that
// can only query and read, so the look itself changes nothing in the program.
// With --screen, it prints "screen W H": the size of the rectangle around every monitor, as Wine
// tells its programs (before its desktop process has read the X server's screens, a stand-in of
// 1024 x 768).
#include <windows.h>
#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "winkit/dpi_win.h"
#include "winkit/scoped_win.h"
#include "probe_request.h"
#include "window_report.h"

namespace {

std::wstring HelperPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring p(path);
  return p.substr(0, p.find_last_of(L"\\/") + 1) + L"vorlint-probe-hook.dll";
}

// Hooks the helper onto the program's thread, asks for the report and prints it. The system loads
// the helper into the program when that thread next takes a message, and the request is one.
bool PrintMenuReport(HWND w) {
  DWORD pid = 0;
  const DWORD thread = GetWindowThreadProcessId(w, &pid);
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring report = std::wstring(temp) + L"vorlint-probe-" + std::to_wstring(pid) + L".txt";
  DeleteFileW(report.c_str());

  HMODULE helper = LoadLibraryW(HelperPath().c_str());
  const auto hookProc = helper == nullptr ? nullptr
                                          : reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(
                                                GetProcAddress(helper, "ProbeGetMessage")));
  if (hookProc == nullptr) {
    std::fprintf(stderr, "cannot load the helper: error %lu\n", GetLastError());
    return false;
  }
  vorlint::win32::ScopedHook hook;
  hook.reset(SetWindowsHookExW(WH_GETMESSAGE, hookProc, helper, thread));
  if (hook.get() == nullptr || !PostMessageW(w, probe::ReportRequestMessage(), 0, 0)) {
    std::fprintf(stderr, "cannot hook the program: error %lu\n", GetLastError());
    return false;
  }
  for (int i = 0; i < 100; ++i) {
    if (FILE* in = _wfopen(report.c_str(), L"r")) {
      char line[2048];
      while (std::fgets(line, sizeof line, in)) std::fputs(line, stdout);
      std::fclose(in);
      DeleteFileW(report.c_str());
      return true;
    }
    Sleep(50);
  }
  std::fprintf(stderr, "the helper wrote no report\n");
  return false;
}

// The class name of `w`, or "none".
std::string ClassOf(HWND w) {
  char name[64] = "none";
  if (w != nullptr && GetClassNameA(w, name, sizeof(name)) == 0) std::strcpy(name, "unknown");
  return name;
}

// The --thread report of the window's thread.
bool PrintThreadState(HWND w) {
  GUITHREADINFO own{}, foreground{};
  own.cbSize = foreground.cbSize = sizeof(GUITHREADINFO);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(w, nullptr), &own)) {
    std::printf("thread unreadable\n");
    return false;
  }
  const std::string foregroundCapture = GetGUIThreadInfo(0, &foreground) ? ClassOf(foreground.hwndCapture) : "unknown";
  std::printf("thread menumode %d movesize %d capture %s foreground_capture %s\n", (own.flags & GUI_INMENUMODE) ? 1 : 0,
              (own.flags & GUI_INMOVESIZE) ? 1 : 0, ClassOf(own.hwndCapture).c_str(), foregroundCapture.c_str());
  return true;
}

// An open menu is a visible top-level window of the class "#32768".
int OpenMenus() {
  int count = 0;
  EnumWindows(
      [](HWND w, LPARAM n) -> BOOL {
        wchar_t className[16] = {};
        GetClassNameW(w, className, 15);
        if (IsWindowVisible(w) && lstrcmpW(className, L"#32768") == 0) ++*reinterpret_cast<int*>(n);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

// The kernel handles the system's handle list holds for the process: another count of the same
// handles, for systems whose per-process count is not kept (Wine's reads 0). -1 when the list is
// not available.
long ListedHandles(DWORD pid) {
  // The extended list (information class 64), laid out as the system documents it.
  struct Entry {
    void* object;
    ULONG_PTR process;
    ULONG_PTR value;
    ULONG access;
    USHORT creatorBackTrace;
    USHORT type;
    ULONG attributes;
    ULONG reserved;
  };
  struct List {
    ULONG_PTR count;
    ULONG_PTR reserved;
    Entry entries[1];
  };
  constexpr auto kExtendedHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(64);
  constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);
  std::vector<unsigned char> buffer(1 << 20);
  for (int tries = 0; tries < 8; ++tries) {
    ULONG needed = 0;
    const LONG status =
        NtQuerySystemInformation(kExtendedHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
    if (status == kInfoLengthMismatch) {
      buffer.resize(std::max<size_t>(buffer.size() * 2, needed + 4096));
      continue;
    }
    if (status < 0) return -1;
    const auto* list = reinterpret_cast<const List*>(buffer.data());
    const size_t fits = (buffer.size() - offsetof(List, entries)) / sizeof(Entry);
    long count = 0;
    for (size_t i = 0; i < std::min<size_t>(list->count, fits); ++i) count += list->entries[i].process == pid;
    return count;
  }
  return -1;
}

// The live entries of the GDI handle table that the system maps into the process (its address is
// kept in the process environment block): the process's GDI objects, the stock ones included, for
// systems that answer 0 to GetGuiResources, as Wine does. Wine keeps one table per process and
// leaves the owner 0; a table shared between processes names the owner. -1 when unreadable.
long ListedGdiObjects(HANDLE process, DWORD pid) {
  PROCESS_BASIC_INFORMATION basic{};
  ULONG length = 0;
  if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, &length) < 0) return -1;
  // Where a 64-bit process environment block keeps the table's address; each entry is 24 bytes:
  // the kernel object (8), the owner (4), a reuse count (2), the type (1, 0 when free), flags (1)
  // and the user-mode object (8); the table holds 65536 entries.
  constexpr size_t kTableField = 0xF8, kEntryBytes = 24, kOwnerAt = 8, kTypeAt = 14, kEntries = 0x10000;
  static_assert(sizeof(void*) == 8, "the table's layout is that of 64-bit processes");
  uint64_t table = 0;
  SIZE_T read = 0;
  if (!ReadProcessMemory(process, static_cast<const char*>(static_cast<void*>(basic.PebBaseAddress)) + kTableField,
                         &table, sizeof table, &read) ||
      read != sizeof table || table == 0) {
    return -1;
  }
  std::vector<unsigned char> entries(kEntries * kEntryBytes);
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(static_cast<uintptr_t>(table)), entries.data(),
                         entries.size(), &read)) {
    return -1;
  }
  long count = 0;
  for (size_t at = 0; at + kEntryBytes <= read; at += kEntryBytes) {
    uint32_t owner = 0;
    std::memcpy(&owner, &entries[at + kOwnerAt], sizeof owner);
    count += entries[at + kTypeAt] != 0 && (owner == 0 || owner == pid);
  }
  return count;
}

// The program's private bytes, working set, kernel handles (counted and listed), GDI objects
// (counted and listed) and USER objects, as the system reports them to any process allowed to
// query it.
bool PrintResources(HWND w) {
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  const vorlint::win32::ScopedHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
  if (process.get() == nullptr) {
    std::printf("cannot open the process: error %lu\n", GetLastError());
    return false;
  }
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  DWORD handles = 0;
  if (!GetProcessMemoryInfo(process.get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory) ||
      !GetProcessHandleCount(process.get(), &handles)) {
    std::printf("cannot read the counters: error %lu\n", GetLastError());
    return false;
  }
  std::printf("private %llu working %llu handles %lu listed %ld gdi %lu gdi_listed %ld user %lu\n",
              static_cast<unsigned long long>(memory.PrivateUsage),
              static_cast<unsigned long long>(memory.WorkingSetSize), handles, ListedHandles(pid),
              GetGuiResources(process.get(), GR_GDIOBJECTS), ListedGdiObjects(process.get(), pid),
              GetGuiResources(process.get(), GR_USEROBJECTS));
  return true;
}

// How promptly the window's thread answers: one WM_NULL every 10 ms, each timed from the send to
// the answer. A thread busy in a handler answers when it next looks at its messages.
bool PrintAnswerTimes(HWND w, double seconds) {
  LARGE_INTEGER frequency{}, begin{}, now{};
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&begin);
  const auto elapsedMs = [&] {
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart - begin.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
  };
  std::vector<double> waits;
  for (double next = 0; next < seconds * 1000; next += 10) {
    const double until = next - elapsedMs();
    if (until > 0) Sleep(static_cast<DWORD>(until));
    if (!IsWindow(w)) break;
    const double sent = elapsedMs();
    DWORD_PTR result = 0;
    // Far longer than any bound judged, so that a slow answer is measured, not cut off.
    if (SendMessageTimeoutW(w, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result) == 0 && !IsWindow(w)) break;
    const double waited = elapsedMs() - sent;
    waits.push_back(waited);
    if (elapsedMs() > next + 10) next = elapsedMs() - 10;  // after a long wait, no burst to catch up
  }
  if (waits.empty()) {
    std::printf("no answers\n");
    return false;
  }
  std::vector<double> sorted = waits;
  std::sort(sorted.begin(), sorted.end());
  const auto at = [&](double share) { return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * sorted.size()))]; };
  const auto over = [&](double ms) { return std::count_if(sorted.begin(), sorted.end(), [ms](double v) { return v > ms; }); };
  std::printf("answers %zu p50 %.1f p99 %.1f max %.1f over50 %ld over250 %ld\n", sorted.size(), at(0.5), at(0.99),
              sorted.back(), static_cast<long>(over(50)), static_cast<long>(over(250)));
  return true;
}

// The --version report of the program at `path`, read as Explorer reads it.
bool PrintVersionResource(const std::wstring& path) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  std::vector<unsigned char> data(size);
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, data.data()) ||
      !VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || length < sizeof *fixed) {
    std::printf("no version\n");
    return false;
  }
  std::printf("fixed %u.%u.%u.%u\n", unsigned{HIWORD(fixed->dwFileVersionMS)}, unsigned{LOWORD(fixed->dwFileVersionMS)},
              unsigned{HIWORD(fixed->dwFileVersionLS)}, unsigned{LOWORD(fixed->dwFileVersionLS)});
  for (const wchar_t* name : {L"ProductName", L"ProductVersion", L"FileVersion", L"FileDescription", L"CompanyName",
                              L"LegalCopyright", L"OriginalFilename"}) {
    wchar_t* value = nullptr;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) && value != nullptr)
      std::printf("string %s \"%s\"\n", probe::Narrow(name).c_str(), probe::Narrow(value).c_str());
  }
  return true;
}

bool LeftButtonDown() { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0; }

// Closes the window the moment the left button is down, and reports what the ended program left.
bool CloseOnPress(HWND w, double seconds) {
  DWORD pid = 0;
  const DWORD threadId = GetWindowThreadProcessId(w, &pid);
  const vorlint::win32::ScopedHandle process(OpenProcess(SYNCHRONIZE, FALSE, pid));
  const vorlint::win32::ScopedHandle thread(OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, threadId));
  if (process.get() == nullptr || thread.get() == nullptr) {
    std::printf("cannot open the process\n");
    return false;
  }
  // A drag holds the button for a while; a click lets go at once: a press counts once it is
  // still down 10 ms later.
  auto held = [] {
    if (!LeftButtonDown()) return false;
    Sleep(10);
    return LeftButtonDown();
  };
  // The close goes in while the program's thread stands still and the button is still down, so
  // that it lands in the press seen, however late this probe runs on a loaded machine: seen free,
  // the thread could let go and put the cursor back between the look and the close. (Asking for
  // the thread's context returns once the thread has stopped.)
  auto closeWhileHeld = [&](POINT& at) {
    if (SuspendThread(thread.get()) == static_cast<DWORD>(-1)) return false;
    alignas(16) CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    GetThreadContext(thread.get(), &context);
    const bool down = LeftButtonDown();
    if (down) {
      GetCursorPos(&at);
      PostMessageW(w, WM_CLOSE, 0, 0);
    }
    ResumeThread(thread.get());
    return down;
  };
  const DWORD start = GetTickCount();
  bool pressed = false;
  POINT at{};
  while (!(pressed = held() && closeWhileHeld(at)) && GetTickCount() - start < seconds * 1000) Sleep(1);
  if (!pressed) {
    std::printf("no press\n");
    return false;
  }
  std::printf("pressed %ld %ld\n", at.x, at.y);
  const bool ended = WaitForSingleObject(process.get(), 10000) == WAIT_OBJECT_0;
  std::printf("%s\nbutton %s\n", ended ? "ended" : "still running", LeftButtonDown() ? "down" : "up");
  return ended;
}

}  // namespace

int main(int argc, char** argv) {
  vorlint::win32::BecomePerMonitorDpiAware();  // sizes and places in the screen's own pixels
  double waitSeconds = 0;
  bool withMenu = true;
  bool menus = false;
  std::wstring dialog;
  double closeOnPressSeconds = -1;
  bool resources = false;
  double answerSeconds = -1;
  bool thread = false;
  std::wstring versionOf;
  bool screen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--wait" && i + 1 < argc) waitSeconds = std::atof(argv[++i]);
    else if (a == "--no-menu") withMenu = false;
    else if (a == "--menus") menus = true;
    else if (a == "--dialog" && i + 1 < argc) dialog = probe::Widen(argv[++i]);
    else if (a == "--close-on-press" && i + 1 < argc) closeOnPressSeconds = std::atof(argv[++i]);
    else if (a == "--resources") resources = true;
    else if (a == "--answers" && i + 1 < argc) answerSeconds = std::atof(argv[++i]);
    else if (a == "--thread") thread = true;
    else if (a == "--version" && i + 1 < argc) versionOf = probe::Widen(argv[++i]);
    else if (a == "--screen") screen = true;
    else {
      std::fprintf(stderr,
                   "usage: vorlint-probe [--wait SECONDS] [--no-menu] [--dialog TITLE] [--menus] "
                   "[--close-on-press SECONDS] [--resources] [--answers SECONDS] [--thread] [--version FILE] "
                   "[--screen]\n");
      return 2;
    }
  }
  if (menus) {
    std::printf("menus %d\n", OpenMenus());
    return 0;
  }
  if (screen) {
    // The screen as Wine tells its programs: the rectangle around every monitor.
    std::printf("screen %d %d\n", GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    return 0;
  }
  if (!versionOf.empty()) {
    const bool ok = PrintVersionResource(versionOf);
    std::fflush(stdout);
    return ok ? 0 : 1;
  }
  HWND w = nullptr;
  const DWORD start = GetTickCount();
  // "#32770" is the class of dialog boxes, message boxes among them.
  const wchar_t* className = dialog.empty() ? L"VorlintMain" : L"#32770";
  const wchar_t* title = dialog.empty() ? nullptr : dialog.c_str();
  while ((w = FindWindowW(className, title)) == nullptr && GetTickCount() - start < waitSeconds * 1000) Sleep(100);
  if (w == nullptr) {
    std::printf("no window\n");
    return 1;
  }
  if (closeOnPressSeconds >= 0) {
    const bool ok = CloseOnPress(w, closeOnPressSeconds);
    std::fflush(stdout);
    return ok ? 0 : 1;
  }
  if (answerSeconds >= 0) {
    const bool ok = PrintAnswerTimes(w, answerSeconds);
    std::fflush(stdout);
    return ok ? 0 : 1;
  }
  if (thread) {
    const bool ok = PrintThreadState(w);
    std::fflush(stdout);
    return ok ? 0 : 1;
  }
  if (resources) {
    const bool ok = PrintResources(w);
    std::fflush(stdout);
    return ok ? 0 : 1;
  }
  if (!dialog.empty()) withMenu = false;
  if (withMenu) {
    if (!PrintMenuReport(w)) {
      std::printf("menu unreadable\n");
      return 1;
    }
  } else {
    probe::WriteWindowReport(stdout, w, false);
  }
  std::fflush(stdout);
  return 0;
}
