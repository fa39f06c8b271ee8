// How a monitor shows colours, as the system reports it, and the colour library that turns the
// game's sRGB colours into what such a monitor shows. The core never converts a colour itself.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/image.h"

namespace vorlint {

// What Windows does to colours beyond the monitor's profile: HDR, or automatic colour management
// of an SDR monitor (Windows 11). Either way a capture no longer holds the page's colours as the
// profile alone would show them.
enum class AdvancedColor { Off, Hdr, AutoColor };

struct MonitorColors {
  // The ICC profile the system associates with the monitor, as its file holds it; empty when
  // there is none, and the monitor is taken to show sRGB as it is.
  std::vector<uint8_t> profile;
  AdvancedColor advanced = AdvancedColor::Off;
  // The system names a profile for the monitor, but its file could not be read (locked by another
  // program, cut short, too large): `profile` is empty, yet the monitor need not show sRGB. It is
  // asked for again at the next look.
  bool profileUnreadable = false;
  friend bool operator==(const MonitorColors&, const MonitorColors&) = default;
};

class ColorConverter {
 public:
  virtual ~ColorConverter() = default;
  // The sRGB `colors` as a monitor with the ICC `profile` shows them, converted the way a
  // browser converts a page: relative colorimetric, 8 bits a channel, one result per colour in
  // order. Empty when the library cannot use the profile (a broken file, or not a display's
  // RGB profile).
  virtual std::vector<Color> FromSrgb(std::span<const uint8_t> profile, std::span<const Color> colors) = 0;
};

}  // namespace vorlint
