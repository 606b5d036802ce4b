// Every shape, sharpness and mirroring, and hostile blocks, through the whole renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "btnforge/model/button_renderer.h"
#include "btnforge/model/clamped_params.h"
#include "btnforge/model/shape_spans.h"
#include "btnforge/model/test_blocks.h"

using namespace btnforge;
using btnforge::testing::ReliefBlock;

namespace {

// Both ends count as inside, so a span of 12..28 holds 28 but not 29.
bool InSpan(const SpanRecord& s, int v) { return !s.Empty() && v >= s.first && v <= s.last; }

}  // namespace

// Renders each combination as a draft and checks every covered pixel against spans built
// separately for the same shape. The spans act as the reference, so a pixel painted outside the
// outline fails with its shape, sharpness, mirroring and position.
TEST(RenderSweep, EveryShapeCoversOnlyItsInside) {
  for (int type = 0; type <= 10; ++type)
    for (int sharpness : {0, 50, 100})
      for (int mirror = 0; mirror < 4; ++mirror) {
        ButtonParams p = ReliefBlock(type, 40, 14);
        p.sharpness = sharpness;
        // The counter's two low bits are the two mirrorings: 2 sets only mirrorV, 3 sets both.
        p.mirrorH = mirror & 1;
        p.mirrorV = (mirror >> 1) & 1;
        ButtonRenderer r;
        ASSERT_TRUE(r.Render(p, {.draft = true}));
        const RenderImage& img = r.Front();
        // A draft picture is four times the block's size each way, so the spans have to be built
        // at that size for their indices to match the picture's pixels.
        ButtonParams big = p;
        big.width *= 4;
        big.height *= 4;
        ShapeSpans spans;
        spans.Build(big);
        int inside = 0;
        for (int y = 0; y < img.h; ++y)
          for (int x = 0; x < img.w; ++x) {
            // Zero coverage is skipped, so this loop alone would also accept an empty picture. The
            // count checked after it rules that out.
            if (img.coverage[y * img.w + x] == 0) continue;
            ++inside;
            ASSERT_TRUE(InSpan(spans.Rows()[y], x) || InSpan(spans.Columns()[x], y))
                << type << " " << sharpness << " " << mirror << " at " << x << "," << y;
          }
        EXPECT_GT(inside, img.w * img.h / 3) << type;
      }
}

// In a 200 x 30 box the left tip sits at x = -0.62345, y = 14.87655. Column 0 is then crossed at
// about 14.78 and 14.97, between rows 14 and 15, so no pixel centre in it is inside.
TEST(RenderSweep, PointedTipLeavesNoStreak) {
  // A sharp diamond: the tips fall between pixel centres. Filling those lines whole painted a
  // stripe down the first column.
  ButtonParams p = ReliefBlock(0, 200, 30);
  p.sharpness = 100;
  ButtonRenderer r;
  ASSERT_TRUE(r.Render(p));
  const RenderImage& img = r.Front();
  int columnMax = 0;
  // The index y * 200 walks down column 0. A faint edge value is allowed there, a solid stripe is
  // not.
  for (int y = 0; y < 30; ++y) columnMax = std::max<int>(columnMax, img.coverage[y * 200]);
  EXPECT_EQ(img.coverage[0], 0);
  EXPECT_EQ(img.coverage[29 * 200], 0);
  EXPECT_LT(columnMax, 40);
  EXPECT_EQ(img.coverage[15 * 200 + 100], 255);
}

TEST(RenderSweep, HostileBlocksRenderWithinTheirBuffers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<ButtonParams> blocks;
  for (uint8_t fill : {0x00, 0xFF, 0x7F, 0x80}) {
    ButtonParams p;
    // Every byte gets the same value, so with 0xFF a 32-bit int reads as -1 and a float as NaN,
    // and with 0x7F an int reads as 2139062143.
    std::memset(static_cast<void*>(&p), fill, sizeof p);
    if (fill == 0x7F) p.height = 5;  // one side at the largest size is enough
    blocks.push_back(p);
  }
  for (float f : {nan, inf, -inf, -1e30f, 1e30f}) {
    ButtonParams p = ReliefBlock(2, 30, 10);
    p.light1Rotate = p.light1FrontBack = p.light2Rotate = p.light2FrontBack = f;
    p.light1Color = p.light2Color = p.selfIllumColor = wg::HslColor(f, f, f);
    p.splitPosH = p.splitPosV = f;
    p.splitH = p.splitV = 1;
    p.borderWidth = f;
    p.buttonShadow.x = p.buttonShadow.y = p.buttonShadow.blur = f;
    p.buttonShadow.color = wg::HslColor(f, f, f);
    p.textureBlend = 3;
    p.textureOpacity = f;
    blocks.push_back(p);
  }
  for (int v : {std::numeric_limits<int>::min(), -1, 0, 1, 2, 1001, std::numeric_limits<int>::max()}) {
    ButtonParams p = ReliefBlock(v, 20, 10);
    p.width = v;
    p.height = v == 1001 ? 3 : 7;
    p.depthH = p.depthV = v;
    p.shininess = p.highlight = v;
    p.sharpness = v;
    p.borderShape = v;
    p.profileMethodH = p.profileMethodV = v;
    p.textureBlend = v;
    p.textureGroup = p.textureTile = p.textureColumn = p.textureRow = v;
    blocks.push_back(p);
  }
  for (const ButtonParams& p : blocks) {
    for (bool draft : {false, true}) {
      // The clamped copy only supplies the expected sizes; Render is given the raw block and has
      // to arrive at the same sizes itself.
      const ButtonParams c = ClampedParams(p);
      if (draft && c.width * c.height > 100 * 100) continue;  // keep the 4x pictures small
      ButtonRenderer r;
      ASSERT_TRUE(r.Render(p, {.draft = draft, .lowColour = true}));
      const RenderImage& img = r.Front();
      const int k = draft ? 4 : 1;
      EXPECT_EQ(img.w, c.width * k);
      EXPECT_EQ(img.h, c.height * k);
      EXPECT_EQ(img.colour.size(), static_cast<size_t>(img.w) * img.h);
      EXPECT_EQ(img.shadowMask.size(), static_cast<size_t>(img.paddedW) * img.paddedH);
      EXPECT_TRUE(img.buttonX >= 0 && img.buttonX <= 10 && img.buttonY >= 0 && img.buttonY <= 10);
      // Colours use the low 24 bits only, so the top byte must stay zero whatever the block held.
      for (uint32_t c32 : img.colour) ASSERT_EQ(c32 >> 24, 0u);
    }
  }
}
