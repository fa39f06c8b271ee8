/*
 * Converts between UTF-8 and UTF-16 with the system conversion functions; empty input gives an
 * empty string without calling them.
 */
#include "winkit/text_win.h"

#include <windows.h>

namespace vorlint::win32 {

std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  // The first call has no buffer and returns the UTF-16 length needed; the second fills a string
  // of exactly that size.
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

std::string Narrow(std::wstring_view wide) {
  if (wide.empty()) return {};
  // The same two calls: the UTF-8 byte count first, then the bytes into a string of that size.
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n, nullptr, nullptr);
  return utf8;
}

}  // namespace vorlint::win32
