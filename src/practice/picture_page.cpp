#include "practice/picture_page.h"

#include <cstdint>

namespace vorlint::practice {

namespace {

constexpr Pixel kBeyondPicture = Rgb(255, 255, 255);

uint32_t Read(std::string_view bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

// Where a BMP keeps its pixels and how: the part of the headers the page needs.
struct Layout {
  int32_t width = 0;
  int64_t height = 0;
  bool bottomUp = true;
  int64_t bytesPerPixel = 0;
  int64_t rowBytes = 0;
  size_t pixels = 0;  // offset of the first stored row
};

std::variant<Layout, std::string> ReadLayout(std::string_view bmp) {
  constexpr size_t kFileHeader = 14, kInfoHeader = 40;
  if (bmp.size() < kFileHeader + kInfoHeader || bmp.substr(0, 2) != "BM") return std::string("not a BMP file");
  const uint32_t headerSize = Read(bmp, 14, 4);
  const uint32_t bits = Read(bmp, 28, 2), compression = Read(bmp, 30, 4);
  if (headerSize < kInfoHeader || kFileHeader + headerSize > bmp.size()) return std::string("a BMP header it cannot read");
  if (bits != 24 && bits != 32) return "a " + std::to_string(bits) + "-bit BMP: only 24 and 32 bits are shown";
  // 32-bit pixels in bit fields are taken only in the plain layout: blue, green, red, one spare byte.
  const bool plainFields = compression == 3 && bits == 32 && bmp.size() >= kFileHeader + kInfoHeader + 12 &&
                           Read(bmp, 54, 4) == 0xFF0000 && Read(bmp, 58, 4) == 0xFF00 && Read(bmp, 62, 4) == 0xFF;
  if (compression != 0 && !plainFields) return std::string("a compressed BMP or one of unusual colour masks");
  Layout layout;
  layout.width = static_cast<int32_t>(Read(bmp, 18, 4));
  const int32_t height = static_cast<int32_t>(Read(bmp, 22, 4));
  layout.bottomUp = height > 0;
  layout.height = height < 0 ? -int64_t{height} : height;
  layout.bytesPerPixel = bits / 8;
  layout.rowBytes = (int64_t{layout.width} * layout.bytesPerPixel + 3) / 4 * 4;
  layout.pixels = Read(bmp, 10, 4);
  if (layout.width <= 0 || layout.height == 0) return std::string("a BMP of no pixels");
  if (layout.pixels < kFileHeader + headerSize || layout.pixels > bmp.size() ||
      layout.height > static_cast<int64_t>(bmp.size() - layout.pixels) / layout.rowBytes)
    return std::string("a BMP that holds fewer pixels than its header says");
  return layout;
}

}  // namespace

std::variant<PageCanvas, std::string> PageFromPicture(std::string_view bmp, PagePoint origin) {
  const std::variant<Layout, std::string> read = ReadLayout(bmp);
  if (const std::string* problem = std::get_if<std::string>(&read)) return *problem;
  const Layout& layout = std::get<Layout>(read);
  PageCanvas page;
  for (int32_t y = 0; y < kPageHeight; ++y) {
    const int64_t row = int64_t{origin.y} + y;
    for (int32_t x = 0; x < kPageWidth; ++x) {
      const int64_t column = int64_t{origin.x} + x;
      if (row < 0 || row >= layout.height || column < 0 || column >= layout.width) {
        page.Set(x, y, kBeyondPicture);
        continue;
      }
      const int64_t stored = layout.bottomUp ? layout.height - 1 - row : row;
      const size_t at = layout.pixels + static_cast<size_t>(stored * layout.rowBytes + column * layout.bytesPerPixel);
      page.Set(x, y, Read(bmp, at, 3));  // blue, green, red: 0x00RRGGBB little-endian
    }
  }
  return page;
}

std::string PictureInputLine(bool press, PagePoint at) {
  return std::string(press ? "press " : "release ") + std::to_string(at.x) + "," + std::to_string(at.y);
}

}  // namespace vorlint::practice
