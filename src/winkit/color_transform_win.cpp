#include "winkit/color_transform_win.h"

#include <windows.h>

#include <icm.h>

#include "winkit/scoped_win.h"

namespace vorlint::win32 {

namespace {

// LCS_SIGNATURE ('PSOC') and LCS_sRGB ('sRGB') as the four-character codes they are: the
// header's multi-character constants do not compile cleanly.
constexpr DWORD kLogColorSpaceSignature = 0x50534F43;
constexpr LCSCSTYPE kSrgbColorSpace = 0x73524742;

using ScopedProfile = ScopedOwner<HPROFILE, &CloseColorProfile>;
using ScopedTransform = ScopedOwner<HTRANSFORM, &DeleteColorTransform>;

}  // namespace

std::vector<uint32_t> ConvertFromSrgb(std::span<const uint8_t> profile, std::span<const uint32_t> rgb) {
  if (profile.empty() || profile.size() > MAXDWORD || rgb.empty() || rgb.size() > MAXDWORD / sizeof(RGBTRIPLE)) return {};
  PROFILE memory{};
  memory.dwType = PROFILE_MEMBUFFER;
  memory.pProfileData = const_cast<uint8_t*>(profile.data());  // read only: PROFILE_READ
  memory.cbDataSize = static_cast<DWORD>(profile.size());
  const ScopedProfile target(OpenColorProfileW(&memory, PROFILE_READ, FILE_SHARE_READ, OPEN_EXISTING));
  if (target.get() == nullptr) return {};
  // The page's colour space is sRGB, which the system knows by name; LCS_GM_GRAPHICS is the
  // relative colorimetric intent.
  LOGCOLORSPACEW srgb{};
  srgb.lcsSignature = kLogColorSpaceSignature;
  srgb.lcsVersion = 0x400;
  srgb.lcsSize = sizeof(srgb);
  srgb.lcsCSType = kSrgbColorSpace;
  srgb.lcsIntent = LCS_GM_GRAPHICS;
  const ScopedTransform transform(CreateColorTransformW(&srgb, target.get(), nullptr, 0));
  if (transform.get() == nullptr) return {};
  // BM_RGBTRIPLETS are RGBTRIPLE structures: blue, green, red in memory. The colours are one row
  // of `count` triplets with nothing between them: its stride is given, as a stride of 0 would
  // have the system pad the row to whole 4-byte words, past the end of these buffers.
  std::vector<RGBTRIPLE> in(rgb.size()), out(rgb.size());
  for (size_t i = 0; i < rgb.size(); ++i)
    in[i] = RGBTRIPLE{static_cast<BYTE>(rgb[i]), static_cast<BYTE>(rgb[i] >> 8), static_cast<BYTE>(rgb[i] >> 16)};
  const auto count = static_cast<DWORD>(rgb.size());
  const auto stride = static_cast<DWORD>(rgb.size() * sizeof(RGBTRIPLE));
  if (!TranslateBitmapBits(transform.get(), in.data(), BM_RGBTRIPLETS, count, 1, stride, out.data(), BM_RGBTRIPLETS,
                           stride, nullptr, 0))
    return {};
  std::vector<uint32_t> shown(rgb.size());
  for (size_t i = 0; i < rgb.size(); ++i)
    shown[i] = (uint32_t{out[i].rgbtRed} << 16) | (uint32_t{out[i].rgbtGreen} << 8) | out[i].rgbtBlue;
  return shown;
}

}  // namespace vorlint::win32
