// Display profiles made in code with Little CMS, of the kinds players' monitors carry: no file of
// unknown origin in the tests or the simulator.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vorlint {

// The profiles by name:
//   srgb       sRGB itself
//   p3         a wide-gamut laptop panel: Display P3 primaries, the sRGB curve
//   adobe-rgb  a photo monitor: Adobe RGB (1998) primaries, a 2.2 power curve
//   office     a narrow office panel: small gamut, a 2.2 power curve, a cool white
//   gamma24    sRGB primaries with a 2.4 power curve
//   washed-out sRGB content as a capture of an HDR monitor holds it: sRGB primaries, a flat
//              1.5 power curve that lifts every dark and middle tone
//   wide-gamut a photo monitor wider still: "Wide Gamut RGB" primaries and white (D50), a 2.2
//              power curve; it brings two kinds of tile within 14 levels of each other
//   color-spin a profile that turns the hues, as browsers' test profiles do: red shows near the
//              green corner, green near the blue one, blue near the red one, a 2.4 power curve;
//              it brings two kinds within 10 levels
//   gamma22    sRGB primaries with a plain 2.2 power curve: every reference within 8 levels of
//              itself but the red dog's
// Empty for any other name.
std::optional<std::vector<uint8_t>> MadeProfile(std::string_view name);

// The names above, for messages.
inline constexpr std::string_view kMadeProfileNames =
    "srgb, p3, adobe-rgb, office, gamma24, washed-out, wide-gamut, color-spin, gamma22";

// An RGB display profile with these primaries and white (CIE xy) and one power curve for all
// three channels (`gamma` 0: the sRGB curve).
struct Primaries {
  double rx, ry, gx, gy, bx, by, wx, wy;
};
// sRGB's primaries and white point (D65), those of Wide Gamut RGB (D50), and primaries turned
// round (red where green was, and so on), just inside the corners of the chromaticity diagram.
inline constexpr double kD65x = 0.3127, kD65y = 0.3290;
inline constexpr Primaries kSrgbPrimaries{0.64, 0.33, 0.30, 0.60, 0.15, 0.06, kD65x, kD65y};
inline constexpr Primaries kWideGamutPrimaries{0.7347, 0.2653, 0.1152, 0.8264, 0.1566, 0.0177, 0.3457, 0.3585};
inline constexpr Primaries kColorSpinPrimaries{0.01, 0.98, 0.01, 0.01, 0.98, 0.01, kD65x, kD65y};

std::vector<uint8_t> MakeRgbProfile(const Primaries& primaries, double gamma);

}  // namespace vorlint
