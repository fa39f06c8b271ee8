// Any bytes as a BMP file: a message, or an image whose pixels all come from the file after its
// headers, which reads back the same when written out again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_check.h"
#include "support/bmp_encoding.h"
#include "vision/bmp_reader.h"

namespace {

// Reads four bytes as a little-endian unsigned number: the bytes 36 00 00 00 give 54.
uint32_t Le32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vorlint;
  using fuzz::Require;
  const auto decoded = DecodeBmp(std::string_view(reinterpret_cast<const char*>(data), size));
  // A refused input comes back as a string; returning here skips every image check.
  if (const auto* problem = std::get_if<std::string>(&decoded)) {
    Require(!problem->empty(), "a refused file gets a message");
    return 0;
  }
  const OwnedImage& image = std::get<OwnedImage>(decoded);
  // Both sides are widened first, so the product is taken in 64 bits.
  const uint64_t pixels = static_cast<uint64_t>(image.width) * static_cast<uint64_t>(image.height);
  Require(image.width > 0 && image.height > 0 && image.pixels.size() == pixels, "an image has pixels, width x height");
  // In the BMP layout, offset 10 holds where the pixels start and offset 14 the size of the info
  // header after the 14-byte file header; a 40-byte info header puts headersEnd at 54.
  const uint64_t pixelOffset = Le32(data + 10), headersEnd = 14 + static_cast<uint64_t>(Le32(data + 14));
  Require(pixelOffset >= headersEnd, "the pixels start after the headers");
  // With pixels at offset 54, a 2 x 2 image needs a file of at least 66 bytes.
  Require(pixelOffset + 3 * pixels <= size, "the pixels, 3 bytes or more each, lie in the file");
  for (const uint32_t pixel : image.pixels) Require(pixel >> 24 == 0, "a pixel holds red, green and blue only");

  // Written back with default options and decoded again, the image must keep its width, height and
  // every pixel.
  const auto again = DecodeBmp(fixtures::EncodeBmp(image.View(), {}));
  const auto* reread = std::get_if<OwnedImage>(&again);
  Require(reread != nullptr && reread->width == image.width && reread->height == image.height &&
              reread->pixels == image.pixels,
          "the image written as a plain BMP reads back the same");
  return 0;
}
