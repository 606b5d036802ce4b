#include "barsmith/movie/text_bitmap.h"

#include <gtest/gtest.h>

#include <vector>

using namespace barsmith;

namespace {

TEST(TextBitmap, CanvasSidesAndCoverageAverage) {
  EXPECT_EQ(TextCanvasSide(37) / 4, 10);
  EXPECT_EQ(TextCanvasSide(18) / 4, 5);
  EXPECT_EQ(TextCanvasSide(0), 4);

  // 8 x 4 coverage: the left block fully covered, the right block half of its pixels.
  std::vector<uint8_t> cov(8 * 4, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) cov[y * 8 + x] = x < 4 ? 255 : (y < 2 ? 255 : 0);
  TextBitmap white = TextBitmapFromCoverage(cov.data(), 8, 4, wg::HslColor(0, 0, 240));
  ASSERT_EQ(white.width, 2);
  ASSERT_EQ(white.height, 1);
  EXPECT_EQ(white.pixels, (std::vector<uint8_t>{255, 255, 255, 255, 127, 127, 127, 127}));
  // A colour is premultiplied: Foreground #1 of the defaults is 0, 122, 245 at full alpha.
  TextBitmap blue = TextBitmapFromCoverage(cov.data(), 8, 4, wg::HslColor(140, 240, 115));
  EXPECT_EQ(blue.pixels, (std::vector<uint8_t>{255, 0, 122, 245, 127, 0, 60, 122}));
  std::vector<uint8_t> none(8 * 4, 0);
  EXPECT_EQ(TextBitmapFromCoverage(none.data(), 8, 4, wg::HslColor(0, 0, 240)).pixels,
            std::vector<uint8_t>(8, 0));
}

TEST(TextBitmap, RealFontDrawsTheCaption) {
  TextBitmap b = RenderTextBitmap("Your Text", "Arial", 8, 2, wg::HslColor(0, 0, 0));
  // Arial resolves to a metric twin; 8 pt bold at 96 dpi is about 11 px high, 55 px wide.
  EXPECT_GE(b.height, 10);
  EXPECT_LE(b.height, 16);
  EXPECT_GE(b.width, 40);
  EXPECT_LE(b.width, 80);
  int full = 0, empty = 0;
  for (size_t i = 0; i < b.pixels.size(); i += 4) {
    full += b.pixels[i] == 255;
    empty += b.pixels[i] == 0;
    EXPECT_EQ(b.pixels[i + 1], 0);  // black stays black
  }
  EXPECT_GT(full, 10);
  EXPECT_GT(empty, b.width * b.height / 3);

  TextBitmap wide = RenderTextBitmap(std::string(256, 'W'), "Arial", 32, 0, wg::HslColor(0, 0, 240));
  EXPECT_LE(wide.width, kMaxTextBitmapWidth);
  // Not UTF-8: read as Windows-1252 and still drawn.
  TextBitmap cp = RenderTextBitmap("Caf\xe9", "DejaVu Sans", 10, 0, wg::HslColor(0, 0, 240));
  EXPECT_GT(cp.width, 5);
}

}  // namespace
