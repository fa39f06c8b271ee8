/*
 * Keeps a copy of the page enlarged or reduced with bilinear smoothing. Taps precomputes, for each
 * scaled column and row, the two page pixels around it and the second one's weight in 256ths.
 * Render rebuilds those tables and clears its output when the scale changes, then compares the
 * page with the copy kept from its previous call to find each row's changed columns. It recomputes
 * only the scaled pixels whose source pixels fall in those spans, and finally keeps a copy of the
 * page.
 */
#include "practice/page_scaler.h"

#include <algorithm>
#include <cmath>

namespace vorlint::practice {

namespace {

// (a * (256 - w) + b * w) / 256 for each channel.
Pixel Blend(Pixel a, Pixel b, int32_t w) {
  // The + 128 rounds to the nearest value; weight 0 gives a exactly ((a × 256 + 128) >> 8 = a),
  // which is how 100 % copies the page unchanged.
  const auto mix = [w](int ca, int cb) { return (ca * (256 - w) + cb * w + 128) >> 8; };
  return Rgb(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)), mix(BlueOf(a), BlueOf(b)));
}

}  // namespace

std::vector<ScaledPage::Tap> ScaledPage::Taps(int32_t length, int32_t scaledLength, PageScale scale) {
  std::vector<Tap> taps(static_cast<size_t>(scaledLength));
  for (int32_t i = 0; i < scaledLength; ++i) {
    // The centre of scaled pixel i, in page pixels.
    const double at = (i + 0.5) * scale.denominator / scale.numerator - 0.5;
    const double low = std::floor(at);
    Tap& tap = taps[static_cast<size_t>(i)];
    tap.first = static_cast<int32_t>(low);
    tap.weight = static_cast<int32_t>(std::lround((at - low) * 256));
    // A fraction of 0.998 or more rounds to 256; moving to the next pixel at weight 0 keeps
    // weights within 0..255.
    if (tap.weight == 256) {
      tap.first += 1;
      tap.weight = 0;
    }
    tap.second = tap.first + 1;
    if (tap.first < 0) {  // left of the first pixel's centre: that pixel alone
      tap = Tap{0, 0, 0};
    } else if (tap.second > length - 1) {  // right of the last pixel's centre
      tap = Tap{length - 1, length - 1, 0};
    }
  }
  return taps;
}

void ScaledPage::Render(const PageCanvas& page, PageScale scale) {
  // Compares as fractions, so 150 % and 3 / 2 keep the tables; the starting 0 / 1 equals no scale
  // of at least 1 / 4, so the first call always builds them.
  if (!(scale == scale_)) {
    scale_ = scale;
    width_ = ScaledLength(kPageWidth, scale);
    height_ = ScaledLength(kPageHeight, scale);
    columns_ = Taps(kPageWidth, width_, scale);
    rows_ = Taps(kPageHeight, height_, scale);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    // With no earlier copy, every row counts as wholly changed.
    drawn_.clear();
  }
  // The columns that changed in each page row since the last draw: [low, high], empty when
  // low > high. Everything, the first time.
  struct Changed {
    int32_t low = 0;
    int32_t high = kPageWidth - 1;
    bool Empty() const { return low > high; }
  };
  std::vector<Changed> changed(static_cast<size_t>(kPageHeight));
  if (!drawn_.empty()) {
    for (int32_t y = 0; y < kPageHeight; ++y) {
      const Pixel* now = &page.pixels()[static_cast<size_t>(y) * kPageWidth];
      const Pixel* before = &drawn_[static_cast<size_t>(y) * kPageWidth];
      Changed& c = changed[static_cast<size_t>(y)];
      c.low = 0;
      while (c.low < kPageWidth && now[c.low] == before[c.low]) ++c.low;
      c.high = kPageWidth - 1;
      while (c.high >= c.low && now[c.high] == before[c.high]) --c.high;
    }
  }
  for (int32_t y = 0; y < height_; ++y) {
    const Tap& row = rows_[static_cast<size_t>(y)];
    // A scaled row blends two page rows, so it is redrawn over the union of their changed spans.
    const Changed& a = changed[static_cast<size_t>(row.first)];
    const Changed& b = changed[static_cast<size_t>(row.second)];
    if (a.Empty() && b.Empty()) continue;
    const int32_t low = a.Empty() ? b.low : b.Empty() ? a.low : std::min(a.low, b.low);
    const int32_t high = a.Empty() ? b.high : b.Empty() ? a.high : std::max(a.high, b.high);
    Pixel* out = &pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_)];
    for (const Tap& column : columns_) {
      // Only columns whose two source pixels reach into [low, high] are recomputed; the rest keep
      // their earlier values.
      if (column.second >= low && column.first <= high) {
        const Pixel top = Blend(page.At(column.first, row.first), page.At(column.second, row.first), column.weight);
        const Pixel bottom = Blend(page.At(column.first, row.second), page.At(column.second, row.second), column.weight);
        *out = Blend(top, bottom, row.weight);
      }
      ++out;
    }
  }
  drawn_ = page.pixels();
}

}  // namespace vorlint::practice
