// Colour conversion with Little CMS, for everything that runs natively: the simulated desktop,
// the tools and the tests. Vorlint.exe uses Windows' own colour management instead.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ports/monitor_colors.h"

namespace vorlint {

// A transform from sRGB into one display profile, relative colorimetric, 8 bits a channel, as a
// browser converts its page: built once, applied to many colours.
class SrgbTransform {
 public:
  // Empty when Little CMS cannot open the profile or it is not an RGB profile.
  static std::optional<SrgbTransform> Make(std::span<const uint8_t> profile);

  // `count` pixels, each 3 bytes red, green, blue; `in` and `out` may be the same.
  void Apply(const uint8_t* in, uint8_t* out, size_t count) const;
  // Colours as the program keeps them (red + 256 green + 65536 blue).
  std::vector<Color> Apply(std::span<const Color> colors) const;

 private:
  struct Handle;
  explicit SrgbTransform(std::shared_ptr<Handle> handle) : handle_(std::move(handle)) {}
  std::shared_ptr<Handle> handle_;
};

class LcmsConverter final : public ColorConverter {
 public:
  std::vector<Color> FromSrgb(std::span<const uint8_t> profile, std::span<const Color> colors) override;

 private:
  // The last profile's transform: the program asks again with the same profile.
  std::vector<uint8_t> lastProfile_;
  std::optional<SrgbTransform> last_;
};

}  // namespace vorlint
