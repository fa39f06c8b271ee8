// Windows bitmap files: a captured image as a 24-bit BMP, rows bottom-up, as every viewer reads.
#pragma once

#include <cstdint>
#include <vector>

#include "base/image.h"

namespace vorlint {

// The whole file: headers and pixels. Empty when the image is empty or too large for the
// format's 32-bit sizes.
std::vector<uint8_t> EncodeBmp(const Image& image);

}  // namespace vorlint
