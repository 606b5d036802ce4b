/*
 * Checks the variant table and its application to a design with hand-worked numbers. The tests
 * cover hue wrapping and accumulation, fixed sizes with their limits, auto-size margins in each
 * column, and finally that MakeVariant leaves the other parameters alone.
 */
#include "btnforge/images/template_variants.h"

#include <gtest/gtest.h>

namespace bf {
namespace {

using btnforge::ButtonParams;

TEST(TemplateVariants, HueWrapsOnceAndStepsAccumulateInSinglePrecision) {
  struct Case {
    float hue, step, want;
  } cases[] = {
      {230.0f, 12.6f, 3.6f},      // above 239: one subtraction
      {239.0f, 252.0f, 252.0f},   // 491 - 239 stays above 239: still one subtraction
      {-5.0f, 0.0f, 234.0f},      // below 0: one addition
      {100.0f, 0.0f, 100.0f},
  };
  // The expected values are decimal fractions that float cannot hold exactly, hence the tolerance.
  for (const Case& c : cases) EXPECT_NEAR(WrapHueOnce(c.hue + c.step), c.want, 1e-3) << c.hue;

  ButtonParams p{};
  p.width = 50;
  p.height = 20;
  const auto table = TemplateVariantTable(p, 0, 0);
  float s = 0.0f;
  // s repeats the same float additions as the table, so exact equality is right here; computing k
  // * 12.6f could differ in the last bits.
  for (int k = 0; k < kTemplateVariants; ++k, s += 12.6f) EXPECT_EQ(table[k].hueStep, s) << k;
  EXPECT_NE(table[20].hueStep, 252.0f);  // float accumulation, not 12.6 x 20
}

TEST(TemplateVariants, SizesWithoutAutoSizeShrinkPerRowAndAreHeldToTheLimits) {
  struct Case {
    int width, height, row, wantW, wantH;
  } cases[] = {
      {100, 30, 0, 100, 30}, {100, 30, 1, 98, 29}, {100, 30, 6, 88, 24},
      {10, 6, 6, 3, 3},  // would be -2 x 0
      {1200, 1005, 0, 1000, 1000},
  };
  for (const Case& c : cases) {
    ButtonParams p{};
    p.width = c.width;
    p.height = c.height;
    const auto table = TemplateVariantTable(p, 999, 999);  // the extent is for auto size only
    // All three columns must agree, since without auto size only the row decides the size; column
    // * 7 + row is the entry's index.
    for (int column = 0; column < 3; ++column) {
      const TemplateVariant& v = table[column * 7 + c.row];
      EXPECT_EQ(v.width, c.wantW) << c.width << " row " << c.row;
      EXPECT_EQ(v.height, c.wantH) << c.height << " row " << c.row;
    }
  }
}

TEST(TemplateVariants, AutoSizeMarginsPerColumnAndSizesFromTheTextExtent) {
  ButtonParams p{};
  p.autoSize = 1;
  p.marginH = 10;
  p.marginV = 5;
  const auto table = TemplateVariantTable(p, 60, 14);
  // The document's (10, 5) loses (2, 1) per row, reaches the floor of (4, 2) in row 3 and stays
  // there.
  const int outer[7][2] = {{10, 5}, {8, 4}, {6, 3}, {4, 2}, {4, 2}, {4, 2}, {4, 2}};
  for (int j = 0; j < 7; ++j) {
    for (int column : {0, 2}) {
      const TemplateVariant& v = table[column * 7 + j];
      EXPECT_EQ(v.marginH, outer[j][0]) << column << "," << j;
      EXPECT_EQ(v.marginV, outer[j][1]) << column << "," << j;
      EXPECT_EQ(v.width, 60 + 2 * outer[j][0]);
      EXPECT_EQ(v.height, 14 + 2 * outer[j][1]);
    }
    // The middle column ignores the document's margins and grows from (4, 2) to (16, 8).
    EXPECT_EQ(table[7 + j].marginH, 4 + 2 * j);
    EXPECT_EQ(table[7 + j].marginV, 2 + j);
  }
  // 2000 + 2 * 10 = 2020 is cut to 1000. Entry 7 is the first of the middle column, where an empty
  // text still gives 0 + 2 * 2 = 4.
  EXPECT_EQ(TemplateVariantTable(p, 2000, 1)[0].width, 1000);
  EXPECT_EQ(TemplateVariantTable(p, 0, 0)[7].height, 4);
}

TEST(TemplateVariants, VariantChangesOnlyTheSixHuesTheSizeAndAutoSizeMargins) {
  ButtonParams p{};
  p.width = 80;
  p.height = 24;
  p.marginH = 7;
  p.marginV = 3;
  p.light1Color.h = 230;
  p.light1Color.s = 100;
  p.text.color.h = 10;
  p.background = 0x123456;
  // The margins differ from the design's 7 and 3, so copying them by mistake while auto size is
  // off would show.
  TemplateVariant v{70, 20, 4, 2, 12.6f};
  ButtonParams out = MakeVariant(p, v);
  EXPECT_NEAR(out.light1Color.h, 3.6f, 1e-3);
  EXPECT_EQ(out.light1Color.s, 100);
  EXPECT_NEAR(out.text.color.h, 22.6f, 1e-3);
  EXPECT_NEAR(out.buttonShadow.color.h, 12.6f, 1e-3);
  EXPECT_EQ(out.width, 70);
  EXPECT_EQ(out.marginH, 7);  // margins follow the table with auto size only
  // Nothing else changed: with the hues and the size put aside both blocks are equal.
  const auto without_hues = [&p](ButtonParams b) {
    b.width = p.width;
    b.height = p.height;
    for (auto* c : {&b.light1Color, &b.light2Color, &b.selfIllumColor, &b.text.color, &b.buttonShadow.color,
                    &b.textShadow.color}) {
      c->h = 0;
    }
    return b;
  };
  EXPECT_EQ(without_hues(out), without_hues(p));

  // The same entry applied again with auto size on must now carry its margins over.
  p.autoSize = 1;
  out = MakeVariant(p, v);
  EXPECT_EQ(out.marginH, 4);
  EXPECT_EQ(out.marginV, 2);
}

}  // namespace
}  // namespace bf
