/*
 * Checks the text layer against a fake engine whose metrics can be worked out by hand, and once
 * against real FreeType. The tests mostly render a caption and then inspect the layer's public
 * size and masks. Expected sizes follow from the fake metrics: the text extent at the mode's
 * scale, divided by 4 and rounded up for antialiased text, plus 6 pixels of margin. Two small
 * helpers build the parameter groups from a few arguments, and a third counts the non-zero bytes
 * of a mask.
 */
#include "btnforge/model/text_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "btnforge/model/blur_mask.h"
#include "btnforge/model/fake_text_engine.h"
#include "common/freetype_text_engine.h"

using namespace btnforge;

namespace {

// Fake engine at 10 pt: 13 px em, advance 7, line 15. At 40 pt: 53 px, advance 31, line 63.
TextParams Text(int renderMode, int pointSize = 10, int style = 0, const char* face = "Arial") {
  // Zeroed first, so fields not set below have a known value. strcpy checks no length, so the face
  // name and its terminator must fit t.face.
  TextParams t{};
  std::strcpy(t.face, face);
  t.renderMode = renderMode;
  t.pointSize = pointSize;
  t.style = style;
  return t;
}

ShadowParams Shadow(bool on, float blur = 0.0f) {
  return ShadowParams{on ? 1 : 0, HslColor(0, 0, 0), 0.5f, 0.5f, blur};
}

constexpr int kCrisp = 1, kAntialiased = 0;

int Ink(const std::vector<uint8_t>& mask) {
  return static_cast<int>(std::count_if(mask.begin(), mask.end(), [](uint8_t v) { return v; }));
}

}  // namespace

// A multi-line caption takes its widest line and the sum of its line heights: crisp "ab\r\nabcd"
// is 4 * 7 = 28 wide and 2 * 15 = 30 high. An empty caption has no lines, which leaves just the
// margins.
TEST(TextRaster, LayerIsTheExtentPlusMarginsInBothModes) {
  struct Case {
    int mode;
    const char* caption;
    int w, h;
  } cases[] = {
      {kCrisp, "abc", 21 + 6, 15 + 6},
      {kAntialiased, "abc", 24 + 6, 16 + 6},  // ceil(93 / 4), ceil(63 / 4)
      {kCrisp, "", 6, 6},
      {kAntialiased, "", 6, 6},
      {kCrisp, "ab\r\nabcd", 28 + 6, 30 + 6},
      // An empty line between two lines takes a line height: three lines are drawn.
      {kCrisp, "A\r\n\r\nB", 7 + 6, 45 + 6},
      {kAntialiased, "A\r\n\r\nB", 8 + 6, 48 + 6},  // ceil(31 / 4), ceil(189 / 4)
  };
  for (const Case& c : cases) {
    FakeTextEngine engine;
    TextRaster layer;
    ASSERT_TRUE(layer.Render(Text(c.mode), Shadow(false), c.caption, engine));
    EXPECT_EQ(layer.w, c.w) << c.caption << " mode " << c.mode;
    EXPECT_EQ(layer.h, c.h) << c.caption << " mode " << c.mode;
    EXPECT_EQ(layer.text1.size(), size_t(c.w) * c.h);
    EXPECT_EQ(layer.text4.size(), size_t(16) * c.w * c.h);
    // The shadow is off in these cases, yet its masks must still have the full size.
    EXPECT_EQ(layer.shadow1.size(), layer.text1.size());
    EXPECT_EQ(layer.shadow4.size(), layer.text4.size());
  }
}

TEST(TextRaster, AFaceThatCannotBeUsedMeasuresOneByOne) {
  for (int mode : {kCrisp, kAntialiased}) {
    FakeTextEngine engine;
    TextRaster layer;
    // The 1 x 1 extent survives the rounding for antialiased text, (1 + 3) / 4 = 1, so both modes
    // give 1 + 6 = 7. With the shadow on, the blur also runs over an all-zero mask.
    ASSERT_TRUE(layer.Render(Text(mode, 10, 0, "No Such Face"), Shadow(true), "abc", engine));
    EXPECT_EQ(layer.w, 7);
    EXPECT_EQ(layer.h, 7);
    EXPECT_EQ(Ink(layer.text1), 0);
    EXPECT_EQ(Ink(layer.text4), 0);
  }
}

TEST(TextRaster, FontRequestCarriesFaceStyleAndClampedSize) {
  FakeTextEngine engine;
  TextRaster layer;
  // Crisp mode opens a face at both scales, so this one call exercises both pixel sizes. The 1000
  // points are clamped to 48, which is 64 pixels, or 256 at four times the size.
  ASSERT_TRUE(layer.Render(Text(kCrisp, 1000, 3, "Liberation Serif"), Shadow(false), "x", engine));
  ASSERT_FALSE(engine.requests.empty());
  for (const wg::FontRequest& r : engine.requests) {
    EXPECT_EQ(r.face, "Liberation Serif");
    EXPECT_TRUE(r.bold);
    EXPECT_TRUE(r.italic);
    EXPECT_TRUE(r.pixelSize == 64 || r.pixelSize == 256) << r.pixelSize;  // 48 pt, 1x and 4x
  }
  EXPECT_EQ(layer.textParams.pointSize, 48);
  // Crisp text is measured with the 64-pixel face, so the layer height must come from that one and
  // not from the 256-pixel face.
  EXPECT_EQ(layer.h, FakeTextEngine::LineHeightFor(64) + 6);
}

