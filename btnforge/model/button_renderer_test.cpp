/*
 * Renders small blocks through the whole pipeline and checks the front picture: edge coverage,
 * draft against reduced size, shadow placement, and what remains after a failure. Many expected
 * numbers follow from the factor of four and from the ten pixels by which the shadow canvas
 * exceeds the picture in each direction. The failure test uses the step hook, whose names must
 * match those the pipeline passes to it.
 */
#include "btnforge/model/button_renderer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "btnforge/model/blur_mask.h"

#include "common/random15.h"
#include "btnforge/model/test_blocks.h"

using namespace btnforge;
using btnforge::testing::PlainBlock;
using btnforge::testing::ReliefBlock;

// The values are 4 x 4 averages, rounded down, of the supersampled coverage in the next test. An
// edge pixel has 4 samples of 158 and 12 of 255: 3692 / 16 gives 230. The corner has one of 98, 6
// of 158 and 9 of 255: 3341 / 16 gives 208.
TEST(ButtonRenderer, RectangleEdgeCoverage) {
  for (bool relief : {false, true}) {
    ButtonRenderer r;
    ButtonParams p = relief ? ReliefBlock(1, 30, 12) : PlainBlock(1, 30, 12);
    ASSERT_TRUE(r.Render(p));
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

TEST(ButtonRenderer, RectangleSupersampledEdgeCoverage) {
  // The draft picture is the supersampled one: left column and top row 158 (0.62345 of 255),
  // their corner 98, the right column and bottom row whole.
  ButtonRenderer r;
  ASSERT_TRUE(r.Render(ReliefBlock(1, 10, 5), {.draft = true}));
  const RenderImage& img = r.Front();
  ASSERT_EQ(img.w, 40);
  ASSERT_EQ(img.h, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      const int expected = x == 0 && y == 0 ? 98 : (x == 0 || y == 0) ? 158 : 255;
      ASSERT_EQ(img.coverage[y * 40 + x], expected) << x << "," << y;
    }
}

TEST(ButtonRenderer, DraftKeepsTheFourTimesPictureWithTheSameMargin) {
  ButtonRenderer r;
  ButtonParams p = ReliefBlock(2, 40, 15);
  ASSERT_TRUE(r.Render(p, {.draft = true}));
  const RenderImage& img = r.Front();
  EXPECT_TRUE(img.draft);
  EXPECT_EQ(img.w, 160);
  EXPECT_EQ(img.h, 60);
  // The margin is ten pixels in total and is not multiplied by four: 160 + 10 and 60 + 10.
  EXPECT_EQ(img.paddedW, 170);
  EXPECT_EQ(img.paddedH, 70);
  EXPECT_EQ(img.colour.size(), 160u * 60u);
  EXPECT_EQ(img.shadowMask.size(), 170u * 70u);
  // Outside the button the draft picture carries the background.
  EXPECT_EQ(img.coverage[0], 0);
  EXPECT_EQ(img.colour[0], 0xFFFFFFu);
  // The stored blocks keep the block's size.
  EXPECT_EQ(r.Working().width, 40);
  // The pipeline multiplies the working size to 160 and must put it back; the picture's own copy
  // of the block is corrected separately.
  EXPECT_EQ(r.Given().width, 40);
  EXPECT_TRUE(r.Options().draft);
  EXPECT_EQ(img.params.width, 40);
}

// The reduced picture holds 0 where nothing is covered, unlike the draft, which holds the
// background there.
TEST(ButtonRenderer, FinalPictureIsBlackOutsideTheButton) {
  ButtonRenderer r;
  ASSERT_TRUE(r.Render(PlainBlock(0, 40, 20)));
  EXPECT_EQ(r.Front().coverage[0], 0);
  EXPECT_EQ(r.Front().colour[0], 0u);
}

TEST(ButtonRenderer, ShadowPlacementAndPasses) {
  // With the shadow on, the button's corner is the offset times 10, rounded down: 0.25 gives 2 and
  // 0.75 gives 7. With it off, the offsets are ignored and the button sits at (5, 5).
  struct Case { int on; float x, y, blur; int bx, by; } cases[] = {
      {0, 0.9f, 0.1f, 0.0f, 5, 5}, {1, 0.5f, 0.5f, 0.0f, 5, 5}, {1, 0.0f, 1.0f, 1.0f, 0, 10},
      {1, 0.25f, 0.75f, 0.06f, 2, 7}};
  for (auto c : cases) {
    ButtonParams p = PlainBlock(1, 20, 10);
    p.buttonShadow.on = c.on;
    p.buttonShadow.x = c.x;
    p.buttonShadow.y = c.y;
    p.buttonShadow.blur = c.blur;
    p.buttonShadow.color = wg::HslColor(0, 240, 120);
    ButtonRenderer r;
    ASSERT_TRUE(r.Render(p));
    const RenderImage& img = r.Front();
    EXPECT_EQ(img.shadowOn, c.on != 0);
    EXPECT_EQ(img.buttonX, c.bx);
    EXPECT_EQ(img.buttonY, c.by);
    // Hue 0, full saturation and half lightness make pure red, which a packed pixel holds in its
    // high byte, where a ColorRef holds blue.
    EXPECT_EQ(img.shadowColour, 0xFF0000u);
    // The mask is the coverage at (5, 5) blurred by 1 + trunc(20 blur) passes, on or off.
    std::vector<uint8_t> expected(30 * 20, 0);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x) expected[(y + 5) * 30 + x + 5] = img.coverage[y * 20 + x];
    // For 0.06, 20 * 0.06 is 1.2, which truncates to 1 and gives 2 passes. A blur of 0 still gets
    // one.
    const int passes = c.blur == 1.0f ? 21 : c.blur == 0.06f ? 2 : 1;
    EXPECT_EQ(img.shadowMask, BlurMask(expected, 30, 20, passes));
  }
}

TEST(ButtonRenderer, HostileShadowValuesStayInsideTheCanvas) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN fails every ordered comparison, so it can slip through a range check that stops the other
  // values.
  for (float v : {-5.0f, 3.0f, nan, std::numeric_limits<float>::infinity()}) {
    ButtonParams p = PlainBlock(1, 20, 10);
    // With the shadow off the button would be centred whatever the offsets, and the test would
    // prove nothing.
    p.buttonShadow.on = 1;
    p.buttonShadow.x = v;
    p.buttonShadow.y = v;
    p.buttonShadow.blur = v;
    ButtonRenderer r;
    ASSERT_TRUE(r.Render(p));
    EXPECT_GE(r.Front().buttonX, 0);
    EXPECT_LE(r.Front().buttonX, 10);
    EXPECT_GE(r.Front().buttonY, 0);
    EXPECT_LE(r.Front().buttonY, 10);
  }
}

