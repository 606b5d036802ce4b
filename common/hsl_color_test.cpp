/*
 * Pins down the colour conversions with exact values, clamping, rounding and round trips. Several
 * expectations are equalities on floats, so reordering the arithmetic in the conversions can break
 * them even when the colours look the same. The float and packed forms are tested side by side
 * because they differ in their grey threshold and in rounding.
 */
#include "common/hsl_color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wg {
namespace {

void ExpectRgb(const Vector3& v, float r, float g, float b) {
  EXPECT_NEAR(v.x, r, 1e-6f);
  EXPECT_NEAR(v.y, g, 1e-6f);
  EXPECT_NEAR(v.z, b, 1e-6f);
}

TEST(HslColor, PrimariesAndWhite) {
  ExpectRgb(HslColor(0, 240, 120).HSL2RGB(), 1, 0, 0);
  ExpectRgb(HslColor(80, 240, 120).HSL2RGB(), 0, 1, 0);
  ExpectRgb(HslColor(160, 240, 120).HSL2RGB(), 0, 0, 1);
  // With saturation 0 the hue has no effect, so any hue must give white.
  for (float h : {0.0f, 57.0f, 239.0f}) {
    ExpectRgb(HslColor(h, 0, 240).HSL2RGB(), 1, 1, 1);
  }
}

TEST(HslColor, ConversionClampsButConstructorDoesNot) {
  const HslColor c(250, 300, -4);
  EXPECT_EQ(c.h, 250);
  EXPECT_EQ(c.s, 300);
  EXPECT_EQ(c.l, -4);
  // Hue 250 converts as 239 (358.5 degrees), not as 10.
  const Vector3 over = HslColor(250, 240, 120).HSL2RGB();
  const Vector3 top = HslColor(239, 240, 120).HSL2RGB();
  EXPECT_EQ(over, top);
  // Blue reads the hue curve at 358.5 - 120 = 238.5 degrees, which is (240 - 238.5) / 60 = 0.025.
  ExpectRgb(top, 1, 0, 0.025f);
  EXPECT_NE(over, HslColor(10, 240, 120).HSL2RGB());
  // NaN reads as 0 rather than spreading.
  const Vector3 nan = HslColor(NAN, 240, 120).HSL2RGB();
  EXPECT_EQ(nan, HslColor(0, 240, 120).HSL2RGB());
}

TEST(HslColor, GreyThresholdDiffersBetweenFloatAndPackedForms) {
  // A saturation of 0.01 is about 0.00004 on the 0..1 scale: below the float form's threshold of
  // 0.0001, but not zero.
  const Vector3 f = HslColor(0, 0.01f, 120).HSL2RGB();
  EXPECT_EQ(f.x, f.y);
  EXPECT_EQ(f.y, f.z);
  const PackedPixel p = HslToPackedRgb(0, 0.01f, 120);
  // Not grey in the packed form, but within one step of 1/255 of the float result.
  for (int shift : {16, 8, 0}) {
    const int byte = static_cast<int>((p >> shift) & 0xFF);
    EXPECT_LE(std::fabs(byte / 255.0f - f.x), 1.0f / 255.0f);
  }
}

TEST(HslColor, PackedForm) {
  // Hue 199 is 298.5 degrees, so red reads the curve at 58.5 after the wrap: 0.975, or 248.6 of
  // 255. The packed form rounds that to 0xF9, and plain truncation below gives 0xF8.
  struct Case {
    float h, s, l;
    PackedPixel want;
  } cases[] = {
      {0, 240, 120, 0xFF0000}, {40, 240, 120, 0xFFFF00}, {77, 0, 120, 0x808080},
      {0, 0, 240, 0xFFFFFF},   {120, 240, 60, 0x008080}, {199, 240, 120, 0xF900FF},
      {0, 0, 0, 0x000000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HslToPackedRgb(c.h, c.s, c.l), c.want) << c.h << "," << c.s << "," << c.l;
  }
  // The float form truncates without the rounding term.
  EXPECT_EQ(HslColor(199, 240, 120).HSL2RGB().ToPackedRgb(), 0xF800FFu);
  // Halfway up the rise: 0.5 * 255 + 0.5 is exactly 128.
  EXPECT_EQ(HueToChannelByte(0, 1, 30), 128);
}

TEST(HslColor, HueToChannelWrapsOnce) {
  EXPECT_EQ(HueToChannel(0.2f, 0.8f, 360.0f), 0.2f);  // 360 stays 360: m1
  EXPECT_EQ(HueToChannel(0.2f, 0.8f, 420.0f), 0.8f);  // 60 after the wrap
  EXPECT_EQ(HueToChannel(0.2f, 0.8f, -300.0f), 0.8f);
  // Halfway down the fall between 180 and 240 degrees.
  EXPECT_NEAR(HueToChannel(0.0f, 1.0f, 210.0f), 0.5f, 1e-6f);
}

TEST(RGB2HSL, SpecifiedValues) {
  Vector3 magenta(255, 0, 255);
  const HslColor m = RGB2HSL(magenta);
  // Red and blue tie, red is taken as the largest, and -40 + 239 gives 199 rather than 200.
  EXPECT_EQ(m.h, 199.0f);
  EXPECT_EQ(m.s, 240.0f);
  EXPECT_NEAR(m.l, 120.0f, 1e-4f);

  Vector3 grey(128, 128, 128);
  const HslColor g = RGB2HSL(grey);
  EXPECT_EQ(g.h, 160.0f);
  EXPECT_EQ(g.s, 0.0f);
  // Repeats the code's own arithmetic so that the floats match exactly; the next check confirms
  // the rounded value.
  EXPECT_EQ(g.l, 128.0f * 2 * 0.47058824f);
  EXPECT_NEAR(g.l, 120.47f, 0.01f);

  Vector3 wild(300, -5, 0);
  const HslColor r = RGB2HSL(wild);
  EXPECT_EQ(wild, Vector3(255, 0, 0));  // clamped in place
  EXPECT_EQ(r.h, 0.0f);
  EXPECT_EQ(r.s, 240.0f);
  EXPECT_NEAR(r.l, 120.0f, 1e-4f);
}

TEST(RGB2HSL, SextantsAndRoundTrip) {
  // Round trips through HSL2RGB stay within a channel step away from the wrap.
  const Vector3 colours[] = {{255, 128, 0}, {10, 200, 30}, {0, 64, 255}, {90, 90, 200}, {250, 250, 10}};
  // Taken by value, because RGB2HSL may change its argument.
  for (Vector3 c : colours) {
    const Vector3 in = c;
    // HSL2RGB returns 0..1, so the result is scaled back to 0..255 before comparing.
    const Vector3 back = RGB2HSL(c).HSL2RGB() * 255.0f;
    EXPECT_NEAR(back.x, in.x, 1.0f);
    EXPECT_NEAR(back.y, in.y, 1.0f);
    EXPECT_NEAR(back.z, in.z, 1.0f);
  }
  EXPECT_EQ(ColorRefToHsl(0x0000FF).h, 0.0f);  // red in the low byte
  // Blue sits in the high byte of a COLORREF.
  EXPECT_EQ(ColorRefToHsl(0xFF0000).h, 160.0f);
}

}  // namespace
}  // namespace wg
