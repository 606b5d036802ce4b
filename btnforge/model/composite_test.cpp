#include "btnforge/model/composite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "btnforge/model/button_renderer.h"
#include "btnforge/model/fake_text_engine.h"
#include "btnforge/model/test_blocks.h"
#include "btnforge/model/text_layout.h"
#include "common/freetype_text_engine.h"
#include "common/hsl_color.h"
#include "common/pixel.h"

using namespace btnforge;

namespace {

// A hand-made rendered button: uniform colour and coverage, a uniform shadow mask, centred
// text without margins, white background, shadow colour 0x102030.
RenderImage Picture(int w, int h, uint32_t colour, uint8_t cover, bool shadowOn,
                    uint8_t shadowByte, int bx = 5, int by = 5) {
  RenderImage p;
  p.colour.assign(size_t(w) * h, colour);
  p.coverage.assign(size_t(w) * h, cover);
  p.shadowMask.assign(size_t(w + 10) * (h + 10), shadowByte);
  p.shadowOn = shadowOn;
  p.shadowColour = 0x102030;
  p.buttonX = bx;
  p.buttonY = by;
  p.w = w;
  p.paddedW = w + 10;
  p.h = h;
  p.paddedH = h + 10;
  p.background = 0xFFFFFF;
  p.params.width = w;
  p.params.height = h;
  p.params.alignH = p.params.alignV = 1;
  return p;
}

TextParams CrispText(int pointSize = 10) {
  TextParams t{};
  std::strcpy(t.face, "Arial");
  t.renderMode = 1;
  t.pointSize = pointSize;
  t.color = HslColor(0, 240, 120);  // red
  return t;
}

constexpr uint32_t kRed = 0xFF0000;

}  // namespace

TEST(Compose, ShadowOffGivesTheButtonAloneWithItsCoverageAsAlpha) {
  RenderImage p = Picture(20, 8, 0x3366CC, 200, false, 90);
  p.coverage[0] = 0;
  p.coverage[1] = 255;
  TextRaster none;
  ComposedImage out;
  ASSERT_TRUE(p.Compose(out, none, false));
  ASSERT_EQ(out.width, 20);
  ASSERT_EQ(out.height, 8);
  EXPECT_EQ(out.alpha, p.coverage);
  EXPECT_EQ(out.pixels[0], 0xFFFFFFu);
  EXPECT_EQ(out.pixels[1], 0x3366CCu);
  EXPECT_EQ(out.pixels[2], wg::BlendRgb(0xFFFFFF, 0x3366CC, 200));
}

TEST(Compose, ShadowOnCombinesButtonAndShadowAlpha) {
  RenderImage p = Picture(10, 4, 0x3366CC, 128, true, 100, 7, 2);
  p.coverage[0] = 255;
  p.coverage[1] = 0;
  TextRaster none;
  ComposedImage out;
  ASSERT_TRUE(p.Compose(out, none, false));
  ASSERT_EQ(out.width, 20);
  ASSERT_EQ(out.height, 14);
  auto alpha = [&](int x, int y) { return out.alpha[size_t(y) * 20 + x]; };
  auto pixel = [&](int x, int y) { return out.pixels[size_t(y) * 20 + x]; };
  // Around the button: the shadow alone.
  EXPECT_EQ(alpha(0, 0), 100);
  EXPECT_EQ(alpha(6, 2), 100);
  EXPECT_EQ(pixel(0, 0), wg::BlendRgb(0xFFFFFF, 0x102030, 100));
  // Under it: a + s - a*s/255 = 128 + 100 - 50.
  EXPECT_EQ(alpha(7, 2), 255);
  EXPECT_EQ(alpha(8, 2), 100);
  EXPECT_EQ(alpha(9, 2), 178);
  EXPECT_EQ(alpha(16, 5), 178);
  EXPECT_EQ(alpha(17, 5), 100);
  EXPECT_EQ(pixel(9, 2), wg::BlendRgb(wg::BlendRgb(0xFFFFFF, 0x102030, 100), 0x3366CC, 128));
  EXPECT_EQ(pixel(7, 2), 0x3366CCu);
}

