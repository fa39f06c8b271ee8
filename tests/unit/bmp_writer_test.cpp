/*
 * Checks EncodeBmp's 24-bit output byte by byte: header fields read back little-endian, rows
 * padded to a multiple of four bytes and stored bottom row first in blue-green-red order, and an
 * empty vector for an image with no pixels.
 */
#include <gtest/gtest.h>

#include "extras/bmp_writer.h"

namespace vorlint {
namespace {

// Assembles a little-endian 32-bit field from four bytes; the top byte is cast first because a
// uint8_t promotes to int, where a value of 128 or more shifted by 24 would not fit.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

TEST(EncodeBmp, HeadersRowPaddingBottomUpRowsAndBlueGreenRedOrder) {
  // 3 x 2: rows of 9 bytes are padded to 12.
  const uint32_t pixels[] = {PixelFromColor(Rgb(1, 2, 3)),    PixelFromColor(Rgb(4, 5, 6)),
                             PixelFromColor(Rgb(7, 8, 9)),    PixelFromColor(Rgb(10, 11, 12)),
                             PixelFromColor(Rgb(13, 14, 15)), PixelFromColor(Rgb(16, 17, 18))};
  const std::vector<uint8_t> bmp = EncodeBmp(Image{3, 2, 3, pixels, Point{}});
  // 54 header bytes plus two rows of 3 × 3 = 9 pixel bytes, each rounded up to 12: 78 bytes.
  ASSERT_EQ(bmp.size(), 54u + 2 * 12);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(Read32(bmp, 2), bmp.size());
  EXPECT_EQ(Read32(bmp, 10), 54u);
  EXPECT_EQ(Read32(bmp, 18), 3u);
  EXPECT_EQ(Read32(bmp, 22), 2u) << "positive height: bottom-up";
  EXPECT_EQ(bmp[28], 24);
  // The bottom row (10, 11, 12) comes first, blue first.
  const std::vector<uint8_t> bottom(bmp.begin() + 54, bmp.begin() + 66);
  EXPECT_EQ(bottom, (std::vector<uint8_t>{12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0}));
  const std::vector<uint8_t> top(bmp.begin() + 66, bmp.end());
  EXPECT_EQ(top, (std::vector<uint8_t>{3, 2, 1, 6, 5, 4, 9, 8, 7, 0, 0, 0}));
}

TEST(EncodeBmp, AnEmptyImageGivesNoFile) {
  EXPECT_TRUE(EncodeBmp(Image{}).empty());
  const uint32_t pixel = 0;
  // A width of zero with five rows still gives nothing.
  EXPECT_TRUE(EncodeBmp(Image{0, 5, 0, &pixel, Point{}}).empty());
}

}  // namespace
}  // namespace vorlint
