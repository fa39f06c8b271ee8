#include "lcms/lcms_converter.h"

#include <algorithm>
#include <limits>

#include <lcms2.h>

namespace vorlint {

struct SrgbTransform::Handle {
  cmsHTRANSFORM transform = nullptr;
  ~Handle() {
    if (transform != nullptr) cmsDeleteTransform(transform);
  }
};

std::optional<SrgbTransform> SrgbTransform::Make(std::span<const uint8_t> profile) {
  if (profile.empty() || profile.size() > std::numeric_limits<cmsUInt32Number>::max()) return std::nullopt;
  cmsHPROFILE target = cmsOpenProfileFromMem(profile.data(), static_cast<cmsUInt32Number>(profile.size()));
  if (target == nullptr) return std::nullopt;
  std::optional<SrgbTransform> made;
  if (cmsGetColorSpace(target) == cmsSigRgbData) {
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    auto handle = std::make_shared<Handle>();
    handle->transform =
        cmsCreateTransform(srgb, TYPE_RGB_8, target, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    cmsCloseProfile(srgb);
    if (handle->transform != nullptr) made = SrgbTransform(std::move(handle));
  }
  cmsCloseProfile(target);
  return made;
}

void SrgbTransform::Apply(const uint8_t* in, uint8_t* out, size_t count) const {
  // cmsDoTransform counts in 32 bits.
  constexpr size_t kChunk = size_t{1} << 24;
  for (size_t done = 0; done < count; done += kChunk) {
    const size_t n = std::min(kChunk, count - done);
    cmsDoTransform(handle_->transform, in + 3 * done, out + 3 * done, static_cast<cmsUInt32Number>(n));
  }
}

std::vector<Color> SrgbTransform::Apply(std::span<const Color> colors) const {
  std::vector<uint8_t> rgb(colors.size() * 3);
  for (size_t i = 0; i < colors.size(); ++i) {
    const auto c = static_cast<uint32_t>(colors[i]);
    rgb[3 * i] = static_cast<uint8_t>(c & 255);
    rgb[3 * i + 1] = static_cast<uint8_t>((c >> 8) & 255);
    rgb[3 * i + 2] = static_cast<uint8_t>((c >> 16) & 255);
  }
  Apply(rgb.data(), rgb.data(), colors.size());
  std::vector<Color> shown(colors.size());
  for (size_t i = 0; i < colors.size(); ++i) shown[i] = Rgb(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
  return shown;
}

std::vector<Color> LcmsConverter::FromSrgb(std::span<const uint8_t> profile, std::span<const Color> colors) {
  if (!std::equal(profile.begin(), profile.end(), lastProfile_.begin(), lastProfile_.end())) {
    lastProfile_.assign(profile.begin(), profile.end());
    last_ = SrgbTransform::Make(profile);
  }
  if (!last_) return {};
  return last_->Apply(colors);
}

}  // namespace vorlint
