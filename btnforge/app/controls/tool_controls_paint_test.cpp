// The tool windows' owner-drawn controls: pictures, pointer rules and the slider's entry list.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>

#include "btnforge/app/controls/color_button_paint.h"
#include "btnforge/app/controls/gradient_slider_paint.h"
#include "btnforge/app/controls/list_items_paint.h"
#include "btnforge/app/controls/tool_controls_paint.h"
#include "btnforge/model/texture_maps.h"

namespace btnforge {
namespace {

const wg::ControlPalette kPal = wg::ControlPalette::Fixed();
// NaN compares false with everything, so a plain range check can let it through; the cases below
// expect it to land at the low end.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// A width of 110 leaves a span of 100 pixels from 5 to 105, so x = 55 gives (55 - 5) / 100 = 0.5,
// and -40 and 500 are held to the ends.
TEST(MarkerSlider, ValueFromPointerHeldAndRefusedWhenNarrow) {
  struct Case { int x, w; std::optional<float> v; } cases[] = {
      {5, 110, 0.0f}, {-40, 110, 0.0f}, {105, 110, 1.0f}, {500, 110, 1.0f}, {55, 110, 0.5f},
      {5, 10, std::nullopt}, {3, 0, std::nullopt},
  };
  for (const auto& k : cases) EXPECT_EQ(MarkerSliderValue(k.x, k.w), k.v) << k.x << "/" << k.w;
}

TEST(MarkerSlider, DisabledIsDottedGreyAndStillShowsItsValue) {
  wg::PixelCanvas on(114, 14), off(114, 14);
  PaintMarkerSlider(on, 1.0f, false, kPal);
  PaintMarkerSlider(off, 1.0f, true, kPal);
  const int m = MarkerSliderX(1.0f, 114);
  EXPECT_EQ(m, 107);
  int solid = 0, grey = 0, gaps = 0;
  // Row 5 is the track's long run, from 7 to 114 - 7 = 107. A dotted line needs only more than 40
  // pixels each of pen and background out of the 100, so the exact dot pattern is left open.
  for (int x = 7; x < 107; ++x) {
    solid += on.At(x, 5) == kPal.btnText;
    grey += off.At(x, 5) == kPal.grayText;
    gaps += off.At(x, 5) == kPal.btnFace;
  }
  EXPECT_EQ(solid, 100);
  EXPECT_GT(grey, 40);
  EXPECT_GT(gaps, 40);
  EXPECT_EQ(on.At(m - 5, 11), kPal.btnText) << "triangle's base";
  EXPECT_EQ(MarkerSliderX(kNaN, 114), 7);
  EXPECT_EQ(MarkerSliderX(1e30f, 114), 107);
}

TEST(OffsetPad, InnerRectangleFromThreeToThirteen) {
  // 0.55 gives 5.5, cut to 5, plus 3 = 8: the fraction is dropped, not rounded.
  for (auto [v, at] : {std::pair{0.0f, 3}, {1.0f, 13}, {kNaN, 3}, {1e30f, 13}, {0.55f, 8}}) {
    EXPECT_EQ(OffsetPadInner(v), at) << v;
  }
  wg::PixelCanvas c(60, 60);
  // Both offsets are 13 and the inner rectangle is 60 - 16 = 44 pixels wide, so it covers 13 to
  // 56: white frame at 13, fill from 14 to 55.
  PaintOffsetPad(c, 1.0f, 1.0f, kPal);
  EXPECT_EQ(c.At(13, 13), 0xFFFFFFu);
  EXPECT_EQ(c.At(14, 14), 0xC8C8C8u);
  EXPECT_EQ(c.At(13 + 44 - 2, 13 + 44 - 2), 0xC8C8C8u);
}

TEST(GradientSlider, StripAndThumbEnds) {
  EXPECT_EQ(GradientStripColor(GradientMode::Hue, 0.5f, 0.0f), 0xFF0000u) << "red in the middle";
  const wg::PackedPixel end = wg::HslColor(119.5f, 240, 120).HSL2RGB().ToPackedRgb();
  EXPECT_EQ(GradientStripColor(GradientMode::Hue, 0.0f, 0.0f), end);
  EXPECT_EQ(GradientStripColor(GradientMode::Grey, 1.0f, 0.0f), 0xFFFFFFu);
  // Without saturation the three channels are equal, at 0x7F, one below the middle value 0x80.
  EXPECT_EQ(GradientStripColor(GradientMode::Saturation, 0.0f, kNaN), 0x808080u - 0x010101u);
  // The thumb is 12 pixels wide, so at position 1 its left edge is 200 - 12 = 188 and its right
  // column, left + 11, is the canvas's last.
  for (auto [pos, left] : {std::pair{0.0f, 0}, {1.0f, 188}, {kNaN, 0}}) {
    wg::PixelCanvas c(200, 21);
    PaintGradientSlider(c, GradientMode::Hue, pos, 0.0f, kPal);
    EXPECT_EQ(c.At(left, 0), 0x000000u) << pos;
    EXPECT_EQ(c.At(left + 11, 20), 0xFFFFFFu) << pos;
    EXPECT_EQ(c.At(left + 5, 1), kGradientThumbColor) << pos;
  }
}

// An entry remembers a field by its byte offset and takes its start value from the block given to
// Add.
TEST(GradientEntries, FloatFieldsByOffsetAtMost99) {
  ButtonParams block{};
  block.light1Color.h = 42.0f;
  GradientEntries entries;
  EXPECT_FALSE(entries.Add(block, offsetof(ButtonParams, width))) << "not a float";
  EXPECT_FALSE(entries.Add(block, 2)) << "no field starts here";
  ASSERT_TRUE(entries.Add(block, offsetof(ButtonParams, light1Color)));
  EXPECT_EQ(entries.Entries()[0].start, 42.0f);
  ButtonParams other{};
  GradientEntries::Field(other, entries.Entries()[0]) = 7.0f;
  EXPECT_EQ(other.light1Color.h, 7.0f) << "applies to the block it is handed";
  // One entry is already in, so these 98 bring the list to 99. The same offset is added each time,
  // so duplicates count towards the limit.
  for (int i = 1; i < 99; ++i) ASSERT_TRUE(entries.Add(block, offsetof(ButtonParams, light2Color)));
  EXPECT_FALSE(entries.Add(block, offsetof(ButtonParams, light2Color))) << "a 100th is refused";
}

TEST(ColorButtons, DisabledSwatchesAreHatched) {
  wg::PixelCanvas a(40, 24), b(40, 24);
  PaintColorButton(a, wg::MakeColorRef(0, 0, 255), true, kPal);
  PaintHslColorButton(b, {0, 240, 120}, true, kPal);
  // Row 12 runs through the middle of both swatches and must hold the swatch colour as well as the
  // button face showing between. Canvas pixels keep red in the high byte, so the blue swatch reads
  // 0x0000FF and the red one 0xFF0000.
  for (auto* c : {&a, &b}) {
    bool colour = false, face = false;
    for (int x = 3; x < 37; ++x) {
      colour |= c->At(x, 12) == (c == &a ? 0x0000FFu : 0xFF0000u);
      face |= c->At(x, 12) == kPal.btnFace;
    }
    EXPECT_TRUE(colour && face);
  }
  EXPECT_EQ(a.At(0, 0), kPal.light3d);
}

TEST(ListItems, ShapeAndTextureItemsFromTheirSources) {
  const ShapeStrips strips = BuildShapeStrips();
  EXPECT_EQ(strips.normal.Width(), 1100);
  // The canvas starts in a marker colour, so a pixel the painter left alone can be recognised.
  wg::PixelCanvas item(160, kShapeItemHeight, 0x123456);
  PaintShapeItem(item, &strips.normal, nullptr, 11, false);
  EXPECT_EQ(item.At(30, 20), 0x123456u) << "nothing without both strips";
  PaintShapeItem(item, &strips.normal, &strips.selected, 11, false);
  // Shape 11 starts at (11 - 1) * 100 = 1000 in the strip, and its 100 x 25 preview lies at (25,
  // 15) in the item.
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 100; ++x) ASSERT_EQ(item.At(25 + x, 15 + y), strips.normal.At(1000 + x, y));
  }
  PaintShapeItem(item, &strips.normal, &strips.selected, 3, true);
  EXPECT_EQ(item.At(10, 5), 0x000080u);
  EXPECT_EQ(item.At(12, 7), 0x80FFFFu);

