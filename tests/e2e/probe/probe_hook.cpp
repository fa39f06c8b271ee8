// Loaded into the Vorlint process by vorlint-probe through a message hook on the program's own
// thread: when that thread takes the probe's request from its queue, the hook writes the window
// report, menus included, to a file named after the process. The report is written between two
// messages, on the thread that owns the window and its menus, so nothing the program does can run
// beside it, and the probe needs no thread of its own in the program.
#include <windows.h>

#include <cstdio>
#include <string>

#include "probe_request.h"
#include "window_report.h"

namespace {

void WriteReport(HWND w) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring base = std::wstring(temp) + L"vorlint-probe-" + std::to_wstring(GetCurrentProcessId());
  const std::wstring partial = base + L".part";
  if (FILE* out = _wfopen(partial.c_str(), L"w")) {
    probe::WriteWindowReport(out, w, true);
    std::fclose(out);
    MoveFileExW(partial.c_str(), (base + L".txt").c_str(), MOVEFILE_REPLACE_EXISTING);
  }
}

}  // namespace

// WH_GETMESSAGE: called on the program's thread for each message it takes from its queue.
extern "C" __declspec(dllexport) LRESULT CALLBACK ProbeGetMessage(int code, WPARAM removed, LPARAM message) {
  const MSG* msg = reinterpret_cast<const MSG*>(message);
  if (code == HC_ACTION && removed == PM_REMOVE && msg->message == probe::ReportRequestMessage() &&
      msg->hwnd != nullptr)
    WriteReport(msg->hwnd);
  return CallNextHookEx(nullptr, code, removed, message);
}
