#include "color_profile_win.h"

#include <icm.h>

#include <cwchar>

#include "winkit/color_transform_win.h"

namespace vorlint::win32 {

namespace {

// A real display profile is some kilobytes, a large LUT profile a few megabytes.
constexpr ULONGLONG kMaxProfileBytes = 16 * 1024 * 1024;
constexpr DWORD kRefreshMs = 5000;

// The file name Windows gives the monitor's profile, as a full path; empty when it has none.
std::wstring ProfilePathOf(const MONITORINFOEXW& info) {
  HDC dc = CreateDCW(info.szDevice, nullptr, nullptr, nullptr);
  if (dc == nullptr) return {};
  DWORD size = MAX_PATH;
  std::wstring path(size, L'\0');
  BOOL found = GetICMProfileW(dc, &size, path.data());
  if (!found && size > path.size() && size < 32768) {
    path.assign(size, L'\0');
    found = GetICMProfileW(dc, &size, path.data());
  }
  DeleteDC(dc);
  if (!found) return {};
  path.resize(wcsnlen(path.c_str(), path.size()));
  if (path.find(L'\\') == std::wstring::npos) {
    // A bare file name lies in the system's colour folder.
    wchar_t folder[MAX_PATH];
    DWORD folderSize = sizeof(folder);
    if (!GetColorDirectoryW(nullptr, folder, &folderSize)) return {};
    path = std::wstring(folder) + L"\\" + path;
  }
  return path;
}

std::vector<uint8_t> ReadProfile(const std::wstring& path, ULONGLONG size) {
  if (size == 0 || size > kMaxProfileBytes) return {};
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  DWORD read = 0;
  const BOOL ok = ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  if (!ok || read != bytes.size()) return {};
  return bytes;
}

// HDR or automatic colour management on the display whose GDI name is `device`.
AdvancedColor AdvancedColorOf(const wchar_t* device) {
  UINT32 pathCount = 0, modeCount = 0;
  if (GetDisplayConfigBufferSizes(QDC_ONLY_ACTIVE_PATHS, &pathCount, &modeCount) != ERROR_SUCCESS) return AdvancedColor::Off;
  std::vector<DISPLAYCONFIG_PATH_INFO> paths(pathCount);
  std::vector<DISPLAYCONFIG_MODE_INFO> modes(modeCount);
  if (QueryDisplayConfig(QDC_ONLY_ACTIVE_PATHS, &pathCount, paths.data(), &modeCount, modes.data(), nullptr) !=
      ERROR_SUCCESS)
    return AdvancedColor::Off;
  for (UINT32 i = 0; i < pathCount; ++i) {
    DISPLAYCONFIG_SOURCE_DEVICE_NAME source{};
    source.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME;
    source.header.size = sizeof(source);
    source.header.adapterId = paths[i].sourceInfo.adapterId;
    source.header.id = paths[i].sourceInfo.id;
    if (DisplayConfigGetDeviceInfo(&source.header) != ERROR_SUCCESS || wcscmp(source.viewGdiDeviceName, device) != 0)
      continue;
    DISPLAYCONFIG_GET_ADVANCED_COLOR_INFO color{};
    color.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_ADVANCED_COLOR_INFO;
    color.header.size = sizeof(color);
    color.header.adapterId = paths[i].targetInfo.adapterId;
    color.header.id = paths[i].targetInfo.id;
    // Older systems do not know the request: no advanced colour there.
    if (DisplayConfigGetDeviceInfo(&color.header) != ERROR_SUCCESS || !color.advancedColorEnabled) return AdvancedColor::Off;
    // Advanced colour enforced on an SDR display is automatic colour management; otherwise HDR.
    return color.wideColorEnforced ? AdvancedColor::AutoColor : AdvancedColor::Hdr;
  }
  return AdvancedColor::Off;
}

}  // namespace

const MonitorColors& MonitorColorReader::ColorsOf(const RECT& area, bool gameInSight) {
  static const MonitorColors kUnknown;
  HMONITOR monitor = MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST);
  const DWORD now = GetTickCount();
  const bool due = monitor != monitor_ || now - askedAt_ >= kRefreshMs;
  // A profile that could not be read is asked for at every look until it reads; HDR and automatic
  // colour management no more often than when the monitor is due.
  if (due || colors_.profileUnreadable) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof(info);
    if (monitor == nullptr || !GetMonitorInfoW(monitor, &info)) return kUnknown;
    Refresh(monitor, info, monitor != monitor_ || (due && !gameInSight));
    if (due) askedAt_ = now;
  }
  return colors_;
}

void MonitorColorReader::Refresh(HMONITOR monitor, const MONITORINFOEXW& info, bool askAdvanced) {
  if (askAdvanced) colors_.advanced = AdvancedColorOf(info.szDevice);
  const std::wstring path = ProfilePathOf(info);
  WIN32_FILE_ATTRIBUTE_DATA file{};
  if (path.empty() || !GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &file)) {
    monitor_ = monitor;
    path_.clear();
    colors_.profile.clear();
    // No profile, or one whose file is gone (which the browser cannot use either): sRGB.
    colors_.profileUnreadable = false;
    return;
  }
  const ULONGLONG size = (ULONGLONG{file.nFileSizeHigh} << 32) | file.nFileSizeLow;
  if (monitor != monitor_ || path != path_ || size != fileSize_ ||
      CompareFileTime(&file.ftLastWriteTime, &written_) != 0 || colors_.profileUnreadable) {
    monitor_ = monitor;
    path_ = path;
    fileSize_ = size;
    written_ = file.ftLastWriteTime;
    colors_.profile = ReadProfile(path, size);
    // A file locked by another program, or being written, may read at the next look.
    colors_.profileUnreadable = colors_.profile.empty();
  }
}

std::vector<Color> MscmsConverter::FromSrgb(std::span<const uint8_t> profile, std::span<const Color> colors) {
  std::vector<uint32_t> rgb(colors.size());
  for (size_t i = 0; i < colors.size(); ++i) rgb[i] = PixelFromColor(colors[i]);
  const std::vector<uint32_t> shown = ConvertFromSrgb(profile, rgb);
  if (shown.size() != colors.size()) return {};
  std::vector<Color> out(shown.size());
  for (size_t i = 0; i < shown.size(); ++i)
    out[i] = Rgb(static_cast<int>((shown[i] >> 16) & 255), static_cast<int>((shown[i] >> 8) & 255),
                 static_cast<int>(shown[i] & 255));
  return out;
}

}  // namespace vorlint::win32