TEST(Compose, UnpremultipliedColoursDivideByTheNewAlpha) {
  RenderImage p = Picture(4, 2, kRed, 128, true, 100);
  p.shadowColour = 0x000000;
  p.coverage[1] = 255;
  p.coverage[2] = 0;
  p.shadowMask[size_t(5) * 14 + 7] = 0;  // under button pixel (2, 0): neither coverage nor shadow
  TextRaster none;
  ComposedImage out;
  ASSERT_TRUE(p.Compose(out, none, true));
  auto at = [&](int x, int y) { return size_t(y + 5) * 14 + x + 5; };
  EXPECT_EQ(out.alpha[at(0, 0)], 178);
  EXPECT_EQ(out.pixels[at(0, 0)], 183u << 16);
  EXPECT_EQ(out.alpha[at(1, 0)], 255);
  EXPECT_EQ(out.pixels[at(1, 0)], kRed);  // fully covered keeps its colour
  EXPECT_EQ(out.alpha[at(2, 0)], 0);
  EXPECT_EQ(out.pixels[at(2, 0)], 0u);  // neither coverage nor shadow: black
  // Around the button the shadow colour stays unblended.
  EXPECT_EQ(out.pixels[0], 0u);
  EXPECT_EQ(out.alpha[0], 100);

  // Without a shadow a fully covered pixel keeps its colour too.
  const RenderImage q = Picture(4, 2, 0x123456, 255, false, 0);
  ASSERT_TRUE(q.Compose(out, none, true));
  EXPECT_EQ(out.pixels[0], 0x123456u);
  EXPECT_EQ(out.alpha[0], 255);
}

TEST(Compose, TextIsPlacedBetweenTheMarginsAndNeverChangesAlpha) {
  FakeTextEngine engine;
  TextRaster text;
  ASSERT_TRUE(text.Render(CrispText(), ShadowParams{}, "ab", engine));  // layer 20 x 21
  RenderImage p = Picture(100, 30, 0x3366CC, 255, false, 0);
  p.params.marginH = 10;
  p.params.marginV = 2;
  p.params.alignH = 0;
  p.params.alignV = 0;
  ComposedImage plain, with;
  TextRaster none;
  ASSERT_TRUE(p.Compose(plain, none, false));
  ASSERT_TRUE(p.Compose(with, text, false));
  EXPECT_EQ(with.alpha, plain.alpha);
  EXPECT_NE(with.pixels, plain.pixels);
  // Layer at (10 - 3, 2 - 3) = (7, -1); the first glyph's ink starts 3 + 1 inside it.
  auto px = [&](int x, int y) { return with.pixels[size_t(y) * 100 + x]; };
  EXPECT_EQ(px(11, 3), kRed);
  EXPECT_EQ(px(10, 3), 0x3366CCu);
  EXPECT_EQ(px(11, 2), 0x3366CCu);
  EXPECT_EQ(px(15, 15), kRed);
  EXPECT_EQ(px(15, 16), 0x3366CCu);
  EXPECT_EQ(px(16, 10), 0x3366CCu);  // between the two glyphs
  EXPECT_EQ(px(18, 10), kRed);
}

TEST(Compose, TextShadowIsOffsetByThePointSizeAndClippedToTheCanvas) {
  FakeTextEngine engine;
  TextRaster text;
  // Offset trunc(20 * 0.25) = 5 right, trunc(20 * -0.25) = -5 up.
  const ShadowParams shadow{1, HslColor(160, 240, 120), 0.75f, 0.25f, 0.0f};
  ASSERT_TRUE(text.Render(CrispText(20), shadow, "W", engine));
  ASSERT_EQ(text.w, 16 + 6);  // 27 px: advance 16, line 32
  ASSERT_EQ(text.h, 32 + 6);
  RenderImage p = Picture(30, 30, 0x808080, 255, true, 0);
  ComposedImage out;
  ASSERT_TRUE(p.Compose(out, text, false));
  ASSERT_EQ(out.width, 40);
  // Layer centred at (15 - 11, 15 - 19) = (4, -4) in button coordinates, (9, 1) on the
  // canvas; glyph ink at canvas x 13..26, y 5..34. Shadow layer at (14, -4): its solid inside
  // (one blur pass leaves 255 two pixels in from the ink's edges) spans x 20..29, y 2..27.
  auto px = [&](int x, int y) { return out.pixels[size_t(y) * 40 + x]; };
  auto alpha = [&](int x, int y) { return out.alpha[size_t(y) * 40 + x]; };
  const uint32_t blue = 0x0000FF;
  EXPECT_EQ(px(19, 11), kRed);
  EXPECT_EQ(px(26, 11), kRed);  // text over its shadow
  EXPECT_EQ(px(28, 10), blue);
  EXPECT_EQ(px(10, 11), 0x808080u);
  // Clipped to the canvas, not to the button: the shadow reaches into the margin above it,
  // without alpha.
  EXPECT_EQ(px(28, 2), blue);
  EXPECT_EQ(alpha(28, 2), 0);
  EXPECT_EQ(alpha(28, 10), 255);
  for (uint8_t a : out.alpha) EXPECT_TRUE(a == 0 || a == 255);
  EXPECT_EQ(out.alpha[0], 0);
}

