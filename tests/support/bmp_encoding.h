// BMP files built in tests, in every layout the reader accepts: 24 or 32 bits per pixel, rows
// bottom-up or top-down, 32-bit pixels optionally described by bit fields, headers of any length
// from 40 bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/image.h"

namespace vorlint::fixtures {

struct BmpLayout {
  int bits = 24;
  bool topDown = false;
  bool bitFields = false;  // 32 bits only: compression 3 with the standard masks after the header
  uint32_t headerSize = 40;  // 108 and 124 are the V4 and V5 headers, which hold the masks
};

inline void PutLe(std::string& bytes, size_t at, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline std::string EncodeBmp(const Image& image, BmpLayout layout) {
  // The masks follow the first 40 bytes of the header, inside a longer one.
  const uint32_t masksEnd = layout.bitFields ? 14 + 40 + 12 : 0;
  const uint32_t offset = std::max(14 + layout.headerSize, masksEnd);
  const uint32_t rowBytes = (static_cast<uint32_t>(image.width) * static_cast<uint32_t>(layout.bits / 8) + 3) / 4 * 4;
  std::string bytes(offset + rowBytes * static_cast<uint32_t>(image.height), '\0');
  bytes[0] = 'B', bytes[1] = 'M';
  PutLe(bytes, 2, static_cast<uint32_t>(bytes.size()), 4);
  PutLe(bytes, 10, offset, 4);
  PutLe(bytes, 14, layout.headerSize, 4);
  PutLe(bytes, 18, static_cast<uint32_t>(image.width), 4);
  PutLe(bytes, 22, static_cast<uint32_t>(layout.topDown ? -image.height : image.height), 4);
  PutLe(bytes, 26, 1, 2);
  PutLe(bytes, 28, static_cast<uint32_t>(layout.bits), 2);
  PutLe(bytes, 30, layout.bitFields ? 3 : 0, 4);
  if (layout.bitFields) {
    PutLe(bytes, 54, 0x00FF0000, 4);
    PutLe(bytes, 58, 0x0000FF00, 4);
    PutLe(bytes, 62, 0x000000FF, 4);
  }
  for (int32_t y = 0; y < image.height; ++y) {
    const int32_t fileRow = layout.topDown ? y : image.height - 1 - y;
    for (int32_t x = 0; x < image.width; ++x) {
      const size_t at = offset + static_cast<size_t>(fileRow) * rowBytes + static_cast<size_t>(x) * (layout.bits / 8);
      // A 32-bit file's fourth byte is opaque alpha, which the reader must ignore.
      const uint32_t pixel = image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.stride) + static_cast<size_t>(x)];
      PutLe(bytes, at, layout.bits == 32 ? pixel | 0xFF000000u : pixel, layout.bits / 8);
    }
  }
  return bytes;
}

}  // namespace vorlint::fixtures