TEST(TextRaster, LinesAreCentredFromTheTopAndNoneIsCutOff) {
  FakeTextEngine engine;
  TextRaster layer;
  // Crisp: widths 14 and 28, layer 34 x 51 with an empty middle line.
  ASSERT_TRUE(layer.Render(Text(kCrisp), Shadow(false), "ab\r\n\r\nabcd", engine));
  ASSERT_EQ(layer.w, 34);
  // Three lines of 15 plus 6 make 51; the empty middle line counts in full.
  ASSERT_EQ(layer.h, 51);
  auto at = [&](int x, int y) { return layer.text1[size_t(y) * layer.w + x]; };
  // First line at x = 3 + (28 - 14) / 2 = 10: glyph cells 10..16 and 17..23, ink 1 px inside.
  EXPECT_EQ(at(10, 5), 0);
  EXPECT_EQ(at(11, 5), 255);
  EXPECT_EQ(at(15, 5), 255);
  EXPECT_EQ(at(16, 5), 0);
  EXPECT_EQ(at(22, 5), 255);
  EXPECT_EQ(at(23, 5), 0);
  // The first line's cell covers rows 3..17 and its ink rows 4..16, so the four checks straddle
  // both edges.
  EXPECT_EQ(at(11, 3), 0);   // cell top, the frame
  EXPECT_EQ(at(11, 4), 255);
  EXPECT_EQ(at(11, 16), 255);
  EXPECT_EQ(at(11, 17), 0);
  // Middle line empty, third line at y = 33 spanning the full width from x = 3.
  for (int x = 0; x < layer.w; ++x) EXPECT_EQ(at(x, 25), 0);
  EXPECT_EQ(at(4, 34), 255);
  // The fourth glyph's cell covers columns 24..30 and rows 33..47, with ink one pixel inside, so
  // (29, 46) is its last inked pixel.
  EXPECT_EQ(at(29, 46), 255);
  EXPECT_EQ(at(29, 47), 0);
  // The margins stay empty.
  for (int y = 0; y < layer.h; ++y)
    for (int x = 0; x < layer.w; ++x)
      if (x < 3 || y < 3 || x >= layer.w - 3 || y >= layer.h - 3) {
        EXPECT_EQ(at(x, y), 0);
      }
}

TEST(TextRaster, AntialiasedOneTimesIsTheReducedFourTimesLayer) {
  FakeTextEngine engine;
  TextRaster layer;
  ASSERT_TRUE(layer.Render(Text(kAntialiased, 11), Shadow(false), "Wq\r\nx y", engine));
  // Without ink the comparison below would pass on two blank layers.
  ASSERT_GT(Ink(layer.text4), 0);
  const int w = layer.w, h = layer.h;
  bool partial = false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Recomputes each block sum with plain indices, independently of the pointer stepping in
      // Downsample.
      unsigned sum = 0;
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) sum += layer.text4[size_t(4 * y + r) * 4 * w + 4 * x + c];
      ASSERT_EQ(layer.text1[size_t(y) * w + x], sum >> 4) << x << "," << y;
      // Notes whether some pixel lies strictly between 0 and 255; if none did, the test would not
      // show that averaging took place.
      partial |= (sum >> 4) != 0 && (sum >> 4) != 255;
    }
  EXPECT_TRUE(partial);  // 11 pt does not fall on whole 4 x 4 blocks: edges are antialiased
}

TEST(TextRaster, CrispModeStillDrawsTheFourTimesLayer) {
  FakeTextEngine engine;
  TextRaster layer;
  ASSERT_TRUE(layer.Render(Text(kCrisp), Shadow(false), "abc", engine));
  EXPECT_GT(Ink(layer.text4), 0);
  EXPECT_GT(Ink(layer.text1), 0);
  // Crisp text1 is drawn directly rather than averaged from text4, so it holds only the two values
  // the engine draws.
  for (uint8_t v : layer.text1) EXPECT_TRUE(v == 0 || v == 255);
}

