#include "lcms/made_profiles.h"

#include <lcms2.h>

namespace vorlint {

std::vector<uint8_t> MakeRgbProfile(const Primaries& p, double gamma) {
  const cmsCIExyY white{p.wx, p.wy, 1.0};
  const cmsCIExyYTRIPLE primaries{{p.rx, p.ry, 1.0}, {p.gx, p.gy, 1.0}, {p.bx, p.by, 1.0}};
  // The sRGB curve: type 4, Y = ((a X + b)^g for X >= d, c X below.
  const cmsFloat64Number srgbCurve[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
  cmsToneCurve* curve = gamma > 0 ? cmsBuildGamma(nullptr, gamma) : cmsBuildParametricToneCurve(nullptr, 4, srgbCurve);
  cmsToneCurve* curves[3] = {curve, curve, curve};
  cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
  cmsFreeToneCurve(curve);
  std::vector<uint8_t> bytes;
  cmsUInt32Number size = 0;
  if (profile != nullptr && cmsSaveProfileToMem(profile, nullptr, &size)) {
    bytes.resize(size);
    if (!cmsSaveProfileToMem(profile, bytes.data(), &size)) bytes.clear();
  }
  if (profile != nullptr) cmsCloseProfile(profile);
  return bytes;
}

std::optional<std::vector<uint8_t>> MadeProfile(std::string_view name) {
  if (name == "srgb") return MakeRgbProfile(kSrgbPrimaries, 0);
  if (name == "p3") return MakeRgbProfile({0.680, 0.320, 0.265, 0.690, 0.150, 0.060, kD65x, kD65y}, 0);
  if (name == "adobe-rgb") return MakeRgbProfile({0.64, 0.33, 0.21, 0.71, 0.15, 0.06, kD65x, kD65y}, 563.0 / 256.0);
  if (name == "office") return MakeRgbProfile({0.620, 0.340, 0.320, 0.570, 0.155, 0.075, 0.3100, 0.3280}, 2.2);
  if (name == "gamma24") return MakeRgbProfile(kSrgbPrimaries, 2.4);
  if (name == "washed-out") return MakeRgbProfile(kSrgbPrimaries, 1.5);
  if (name == "wide-gamut") return MakeRgbProfile(kWideGamutPrimaries, 563.0 / 256.0);
  // The corners themselves (a chromaticity y of 0) make no profile: just inside them.
  if (name == "color-spin") return MakeRgbProfile(kColorSpinPrimaries, 2.4);
  if (name == "gamma22") return MakeRgbProfile(kSrgbPrimaries, 2.2);
  return std::nullopt;
}

}  // namespace vorlint
