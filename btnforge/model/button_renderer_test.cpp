#include "btnforge/model/button_renderer.h"

#include <gtest/gtest.h>

#include "btnforge/model/random15.h"
#include "btnforge/model/test_blocks.h"

using namespace btnforge;
using btnforge::testing::PlainBlock;
using btnforge::testing::ReliefBlock;

TEST(ButtonRenderer, RectangleEdgeCoverage) {
  for (bool relief : {false, true}) {
    ButtonRenderer r;
    ButtonParams p = relief ? ReliefBlock(1, 30, 12) : PlainBlock(1, 30, 12);
    ASSERT_TRUE(r.Render(p, false, false, false));
    const RenderImage& img = r.Front();
    ASSERT_EQ(img.w, 30);
    ASSERT_EQ(img.h, 12);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 30; ++x) {
        const int expected = x == 0 && y == 0 ? 208 : (x == 0 || y == 0) ? 230 : 255;
        ASSERT_EQ(img.coverage[y * 30 + x], expected) << x << "," << y;
      }
  }
}
