/*
 * Checks vector arithmetic, normalising and the two packed colour forms against values worked out
 * by hand.
 */
#include "common/vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wg {
namespace {

TEST(Vector3, Arithmetic) {
  Vector3 a(1, 2, 3);
  const Vector3 b(4, -5, 6);
  EXPECT_EQ(a + b, Vector3(5, -3, 9));
  EXPECT_EQ(a - b, Vector3(-3, 7, -3));
  EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
  EXPECT_EQ(a.Dot(b), 12.0f);
  EXPECT_EQ(a.LengthSquared(), 14.0f);
  a += b;
  a *= 0.5f;
  EXPECT_EQ(a, Vector3(2.5f, -1.5f, 4.5f));
  EXPECT_FLOAT_EQ(Vector3(1, 1, 1).Luminance(), 1.0f);
  EXPECT_FLOAT_EQ(Vector3(1, 0, 0).Luminance(), 0.3f);
  EXPECT_FLOAT_EQ(Vector3(0, 1, 0).Luminance(), 0.5f);
}

TEST(Vector3, NormalizeKeepsZero) {
  Vector3 v(3, 0, 4);
  v.Normalize();
  // The length is sqrt(9 + 16) = 5, so the components become 3 / 5 and 4 / 5.
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.z, 0.8f);
  Vector3 zero;
  zero.Normalize();
  EXPECT_EQ(zero, Vector3(0, 0, 0));
}

TEST(Vector3, PixelForms) {
  EXPECT_EQ(Vector3(1, 0.5f, 0).ToPackedRgb(), 0xFF7F00u);  // truncated, no rounding term
  EXPECT_EQ(Vector3(1, 0.5f, 0).ToColorRef(), 0x007FFFu);
  // NaN fails both comparisons in ChannelByte and so ends up as 0, like the negative channel.
  EXPECT_EQ(Vector3(2, -1, NAN).ToPackedRgb(), 0xFF0000u);
  // 0.999 * 255 is about 254.7, which truncates to 254, or 0xFE.
  EXPECT_EQ(Vector3(0.999f, 0, 1).ToPackedRgb(), 0xFE00FFu);
}

}  // namespace
}  // namespace wg