TEST(Compose, DraftTakesTheFourTimesMasks) {
  FakeTextEngine engine;
  TextRaster text;
  ASSERT_TRUE(text.Render(CrispText(), ShadowParams{}, "a", engine));  // layer 13 x 21
  RenderImage p = Picture(160, 120, 0x3366CC, 255, false, 0);
  p.draft = true;
  ComposedImage out;
  ASSERT_TRUE(p.Compose(out, text, false));
  // Layer 52 x 84 centred: (80 - 26, 60 - 42) = (54, 18); the 4x glyph (53 px: advance 31,
  // line 63) starts at 12 + (28 - 31) / 2 = 11 in the layer and has 1 px of frame.
  auto px = [&](int x, int y) { return out.pixels[size_t(y) * 160 + x]; };
  EXPECT_EQ(px(54 + 12, 18 + 13), kRed);
  EXPECT_EQ(px(54 + 11, 18 + 13), 0x3366CCu);
  EXPECT_EQ(px(54 + 12, 18 + 12), 0x3366CCu);
}

TEST(Compose, ATextLayerWithoutBuffersDrawsNoText) {
  FakeTextEngine engine;
  TextRaster text, none;
  text.failAllocation = [] { return true; };
  ASSERT_FALSE(text.Render(CrispText(), ShadowParams{1, HslColor(), 0.5f, 0.5f, 0.f}, "ab", engine));
  const RenderImage p = Picture(40, 20, 0x3366CC, 200, true, 50);
  ComposedImage with, without;
  ASSERT_TRUE(p.Compose(with, text, false));
  ASSERT_TRUE(p.Compose(without, none, false));
  EXPECT_EQ(with.pixels, without.pixels);
  EXPECT_EQ(with.alpha, without.alpha);
}

TEST(Compose, NoPictureNoResult) {
  RenderImage empty;
  TextRaster none;
  ComposedImage out;
  EXPECT_FALSE(empty.Compose(out, none, false));
  EXPECT_TRUE(empty.PaintCanvas(none).empty());
  EXPECT_EQ(out.width, 0);
  EXPECT_TRUE(out.pixels.empty());
}

TEST(Compose, ViewCanvasIsTheComposedCanvasAndIsCentred) {
  FakeTextEngine engine;
  TextRaster text;
  ASSERT_TRUE(text.Render(CrispText(), ShadowParams{}, "ab", engine));
  RenderImage p = Picture(40, 20, 0x3366CC, 200, false, 0);
  const std::vector<uint32_t> canvas = p.PaintCanvas(text);
  ASSERT_EQ(canvas.size(), size_t(50) * 30);
  ComposedImage out;
  ASSERT_TRUE(p.Compose(out, text, false));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(canvas[size_t(y + 5) * 50 + x + 5], out.pixels[size_t(y) * 40 + x]);
  EXPECT_EQ(canvas[0], 0xFFFFFFu);  // the view keeps the margin

  ViewLayout v = LayoutView(300, 201, 50, 30);
  EXPECT_EQ(v.x, 125);
  EXPECT_EQ(v.y, 85);
  ASSERT_EQ(v.bands.size(), 4u);
  EXPECT_EQ(v.bands[0], (ViewRect{0, 0, 300, 85}));
  EXPECT_EQ(v.bands[1], (ViewRect{0, 85, 125, 30}));
  EXPECT_EQ(v.bands[2], (ViewRect{0, 115, 300, 86}));
  EXPECT_EQ(v.bands[3], (ViewRect{175, 85, 125, 30}));
  // A canvas larger than the client fills nothing and starts left of and above it.
  v = LayoutView(40, 20, 50, 30);
  EXPECT_EQ(v.x, -5);
  EXPECT_EQ(v.y, -5);
  EXPECT_TRUE(v.bands.empty());
}

