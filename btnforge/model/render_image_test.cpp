/*
 * Runs the picture steps on small hand-made fields and buffers, where the expected pixels can be
 * worked out directly. Setup precedes each step, and the tests then fill the buffers or shade a
 * height field. The shading tests cover distance to the light, background, highlight and dither,
 * while the reduction is compared with plain integer sums.
 */
#include "btnforge/model/render_image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "btnforge/model/height_field.h"
#include "common/random15.h"
#include "btnforge/model/shape_spans.h"
#include "btnforge/model/test_blocks.h"

using namespace btnforge;
using btnforge::testing::PlainBlock;

TEST(RenderImage, DownsampleWeighsColourByCoverage) {
  RenderImage img;
  ButtonParams p = PlainBlock(1, 8, 4);
  // A new image starts with zeroed buffers, so the samples not set below have no weight. The 8 x 4
  // size reduces to two blocks side by side.
  ASSERT_TRUE(img.Setup(p, false, false));
  // Block 0: one sample of 255; block 1: two samples of different colours and coverages.
  img.coverage[1 * 8 + 2] = 255;
  img.colour[1 * 8 + 2] = 0x123456;
  img.coverage[0 * 8 + 4] = 255;
  img.colour[0 * 8 + 4] = 0xFF0000;
  img.coverage[3 * 8 + 7] = 85;
  img.colour[3 * 8 + 7] = 0x0000FF;
  img.colour[0] = 0xFFFFFF;  // colour without coverage does not count
  ASSERT_TRUE(img.Downsample());
  ASSERT_EQ(img.w, 2);
  ASSERT_EQ(img.h, 1);
  // One full sample out of sixteen: 255 / 16 truncated.
  EXPECT_EQ(img.coverage[0], 15);
  // A single weighted sample is divided by its own weight, so its colour comes back unchanged.
  EXPECT_EQ(img.colour[0], 0x123456u);
  EXPECT_EQ(img.coverage[1], 340 >> 4);
  // The weights sum to 340, giving 65025 / 340 = 191 for red and 21675 / 340 = 63 for blue.
  EXPECT_EQ(img.colour[1], wg::PackRgbBytes(255 * 255 / 340, 0, 255 * 85 / 340));
}

TEST(RenderImage, FlatFieldUnderOneLightFollowsTheDistanceToTheLight) {
  // A constant field: N = (0, 0, 1) everywhere, so each channel is 255 * d truncated.
  ButtonParams p = PlainBlock(1, 401, 3);
  // Without the highlight only the distance term is left.
  p.highlight = 0;
  HeightField hf;
  ASSERT_TRUE(hf.Assign(401, 3, std::vector<float>(401 * 3, 1.0f)));
  RenderImage img;
  ASSERT_TRUE(img.Setup(p, false, false));
  ASSERT_TRUE(img.Shade(p, hf, 0.25f, false));
  EXPECT_EQ(img.colour[1 * 401 + 200], 0xFFFFFFu);  // under the light
  for (int x : {0, 100, 400}) {
    const double dx = x - 200.5, dy = 1 - 1.5, dz = 9999.0;
    // At x = 0 the ratio is about 0.9998, so 255 times it truncates to 254.
    const int expected = static_cast<int>(255.0 * dz / std::sqrt(dx * dx + dy * dy + dz * dz));
    EXPECT_NEAR(static_cast<int>(img.colour[401 + x] & 0xFF), expected, 1) << x;
    // Multiplying one byte by 0x010101 repeats it in all three channels, so this checks that the
    // pixel is grey.
    EXPECT_EQ(img.colour[401 + x], (img.colour[401 + x] & 0xFF) * 0x010101u);
  }
  EXPECT_EQ(img.colour[401] & 0xFF, 254u);
}

TEST(RenderImage, ZeroHeightIsBackgroundAndStrongHighlightSaturates) {
  ButtonParams p = PlainBlock(1, 5, 5);
  p.light1Color = wg::HslColor(0, 240, 60);  // dark red
  p.highlight = 100;
  p.shininess = 0;
  std::vector<float> field(25, 1.0f);
  field[0] = 0;
  HeightField hf;
  ASSERT_TRUE(hf.Assign(5, 5, field));
  RenderImage img;
  ASSERT_TRUE(img.Setup(p, false, false));
  ASSERT_TRUE(img.Shade(p, hf, 0.25f, false));
  EXPECT_EQ(img.colour[0], 0xFFFFFFu);        // the background
  // The light is dark red, so a white centre can come only from the highlight being added and the
  // channels stopping at 255.
  EXPECT_EQ(img.colour[2 * 5 + 2], 0xFFFFFFu);  // saturated by the highlight, whatever the light
}

