// How a monitor shows colours, as Windows reports it, and the conversion into its profile with
// Windows' own colour management: the desktop adapter's colour half.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ports/monitor_colors.h"

namespace vorlint::win32 {

class MonitorColorReader {
 public:
  // The monitor that holds most of `area` (the nearest when none does): the ICC profile that
  // Windows associates with it (GetICMProfile on the monitor's DC, the file read whole) and
  // whether HDR or automatic colour management is on. Asked every step: the system is asked at
  // once for another monitor and again every few seconds for the same one (a change of profile or
  // of HDR is rare, and asking takes dozens of calls into the system); the file is read again only
  // when its name, size or time of writing changed, or at the next call when it could not be read
  // (MonitorColors::profileUnreadable). HDR and automatic colour management are asked about again
  // only while the game is out of sight (`gameInSight` false): either would take it out of sight,
  // and the question costs the most (under Wine it loads a library and walks the display devices
  // in the registry each time). Good until the next call.
  const MonitorColors& ColorsOf(const RECT& area, bool gameInSight);

 private:
  // Asks the system about `monitor` now: its profile, and HDR and automatic colour management
  // when `askAdvanced`.
  void Refresh(HMONITOR monitor, const MONITORINFOEXW& info, bool askAdvanced);

  HMONITOR monitor_ = nullptr;
  std::wstring path_;
  ULONGLONG fileSize_ = 0;
  FILETIME written_{};
  MonitorColors colors_;
  DWORD askedAt_ = 0;
};

class MscmsConverter final : public ColorConverter {
 public:
  std::vector<Color> FromSrgb(std::span<const uint8_t> profile, std::span<const Color> colors) override;
};

}  // namespace vorlint::win32