TEST(TextRaster, ShadowIsTheBlurredNormalisedText) {
  for (float blur : {0.0f, 0.5f, 1.0f}) {
    FakeTextEngine engine;
    TextRaster layer;
    ASSERT_TRUE(layer.Render(Text(kAntialiased, 20), Shadow(true, blur), "Ab", engine));
    const int passes = 1 + static_cast<int>(5.0 * blur);  // 1, 3, 6
    // Rebuilds the expected mask from the layer's own text1, then scales it with the same integer
    // division, so the match can be exact.
    std::vector<uint8_t> expect = BlurMask(layer.text1, layer.w, layer.h, passes);
    const unsigned peak = *std::max_element(expect.begin(), expect.end());
    // Guards the division below and makes sure there is ink to blur.
    ASSERT_GT(peak, 0u);
    for (uint8_t& v : expect) v = static_cast<uint8_t>(v * 255u / peak);
    EXPECT_EQ(layer.shadow1, expect) << blur;
    EXPECT_EQ(*std::max_element(layer.shadow1.begin(), layer.shadow1.end()), 255);
    // Each enlarged pixel must equal the small one it came from: x = 9, y = 5 maps to x = 2, y =
    // 1.
    for (int y = 0; y < 4 * layer.h; ++y)
      for (int x = 0; x < 4 * layer.w; ++x)
        ASSERT_EQ(layer.shadow4[size_t(y) * 4 * layer.w + x],
                  layer.shadow1[size_t(y / 4) * layer.w + x / 4]);
  }
}

TEST(TextRaster, ShadowOffLeavesTheShadowMasksEmpty) {
  FakeTextEngine engine;
  TextRaster layer;
  // The blur is set to its full amount to show that the on flag alone decides whether a shadow is
  // made.
  ASSERT_TRUE(layer.Render(Text(kAntialiased), Shadow(false, 1.0f), "abc", engine));
  EXPECT_EQ(Ink(layer.shadow1), 0);
  EXPECT_EQ(Ink(layer.shadow4), 0);
  // An empty caption with the shadow on: nothing to normalise, nothing divides by zero.
  ASSERT_TRUE(layer.Render(Text(kAntialiased), Shadow(true, 1.0f), "", engine));
  EXPECT_EQ(Ink(layer.shadow1), 0);
}

TEST(TextRaster, MeasureLabelsTakesTheLargestOfCaptionAndLabels) {
  FakeTextEngine engine;
  TextRaster layer;
  EXPECT_EQ(layer.MeasureLabels(Text(kCrisp), engine), (TextSize{0, 0}));  // nothing yet
  ASSERT_TRUE(layer.Render(Text(kCrisp), Shadow(false), "abc", engine));  // 21 x 15
  EXPECT_EQ(layer.MeasureLabels(layer.textParams, engine), (TextSize{21, 15}));
  // The two maxima come from different labels: "abcdef" gives the width 6 * 7 = 42 and "x\ny" the
  // height 2 * 15 = 30.
  layer.labels = {"a", "abcdef", "x\ny"};
  EXPECT_EQ(layer.MeasureLabels(layer.textParams, engine), (TextSize{42, 30}));
  // Antialiased labels are measured at four times the size and rounded up.
  EXPECT_EQ(layer.MeasureLabels(Text(kAntialiased), engine), (TextSize{47, 32}));  // 186/4, 126/4
}

TEST(TextRaster, OutOfMemoryLeavesTheLayerWithoutBuffers) {
  FakeTextEngine engine;
  TextRaster layer;
  // A successful render comes first, so the failing one has buffers to give up.
  ASSERT_TRUE(layer.Render(Text(kCrisp), Shadow(true), "abc", engine));
  layer.failAllocation = [] { return true; };
  EXPECT_FALSE(layer.Render(Text(kCrisp), Shadow(true), "abcd", engine));
  EXPECT_FALSE(layer.HasBuffers());
  EXPECT_TRUE(layer.text1.empty() && layer.text4.empty() && layer.shadow1.empty() &&
              layer.shadow4.empty());
  // Nothing reads the missing buffers.
  layer.Downsample();
  // The failed render left w and h at the size for "abcd", so this call must stop at the buffer
  // check and not at the dimensions.
  layer.BlurShadow(Shadow(true));
  EXPECT_TRUE(layer.shadow1.empty());
}

TEST(TextRaster, RealFontSmoke) {
  wg::FreeTypeTextEngine engine;
  TextRaster layer;
  TextParams t = Text(kAntialiased, 12, 2, "Liberation Sans");
  ASSERT_TRUE(layer.Render(t, Shadow(true, 0.3f), "your text", engine));
  // Ranges instead of exact sizes, because the metrics come from the real font.
  EXPECT_GT(layer.w, 40);
  EXPECT_LT(layer.w, 120);
  EXPECT_GT(layer.h, 16);
  EXPECT_LT(layer.h, 30);
  EXPECT_GT(Ink(layer.text1), 50);
  // Holds for whatever ink the font gives: normalising maps the peak to exactly 255.
  EXPECT_EQ(*std::max_element(layer.shadow1.begin(), layer.shadow1.end()), 255);
  // Ink stays inside the layer's 3-pixel margin, give or take the 4x rounding.
  for (int y = 0; y < layer.h; ++y)
    for (int x = 0; x < layer.w; ++x)
      if (x < 2 || y < 2 || x >= layer.w - 2 || y >= layer.h - 2) {
        EXPECT_EQ(layer.text1[size_t(y) * layer.w + x], 0) << x << "," << y;
      }
}
