/*
 * Shades rows of random heights with ShadeRow and compares each pixel with a direct ShadePixel
 * call, or with the background where the height is zero. Six lighting variants run with and
 * without dither, and the fixed seed repeats the same fields on every run.
 */
#include "btnforge/model/shade_row.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/random15.h"
#include "btnforge/model/test_blocks.h"

using namespace btnforge;

// The row form (vectorised where the processor allows) gives the bytes of the pixel form.
TEST(ShadeRow, MatchesThePixelFormOnRoughFields) {
  wg::Random15 random(99);
  for (int variant = 0; variant < 6; ++variant) {
    // A width of 37 gives the vector form one leading scalar pixel, four blocks and a tail of four
    // pixels, so both joins are tested.
    ButtonParams p = btnforge::testing::ReliefBlock(2, 37, 3);
    p.shininess = variant * 20;
    p.highlight = variant * 17;
    // Bit 0 switches the second light and bit 1 the self-illumination, so variants 0 to 3 cover
    // all four pairs.
    p.light2On = variant & 1;
    p.selfIllumOn = variant & 2;
    p.light1FrontBack = 0.1f * static_cast<float>(variant);
    const int W = 37;
    const Lighting light = Lighting::From(p, W, 3);
    std::vector<float> rows(3 * W);
    // About one height in five is zero, which mixes background and lit pixels within a block.
    for (float& v : rows) v = random.Next() % 5 == 0 ? 0.0f : static_cast<float>(random.Next()) * 0.01f;
    std::vector<float> dither(3 * W);
    for (float& v : dither) v = static_cast<float>(random.Next()) * kRandomUnit * kDitherScale;
    for (bool withDither : {false, true}) {
      ShadeRowInput in;
      in.row = rows.data() + W;
      in.up = rows.data();
      in.down = rows.data() + 2 * W;
      in.width = W;
      in.y = 1;
      in.light = &light;
      in.background = 0x123456;
      in.dither = withDither ? dither.data() : nullptr;
      std::vector<wg::PackedPixel> out(W);
      ShadeRow(in, out.data());
      for (int x = 0; x < W; ++x) {
        const float h = in.row[x];
        const wg::PackedPixel expected =
            h == 0 ? 0x123456u
                   : ShadePixel(h, x > 0 ? in.row[x - 1] : h, x < W - 1 ? in.row[x + 1] : h, in.up[x], in.down[x],
                                static_cast<float>(x), 1.0f, light, withDither ? dither.data() + 3 * x : nullptr);
        ASSERT_EQ(out[x], expected) << variant << " " << x;
      }
    }
  }
}
