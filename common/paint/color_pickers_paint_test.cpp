// The pickers' pictures and hit tests: the pixel facts the colour dialog relies on.
#include "common/paint/color_pickers_paint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace wg {
namespace {

const ControlPalette kPal = ControlPalette::Fixed();

TEST(PixelCanvas, RectanglesAndLinesExcludeTheirFarEdge) {
  PixelCanvas c(10, 10, 0);
  // This covers columns 2 to 4 and rows 2 to 3, so (5, 3) and (4, 4) are the first pixels outside.
  c.FillRect(2, 2, 5, 4, 1);
  EXPECT_EQ(c.At(4, 3), 1u);
  EXPECT_EQ(c.At(5, 3), 0u);
  EXPECT_EQ(c.At(4, 4), 0u);
  c.Line(0, 8, 6, 8, 2);
  EXPECT_EQ(c.At(5, 8), 2u);
  EXPECT_EQ(c.At(6, 8), 0u);
  c.Frame3d(0, 0, 10, 10, 3, 4);
  EXPECT_EQ(c.At(9, 0), 4u) << "bottom-right colour owns the top-right corner";
  EXPECT_EQ(c.At(0, 9), 4u) << "and the bottom-left one";
  c.FillRect(-5, -5, 100, 100, 7);  // clipped, no fault
  EXPECT_EQ(c.At(9, 9), 7u);
}

TEST(PixelCanvas, HatchCrossesAndDotsAlternate) {
  PixelCanvas c(8, 8, 0);
  // Lines run where x = y or x = 7 - y within the tile: (3, 3) and (4, 3) lie on one each, (1, 3)
  // on neither.
  c.HatchRect(0, 0, 8, 8, 1, 2);
  EXPECT_EQ(c.At(3, 3), 1u);
  EXPECT_EQ(c.At(4, 3), 1u);
  EXPECT_EQ(c.At(1, 3), 2u);
  PixelCanvas d(12, 1, 0);
  // From phase 0, pixels 0 to 2 are drawn, 3 to 5 are skipped and 6 starts the next dash.
  int phase = 0;
  d.DottedLine(0, 0, 12, 0, 9, phase);
  EXPECT_EQ(d.At(0, 0), 9u);
  EXPECT_EQ(d.At(3, 0), 0u);
  EXPECT_EQ(d.At(6, 0), 9u);
}

TEST(HlGrid, RowsColumnsAndRounding) {
  const HlGrid grid(216, 164);
  PixelCanvas c(216, 164);
  grid.Paint(c, kPal);
  // The middle of a cell stays clear of the separators and the sunken edge, so its pixel is the
  // cell's own colour.
  auto centre = [&](int r, int col) {
    int l, t, rr, b;
    grid.CellRect(r, col, l, t, rr, b);
    return std::pair{(l + rr) / 2, (t + b) / 2};
  };
  auto [x0, y0] = centre(0, 0);
  auto [x16, y16] = centre(0, 16);
  EXPECT_EQ(c.At(x0, y0), 0x000000u);
  EXPECT_EQ(c.At(x16, y16), 0xFFFFFFu);
  EXPECT_EQ(HlGrid::CellColor(1, 0).h, 60.0f);
  EXPECT_EQ(HlGrid::CellColor(10, 0).h, 0.0f) << "hue rows wrap at 240";
  EXPECT_EQ(HlGrid::CellColor(12, 0).h, 40.0f);
  EXPECT_EQ(HlGrid::CellColor(5, 0).l, 20.0f);
  EXPECT_EQ(HlGrid::CellColor(5, 16).l, 220.0f);
  // The grid rounds, the swatch truncates: the same colour differs by one.
  auto [x, y] = centre(3, 8);
  // Row 3 gives hue 2 * 20 + 60 = 100, and column 8 gives lightness 20 + 8 * 12.5 = 120.
  const auto chosen = grid.Hit(x, y);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->h, 100.0f);
  EXPECT_EQ(chosen->s, 240.0f);
  EXPECT_EQ(chosen->l, 120.0f);
  // Blue is one half here, and 127.5 rounds to 0x80 but truncates to 0x7F.
  EXPECT_EQ(c.At(x, y), 0x00FF80u);
  EXPECT_EQ(SwatchColor(*chosen), 0x00FF7Fu);
}

TEST(HlGrid, PressesOutsideTheCellsChooseNothing) {
  const HlGrid grid(216, 164);
  // Coordinate 0 is the border pixel, and a coordinate equal to the width or height is already
  // outside.
  for (auto [x, y] : {std::pair{0, 50}, {50, 0}, {216, 50}, {50, 164}, {-3, 10}}) {
    EXPECT_FALSE(grid.Hit(x, y)) << x << "," << y;
  }
  EXPECT_FALSE(HlGrid(2, 2).Hit(1, 1)) << "no cell width, no cell";
}

