// UTF-8 to UTF-16 and back, for the wide Win32 calls.
#pragma once

#include <string>
#include <string_view>

namespace vorlint::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

}  // namespace vorlint::win32