TEST(RenderImage, LowColourDitherOnlyBrightensAndDrawsThreePerInsidePixel) {
  ButtonParams p = PlainBlock(1, 20, 20);
  p.light1Color = wg::HslColor(0, 0, 100);
  std::vector<float> field(400, 1.0f);
  for (int i = 0; i < 20; ++i) field[i] = 0;  // one row outside
  HeightField hf;
  ASSERT_TRUE(hf.Assign(20, 20, field));
  RenderImage plain, dithered;
  ASSERT_TRUE(plain.Setup(p, false, false));
  ASSERT_TRUE(dithered.Setup(p, false, false));
  ASSERT_TRUE(plain.Shade(p, hf, 0.25f, false));
  // The dithered render must start from the state of a newly made Random15, because it is compared
  // with one below.
  wg::ProcessRandom().Reset();
  ASSERT_TRUE(dithered.Shade(p, hf, 0.25f, true));
  wg::Random15 expected;
  // 400 pixels less the outside row of 20 leaves 380, with three draws each: 1140.
  expected.Skip(3 * 380);
  EXPECT_EQ(wg::ProcessRandom().State(), expected.State());
  bool changed = false;
  for (int i = 20; i < 400; ++i)
    for (int shift : {0, 8, 16}) {
      const uint32_t a = (plain.colour[i] >> shift) & 0xFF, b = (dithered.colour[i] >> shift) & 0xFF;
      ASSERT_GE(b, a);
      // The dither may add at most 7 to a channel.
      ASSERT_LE(b, a + 7);
      changed |= b != a;
    }
  // Without this check a render that never dithered would pass the bounds above.
  EXPECT_TRUE(changed);
}

TEST(RenderImage, SetupRefusesEmptySizes) {
  RenderImage img;
  ButtonParams p = PlainBlock(1, 0, 10);
  EXPECT_FALSE(img.Setup(p, false, false));
  EXPECT_FALSE(img.HasPicture());
}

TEST(RenderImage, DownsampleOfWideRowsMatchesBlockByBlockSums) {
  // 37 blocks: whole groups of eight and a tail, random colours and coverages.
  wg::Random15 random(5);
  RenderImage img;
  ButtonParams p = PlainBlock(1, 4 * 37, 8);
  ASSERT_TRUE(img.Setup(p, false, false));
  for (auto& c : img.colour) c = static_cast<uint32_t>(random.Next()) << 9 ^ static_cast<uint32_t>(random.Next());
  // Draws divisible by three become 0, so empty samples are mixed in with weighted ones.
  for (auto& v : img.coverage) v = random.Next() % 3 == 0 ? 0 : static_cast<uint8_t>(random.Next());
  // A copy is needed because Downsample replaces the buffers that the sums below read.
  const RenderImage before = img;
  ASSERT_TRUE(img.Downsample());
  for (int by = 0; by < 2; ++by)
    for (int bx = 0; bx < 37; ++bx) {
      uint32_t a = 0, r = 0, g = 0, b = 0;
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
          // 148 is the supersampled row length, 4 * 37.
          const size_t k = static_cast<size_t>(4 * by + j) * 148 + static_cast<size_t>(4 * bx + i);
          const uint32_t cov = before.coverage[k], c = before.colour[k];
          a += cov;
          r += ((c >> 16) & 0xFF) * cov;
          g += ((c >> 8) & 0xFF) * cov;
          b += (c & 0xFF) * cov;
        }
      // A block without coverage has no mean and must come out as 0.
      const uint32_t expected = a == 0 ? 0 : wg::PackRgbBytes(r / a, g / a, b / a);
      ASSERT_EQ(img.colour[by * 37 + bx], expected) << bx << "," << by;
      ASSERT_EQ(img.coverage[by * 37 + bx], a >> 4);
    }
}

TEST(RenderImage, DownsampleMeanIsTheIntegerQuotient) {
  // Every weight a coverage block can have, with the sums at and just below each quotient.
  for (uint32_t a = 1; a <= 16 * 255; ++a)
    for (uint32_t q = 0; q <= 255; ++q)
      for (uint32_t r : {q * a, q * a + a - 1}) {
        // A channel sum cannot exceed 255 times the weight; q = 255 with the upper remainder
        // would.
        if (r > 255 * a) continue;
        // The two sums are the tightest for each quotient: q * a must not fall below q, and q * a
        // + a - 1 must not round up to q + 1. The sums stay within 255 * 4080 = 1040400, below
        // 2^24, so both operands are exact as floats and only the division rounds.
        ASSERT_EQ(static_cast<uint32_t>(static_cast<float>(r) / static_cast<float>(a)), r / a) << r << "/" << a;
      }
}
