#include "barsmith/app/controls/grad_hdr_paint.h"

#include <gtest/gtest.h>

namespace barsmith {
namespace {

TEST(GradHdrPaint, PixelsLieInTheGradientAndSmallHeadersPaintNothing) {
  wg::ControlPalette pal;
  pal.btnFace = 0xF0F0F0;
  wg::Random15 random;
  wg::PixelCanvas small(200, 9, 0x123456);
  EXPECT_FALSE(PaintGradHdr(small, pal, random));
  EXPECT_EQ(small.At(0, 0), 0x123456u);

  wg::PixelCanvas c(200, 20);
  ASSERT_TRUE(PaintGradHdr(c, pal, random));
  for (int y = 2; y < 18; ++y) {
    for (int x = 0; x < 200; ++x) {
      for (int shift : {0, 8, 16}) {
        const int v = static_cast<int>((c.At(x, y) >> shift) & 0xFF);
        ASSERT_GE(v, 240);
        ASSERT_LE(v, 255);
        if (x == 0) {
          ASSERT_GE(v, 250);
        }
      }
    }
  }
  // The etched lines along the top and the bottom.
  EXPECT_EQ(c.At(10, 0), pal.btnShadow);
  EXPECT_EQ(c.At(10, 19), pal.btnHighlight);
}

TEST(GradHdrPaint, NoiseComesFromTheClassicGenerator) {
  wg::ControlPalette pal;
  pal.btnFace = 0xFFFFFF;  // a white face: the noise is all that moves a pixel below 255
  wg::Random15 random, expected;
  wg::PixelCanvas c(10, 10);
  PaintGradHdr(c, pal, random);
  // Row 2, column 0 is the 21st draw: 250 plus its noise; row 2, column 9 leans towards white.
  expected.Skip(20);
  EXPECT_EQ(static_cast<int>(c.At(0, 2) & 0xFF), 250 + expected.Next() * 5 / wg::Random15::kMax);
  wg::Random15 after;
  after.Skip(100);
  EXPECT_EQ(random.State(), after.State());
}

}  // namespace
}  // namespace barsmith
