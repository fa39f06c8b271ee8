#include "extras/bmp_writer.h"

#include <cstddef>

namespace vorlint {

namespace {
constexpr int64_t kFileHeaderSize = 14;
constexpr int64_t kInfoHeaderSize = 40;

void Put16(std::vector<uint8_t>& out, std::size_t at, uint32_t v) {
  out[at] = static_cast<uint8_t>(v);
  out[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(std::vector<uint8_t>& out, std::size_t at, uint32_t v) {
  Put16(out, at, v & 0xFFFF);
  Put16(out, at + 2, v >> 16);
}
}  // namespace

std::vector<uint8_t> EncodeBmp(const Image& image) {
  if (image.width <= 0 || image.height <= 0 || image.pixels == nullptr) return {};
  // Each row is padded to a multiple of four bytes.
  const int64_t rowBytes = (static_cast<int64_t>(image.width) * 3 + 3) / 4 * 4;
  const int64_t pixelBytes = rowBytes * image.height;
  const int64_t fileBytes = kFileHeaderSize + kInfoHeaderSize + pixelBytes;
  if (fileBytes > INT32_MAX) return {};

  std::vector<uint8_t> out(static_cast<std::size_t>(fileBytes), 0);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, static_cast<uint32_t>(fileBytes));
  Put32(out, 10, static_cast<uint32_t>(kFileHeaderSize + kInfoHeaderSize));  // where the pixels start
  Put32(out, 14, static_cast<uint32_t>(kInfoHeaderSize));
  Put32(out, 18, static_cast<uint32_t>(image.width));
  Put32(out, 22, static_cast<uint32_t>(image.height));  // positive: bottom-up
  Put16(out, 26, 1);                                    // planes
  Put16(out, 28, 24);                                   // bits per pixel
  Put32(out, 34, static_cast<uint32_t>(pixelBytes));
  Put32(out, 38, 2835);  // 72 dots per inch, in dots per metre
  Put32(out, 42, 2835);

  for (int32_t y = 0; y < image.height; ++y) {
    std::size_t at = static_cast<std::size_t>(kFileHeaderSize + kInfoHeaderSize + rowBytes * (image.height - 1 - y));
    for (int32_t x = 0; x < image.width; ++x) {
      const Color c = image.PixelAt(x, y);
      out[at++] = static_cast<uint8_t>(c >> 16);  // blue
      out[at++] = static_cast<uint8_t>(c >> 8);   // green
      out[at++] = static_cast<uint8_t>(c);        // red
    }
  }
  return out;
}

}  // namespace vorlint
