/*
 * Checks BlurMask against hand-computed values and against a direct 5 x 5 evaluation of the same
 * formula. Reference takes the whole double sum per pixel, so it shares neither the row and column
 * split nor the vector code with the implementation. The remaining tests cover a flat mask and the
 * arguments that must leave the mask as it was.
 */
#include "btnforge/model/blur_mask.h"

#include <gtest/gtest.h>

using namespace btnforge;

namespace {

// Straight 5x5 form, for comparison.
std::vector<uint8_t> Reference(std::vector<uint8_t> in, int w, int h, int passes) {
  const int b[5] = {1, 4, 6, 4, 1};
  for (int p = 0; p < passes; ++p) {
    std::vector<uint8_t> out(in.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int s = 0;
        for (int j = -2; j <= 2; ++j)
          for (int i = -2; i <= 2; ++i) {
            int xx = x + i, yy = y + j;
            if (xx >= 0 && xx < w && yy >= 0 && yy < h) s += b[i + 2] * b[j + 2] * in[yy * w + xx];
          }
        out[y * w + x] = static_cast<uint8_t>(s / 256);
      }
    in = out;
  }
  return in;
}

}  // namespace

TEST(BlurMask, SinglePixelOnePass) {
  const int w = 9, h = 9;
  std::vector<uint8_t> m(w * h, 0);
  m[4 * w + 4] = 255;
  auto out = BlurMask(m, w, h, 1);
  auto at = [&](int dx, int dy) { return out[(4 + dy) * w + 4 + dx]; };
  // Each value is the floor of 255 * b(i) * b(j) / 256: 36 * 255 / 256 gives 35, 24 gives 23, and
  // the corner weight 1 gives 0.
  EXPECT_EQ(at(0, 0), 35);
  EXPECT_EQ(at(1, 0), 23);
  EXPECT_EQ(at(-1, 0), 23);
  EXPECT_EQ(at(0, 2), 5);
  EXPECT_EQ(at(1, 1), 15);
  EXPECT_EQ(at(2, 1), 3);
  EXPECT_EQ(at(2, 2), 0);
  EXPECT_EQ(at(3, 0), 0);
}

TEST(BlurMask, MatchesStraightFormIncludingEdgesAndSmallSizes) {
  // The widths fall on both sides of the vector steps of 16 and 32: 17 leaves one pixel over, 31
  // never reaches the 32-pixel step, and 101 leaves five.
  struct Case { int w, h, passes; } cases[] = {{1, 1, 1}, {2, 3, 2}, {5, 1, 3}, {17, 13, 1}, {31, 7, 21}, {40, 40, 5}, {101, 9, 3}};
  uint32_t seed = 7;
  for (auto c : cases) {
    std::vector<uint8_t> m(c.w * c.h);
    for (auto& v : m) {
      seed = seed * 1103515245u + 12345u;
      v = (seed >> 16) & 1 ? 255 : static_cast<uint8_t>(seed >> 24);
    }
    EXPECT_EQ(BlurMask(m, c.w, c.h, c.passes), Reference(m, c.w, c.h, c.passes)) << c.w << "x" << c.h;
  }
}

TEST(BlurMask, FullMaskLosesOnlyAtTheBorder) {
  std::vector<uint8_t> m(20 * 20, 255);
  auto out = BlurMask(m, 20, 20, 1);
  EXPECT_EQ(out[10 * 20 + 10], 255);
  // The corner keeps weights 6 + 4 + 1 = 11 per axis, so it becomes 121 * 255 / 256 = 120.
  EXPECT_LT(out[0], 255);
}

TEST(BlurMask, NoPassesOrMismatchedSizeLeavesMask) {
  std::vector<uint8_t> m = {1, 2, 3, 4};
  EXPECT_EQ(BlurMask(m, 2, 2, 0), m);
  EXPECT_EQ(BlurMask(m, 3, 2, 1), m);
  EXPECT_EQ(BlurMask(m, -2, -2, 1), m);
}
