#include "vision/bmp_reader.h"

#include <algorithm>

namespace vorlint {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER; the V4 and V5 headers extend it
constexpr uint32_t kPlainRgb = 0;         // BI_RGB
constexpr uint32_t kBitFields = 3;        // BI_BITFIELDS
constexpr size_t kMasksSize = 12;         // red, green and blue masks of 4 bytes each
// The only channel masks accepted with bit fields: the same layout as plain 32-bit pixels.
constexpr uint32_t kRedMask = 0x00FF0000, kGreenMask = 0x0000FF00, kBlueMask = 0x000000FF;

uint32_t Le32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  return value;
}
uint16_t Le16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

}  // namespace

std::variant<OwnedImage, std::string> DecodeBmp(std::string_view bytes) {
  if (bytes.size() < 2 || bytes.substr(0, 2) != "BM") return std::string("not a BMP file (it does not start with \"BM\")");
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize) return std::string("the file is too short for a BMP header");
  const uint32_t pixelOffset = Le32(bytes, 10);
  const uint32_t headerSize = Le32(bytes, kFileHeaderSize);
  if (headerSize < kInfoHeaderSize) {
    return "a BMP header of " + std::to_string(headerSize) + " bytes is not supported (only Windows headers of 40 or more)";
  }
  if (kFileHeaderSize + headerSize > bytes.size()) return std::string("the file ends inside its BMP header");
  const int32_t width = static_cast<int32_t>(Le32(bytes, 18));
  const int32_t signedHeight = static_cast<int32_t>(Le32(bytes, 22));
  const uint16_t bitCount = Le16(bytes, 28);
  const uint32_t compression = Le32(bytes, 30);
  if (Le16(bytes, 26) != 1) return std::string("the BMP header gives a plane count other than 1");
  if (bitCount != 24 && bitCount != 32) {
    return "a " + std::to_string(bitCount) + "-bit BMP; only 24- and 32-bit images can be read";
  }
  // Where the headers end: the pixels may not start before, or they would be read from them.
  size_t headersEnd = kFileHeaderSize + headerSize;
  if (compression == kBitFields && bitCount == 32) {
    // The masks follow a 40-byte header and lie inside the longer ones at the same place.
    const size_t masks = kFileHeaderSize + kInfoHeaderSize;
    headersEnd = std::max(headersEnd, masks + kMasksSize);
    if (masks + kMasksSize > bytes.size()) return std::string("the file ends before its colour masks");
    if (Le32(bytes, masks) != kRedMask || Le32(bytes, masks + 4) != kGreenMask || Le32(bytes, masks + 8) != kBlueMask) {
      return std::string("a 32-bit BMP with unusual colour masks; only 8 bits each of red, green, blue are read");
    }
  } else if (compression != kPlainRgb) {
    return "a compressed BMP (compression " + std::to_string(compression) + "); only uncompressed images can be read";
  }
  const int64_t height = signedHeight < 0 ? -static_cast<int64_t>(signedHeight) : signedHeight;
  if (width <= 0 || height == 0) {
    return "the BMP header gives an image of " + std::to_string(width) + " x " + std::to_string(signedHeight) + " pixels";
  }
  if (pixelOffset < headersEnd) {
    return "the pixels would overlap the BMP headers (they start at byte " + std::to_string(pixelOffset) +
           ", the headers end at byte " + std::to_string(headersEnd) + ")";
  }
  const int64_t bytesPerPixel = bitCount / 8;
  const int64_t rowBytes = (static_cast<int64_t>(width) * bytesPerPixel + 3) / 4 * 4;
  // The pixels must lie in the file, which also bounds what is allocated below.
  if (pixelOffset > bytes.size() ||
      height > static_cast<int64_t>(bytes.size() - pixelOffset) / rowBytes) {
    return "the file holds fewer pixels than its header announces (" + std::to_string(width) + " x " +
           std::to_string(height) + ")";
  }
  OwnedImage image;
  image.width = width;
  image.height = static_cast<int32_t>(height);
  image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  const bool bottomUp = signedHeight > 0;
  for (int64_t y = 0; y < height; ++y) {
    const int64_t fileRow = bottomUp ? height - 1 - y : y;
    const size_t rowStart = pixelOffset + static_cast<size_t>(fileRow * rowBytes);
    uint32_t* out = &image.pixels[static_cast<size_t>(y) * static_cast<size_t>(width)];
    for (int64_t x = 0; x < width; ++x) {
      const size_t at = rowStart + static_cast<size_t>(x * bytesPerPixel);
      // Stored blue, green, red (and a byte we ignore): little-endian 0x00RRGGBB, as `Image` holds it.
      out[x] = static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16;
    }
  }
  return image;
}

}  // namespace vorlint