TEST(Compose, HostileBlocksComposeWithinTheirBuffers) {
  // Every byte of the block the same: negative or huge margins, alignments and point sizes,
  // NaN or huge floats, unterminated strings. Run under the sanitizers.
  wg::FreeTypeTextEngine real;
  for (int fill : {0x00, 0x7F, 0x80, 0xFF, 0x41}) {
    ButtonParams block;
    std::memset(static_cast<void*>(&block), fill, sizeof block);
    for (bool draft : {false, true}) {
      TextRaster text;
      ASSERT_TRUE(text.Render(block.text, block.textShadow,
                              std::string_view(block.text.text, sizeof block.text.text), real));
      text.labels = {std::string(400, 'W'), ""};
      const TextSize all = text.MeasureLabels(block.text, real);
      EXPECT_GE(all.width, text.w - 6);
      RenderImage p = Picture(draft ? 48 : 12, draft ? 24 : 6, 0x123456, 200, fill & 1, 90);
      p.draft = draft;
      p.params = block;
      p.buttonX = fill == 0xFF ? -7 : fill * 100;  // outside the canvas: clipped
      p.buttonY = fill == 0xFF ? 1 << 30 : -fill;
      ComposedImage out;
      ASSERT_TRUE(p.Compose(out, text, fill & 2)) << fill;
      EXPECT_EQ(out.pixels.size(), out.alpha.size());
      EXPECT_EQ(p.PaintCanvas(text).size(), size_t(p.w + 10) * (p.h + 10));
    }
  }
}

TEST(Compose, RenderedButtonWithItsCaption) {
  // The renderer's front image and a text layer, end to end, at final size and in draft.
  for (bool draft : {false, true}) {
    ButtonParams block = btnforge::testing::ReliefBlock(1, 60, 20);
    block.alignH = block.alignV = 1;
    block.buttonShadow.x = block.buttonShadow.y = 0.5f;  // the button sits at (5, 5)
    block.text = CrispText();
    ButtonRenderer renderer;
    ASSERT_TRUE(renderer.Render(block, {.draft = draft}));
    const RenderImage& front = renderer.Front();
    ASSERT_EQ(front.buttonX, 5);
    FakeTextEngine engine;
    TextRaster text;
    ASSERT_TRUE(text.Render(block.text, block.textShadow, "Go", engine));  // layer 20 x 21
    ComposedImage out;
    ASSERT_TRUE(front.Compose(out, text, false));
    const int k = draft ? 4 : 1;
    ASSERT_EQ(out.width, 60 * k + 10);
    ASSERT_EQ(out.height, 20 * k + 10);
    for (int y = 0; y < front.h; ++y)
      for (int x = 0; x < front.w; ++x) {
        const unsigned a = front.coverage[size_t(y) * front.w + x];
        const size_t at = size_t(y + 5) * out.width + x + 5;
        const unsigned s = front.shadowMask[at];
        ASSERT_EQ(out.alpha[at], a + s - a * s / 255) << x << "," << y;
      }
    // Where the layout puts the layer, the text mask's full pixels are the text colour.
    const int tw = k * text.w, th = k * text.h;
    const TextOrigin o = PlaceTextLayer(front.params, front.w, front.h, tw, th, draft);
    const std::vector<uint8_t>& mask = draft ? text.text4 : text.text1;
    const size_t first = std::find(mask.begin(), mask.end(), 255) - mask.begin();
    ASSERT_LT(first, mask.size());
    const int x = 5 + o.x + int(first % tw), y = 5 + o.y + int(first / tw);
    EXPECT_EQ(out.pixels[size_t(y) * out.width + x], kRed) << draft;
  }
}