TEST(HueSlider, MarkerCentreAtTwoAndNinetyEightPercent) {
  struct Case { float v; int w; int x; } cases[] = {
      {0.0f, 200, 4}, {1.0f, 200, 196}, {0.5f, 200, 100},
      {std::numeric_limits<float>::quiet_NaN(), 200, 4}, {1e30f, 200, 196}, {-5.0f, 200, 4},
  };
  // The ends are 0.02 * 200 = 4 and 0.98 * 200 = 196. NaN falls to the low end, and values out of
  // range stop at the nearer one.
  for (const auto& k : cases) EXPECT_EQ(MarkerCentre(k.v, k.w), k.x) << k.v;
  PixelCanvas c(200, 28);
  PaintHueSlider(c, 0.0f, kPal);
  // The marker sits at x = 4, so the expected colour before inversion is that of strip column 4.
  // The upper arm covers rows 7 to 11, with its black core in rows 8 to 10.
  const PackedPixel strip = SwatchColor({4.0f / 199.0f * 239.0f, 240.0f, 120.0f});
  EXPECT_EQ(c.At(4, 14), strip ^ 0xFFFFFFu) << "the marker's centre is inverted";
  EXPECT_EQ(c.At(4, 9), 0x000000u) << "the arm above is black";
  EXPECT_EQ(c.At(4, 11), 0xFFFFFFu) << "outlined in white";
}

TEST(DragFraction, HeldToTheControlAndRefusedWhenNarrow) {
  struct Case { int x, extent; std::optional<float> v; } cases[] = {
      {-20, 100, 0.0f}, {0, 100, 0.0f}, {50, 100, 0.5f}, {100, 100, 1.0f}, {400, 100, 1.0f},
      {5, 10, std::nullopt}, {0, 0, std::nullopt},
  };
  // Positions past either end are held, while an extent of exactly 10 is still refused.
  for (const auto& k : cases) EXPECT_EQ(DragFraction(k.x, k.extent), k.v) << k.x << "/" << k.extent;
}

TEST(SlSlider, TopRowBlackLeftColumnGreyAndExactSegmentEnds) {
  // Lightness 0 must give black and 240 white whatever the hue, so both ends of the hue range and
  // a value between are tried.
  for (float hue : {0.0f, 0.4f, 1.0f}) {
    PixelCanvas c(200, 200);
    PaintSlField(c, hue);
    for (int x = 0; x < 200; ++x) ASSERT_EQ(c.At(x, 0), 0u) << x;
    for (int y = 0; y < 200; ++y) {
      const PackedPixel p = c.At(0, y);
      ASSERT_TRUE(PackedRed(p) == PackedGreen(p) && PackedGreen(p) == PackedBlue(p)) << y;
    }
    EXPECT_EQ(c.At(0, 199), 0xFFFFFFu);
    // A segment's start is an exact conversion: the third one starts at floor(2 * 200/3).
    const float l = 100.0f / 199.0f * 240.0f;
    // The second piece also writes column 133, but the third one starts there and overwrites it,
    // so the exact conversion must survive.
    const Vector3 v = HslColor(hue * 239.0f, 133.0f / 199.0f * 240.0f, l).HSL2RGB();
    EXPECT_EQ(c.At(133, 100), PackRgbBytes(static_cast<int>(v.x * 255), static_cast<int>(v.y * 255),
                                          static_cast<int>(v.z * 255)));
  }
}

TEST(Pickers, TinySizesAndWildValuesDrawWithoutFault) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // These sizes fall on both sides of the sliders' minimums, while the grid stays below its own 19
  // by 15. Invalid fractions must still give usable marker positions and hues.
  for (int w = 0; w <= 4; ++w) {
    for (int h = 0; h <= 4; ++h) {
      PixelCanvas c(w, h);
      PaintColorInd(c, 0x123456, true, kPal);
      HlGrid(w, h).Paint(c, kPal);
      EXPECT_FALSE(HlGrid(w, h).Hit(1, 1));
      PaintHueSlider(c, nan, kPal);
      PaintSlSlider(c, nan, 1e30f, -1e30f, kPal);
    }
  }
  PixelCanvas c(3, 3);
  PaintSlSlider(c, 0.5f, 0.5f, 0.5f, kPal);
  EXPECT_EQ(c.At(1, 1), kPal.btnFace) << "below its minimum the field is a flat fill";
}

TEST(ColorInd, DisabledSwatchIsHatchedInsideItsFrames) {
  PixelCanvas c(40, 30);
  PaintColorInd(c, 0x3366CC, true, kPal);
  EXPECT_EQ(c.At(0, 0), 0x000000u);
  EXPECT_EQ(c.At(1, 1), 0xFFFFFFu);
  // The inside is 36 by 26, or 936 pixels. The hatch colours 16 of every 64, so about 234 pixels
  // show the colour and 702 the face; the bounds below leave wide room.
  int colour = 0, face = 0;
  for (int y = 2; y < 28; ++y) {
    for (int x = 2; x < 38; ++x) {
      colour += c.At(x, y) == 0x3366CCu;
      face += c.At(x, y) == kPal.btnFace;
    }
  }
  EXPECT_GT(colour, 100);
  EXPECT_GT(face, 400);
}

TEST(PenCursor, NibAtTheHotSpot) {
  const auto img = PenCursorImage();
  // The hot spot must hold a black pixel, and the far corner must stay transparent.
  EXPECT_EQ(img[kPenCursorHotY * kPenCursorSize + kPenCursorHotX], 1);
  EXPECT_EQ(img[0], 0);
}

}  // namespace
}  // namespace wg