TEST(ButtonRenderer, FailedStepKeepsThePreviousPictureAndSize) {
  ButtonRenderer r;
  ASSERT_TRUE(r.Render(PlainBlock(1, 20, 10)));
  // Takes the first picture so that a later true could come only from a render that completed.
  ASSERT_TRUE(r.TakeUnshownPicture());
  const std::vector<uint32_t> before = r.Front().colour;
  for (const char* step : {"texture", "spans", "heights", "setup", "downsample", "shadow"}) {
    // The lambda holds a reference to the loop variable, so it is replaced on each pass and
    // cleared after the loop before the next render.
    r.SetFailStep([&](const char* s) { return std::string(s) == step; });
    ButtonParams p = PlainBlock(2, 33, 17);
    // The texture step is reached only when a blend is set; without this the render would succeed
    // for "texture".
    p.textureBlend = 1;
    EXPECT_FALSE(r.Render(p)) << step;
    EXPECT_FALSE(r.TakeUnshownPicture()) << step;
    EXPECT_EQ(r.Front().w, 20) << step;
    EXPECT_EQ(r.Front().colour, before) << step;
    // The new block is kept although its render failed, at 33 and not the supersampled 132. The
    // repeated failure below shows that the size does not grow from one attempt to the next.
    EXPECT_EQ(r.Working().width, 33) << step;
    EXPECT_EQ(r.Working().height, 17) << step;
    EXPECT_FALSE(r.RenderCurrent());
    EXPECT_EQ(r.Working().width, 33) << step;
  }
  r.SetFailStep(nullptr);
  // Renders the block stored by the last failed call, which need not be given again.
  EXPECT_TRUE(r.RenderCurrent());
  EXPECT_TRUE(r.TakeUnshownPicture());
  EXPECT_FALSE(r.TakeUnshownPicture());
  EXPECT_EQ(r.Front().w, 33);
}

TEST(ButtonRenderer, AllLightsOffGivesBlackInside) {
  ButtonParams p = ReliefBlock(2, 30, 12);
  p.light1On = p.light2On = p.selfIllumOn = 0;
  p.background = 0x00123456;  // COLORREF: red 0x56, green 0x34, blue 0x12
  ButtonRenderer r;
  ASSERT_TRUE(r.Render(p, {.draft = true}));
  const RenderImage& img = r.Front();
  // The conversion swaps the red and blue bytes: 0x123456 as a ColorRef becomes 0x563412 as a
  // packed pixel.
  EXPECT_EQ(img.background, 0x563412u);
  EXPECT_EQ(img.backgroundRef, 0x00123456u);
  for (size_t i = 0; i < img.colour.size(); ++i) {
    // Partly covered pixels are not checked, since they may mix black with the background.
    if (img.coverage[i] == 255) {
      ASSERT_EQ(img.colour[i], 0u);
    }
    // An edge pixel whose covered part rounds to nothing keeps its (black) colour.
    if (img.coverage[i] == 0) {
      ASSERT_TRUE(img.colour[i] == 0x563412u || img.colour[i] == 0u);
    }
  }
}