  const auto maps = BuiltInTextureMaps();
  // A group is 64 x 640 = 40960 bytes, so this is the second group of the built-in maps.
  const std::span<const uint8_t> group(maps.data() + 40960, 40960);
  wg::PixelCanvas t(120, kTextureItemHeight);
  PaintTextureItem(t, group, 4, false, kPal);
  // Tile 4 starts at row 3 * 64 = 192 of the group; this is the grey at its pixel (1, 1). Pixel
  // (0, 0) would not do, since the item has black at that corner.
  const uint32_t g = group[(3 * 64 + 1) * 64 + 1];
  EXPECT_EQ(t.At(30 + 1, 5 + 1), wg::PackRgbBytes(g, g, g));
  EXPECT_EQ(t.At(30, 5), 0x000000u);
}

TEST(ToolControls, TinySizesDrawAFlatFill) {
  for (int w = 0; w <= 4; ++w) {
    for (int h = 0; h <= 4; ++h) {
      wg::PixelCanvas c(w, h);
      PaintMarkerSlider(c, kNaN, true, kPal);
      PaintOffsetPad(c, kNaN, 1e30f, kPal);
      PaintGradientSlider(c, GradientMode::Hue, kNaN, kNaN, kPal);
      PaintColorButton(c, 0xFF, true, kPal);
      // With a zero width or height there is no pixel to read, and the painters only have to
      // return. Otherwise the corner shows what PaintColorButton, the last to draw, left there.
      if (w && h) {
        EXPECT_EQ(c.At(w - 1, h - 1), kPal.darkShadow3d);
      }
    }
  }
}

}  // namespace
}  // namespace btnforge
