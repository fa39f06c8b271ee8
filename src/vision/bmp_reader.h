// Reading Windows bitmap files into an image the vision code can sample: screenshots taken by
// the user or by the Picture command, for diagnosis.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/image.h"

namespace vorlint {

// An image that owns its pixels, in the layout of `Image`.
struct OwnedImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;  // width * height, top row first

  Image View() const { return Image{width, height, width, pixels.data(), Point{}}; }
};

// Decodes an uncompressed 24- or 32-bit BMP (rows bottom-up or top-down; a 32-bit file may
// also give its channels as the standard bit fields). Anything else, and any file whose headers
// or sizes do not hold together, gives a message saying what is wrong.
std::variant<OwnedImage, std::string> DecodeBmp(std::string_view bytes);

}  // namespace vorlint
