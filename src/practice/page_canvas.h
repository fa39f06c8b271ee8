// The page as pixels: 848 x 600 of 0x00RRGGBB, row after row from the top, with the drawing
// operations the renderer needs. Everything drawn is clipped to the page.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "practice/page_layout.h"

namespace vorlint::practice {

class PageCanvas {
 public:
  PageCanvas() : pixels_(static_cast<size_t>(kPageWidth) * kPageHeight, 0) {}

  const std::vector<Pixel>& pixels() const { return pixels_; }
  // For drawing the whole page at once; its size stays kPageWidth x kPageHeight.
  std::vector<Pixel>& pixels() { return pixels_; }
  Pixel At(int32_t x, int32_t y) const { return pixels_[static_cast<size_t>(y) * kPageWidth + x]; }

  void Set(int32_t x, int32_t y, Pixel c) {
    if (x >= 0 && y >= 0 && x < kPageWidth && y < kPageHeight) pixels_[static_cast<size_t>(y) * kPageWidth + x] = c;
  }
  void Fill(PageRect r, Pixel c) {
    const int32_t left = std::max(r.left, 0), right = std::min(r.right, kPageWidth);
    if (left >= right) return;
    for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, kPageHeight); ++y)
      std::fill_n(Row(y) + left, right - left, c);
  }
  // Row y, 0 <= y < kPageHeight, to be written from x = 0 to kPageWidth - 1.
  Pixel* Row(int32_t y) { return pixels_.data() + static_cast<size_t>(y) * kPageWidth; }
  void Frame(PageRect r, int32_t width, Pixel c) {
    Fill({r.left, r.top, r.right, r.top + width}, c);
    Fill({r.left, r.bottom - width, r.right, r.bottom}, c);
    Fill({r.left, r.top, r.left + width, r.bottom}, c);
    Fill({r.right - width, r.top, r.right, r.bottom}, c);
  }
  // Text in the game's block letters, 5 x 7 cells at `scale` pixels each, 6 cells apart.
  // Lower case is drawn as upper case; a character without a letter is left blank.
  void Text(int32_t x, int32_t y, int32_t scale, Pixel c, std::string_view text);
  // The width Text takes for `text`.
  static int32_t TextWidth(std::string_view text, int32_t scale) {
    return text.empty() ? 0 : static_cast<int32_t>(text.size()) * 6 * scale - scale;
  }
  // Centred on x.
  void TextCentred(int32_t x, int32_t y, int32_t scale, Pixel c, std::string_view text) {
    Text(x - TextWidth(text, scale) / 2, y, scale, c, text);
  }

 private:
  std::vector<Pixel> pixels_;
};

}  // namespace vorlint::practice
