// The message by which vorlint-probe asks its helper, inside the program, for the window report.
#pragma once

#include <windows.h>

namespace probe {

inline UINT ReportRequestMessage() { return RegisterWindowMessageW(L"VorlintProbe.ReportRequest"); }

}  // namespace probe
