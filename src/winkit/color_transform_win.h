// Colours from sRGB into a display's ICC profile with Windows' own colour management (mscms.dll),
// as a browser converts its page: relative colorimetric, 8 bits a channel.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vorlint::win32 {

// `rgb` holds colours 0x00RRGGBB; the result holds them as a monitor with `profile` (the bytes of
// an ICC file) shows them, in order. Empty when the system cannot use the profile.
std::vector<uint32_t> ConvertFromSrgb(std::span<const uint8_t> profile, std::span<const uint32_t> rgb);

}  // namespace vorlint::win32
