/*
 * Checks ClampedParams from both sides: a block filled with out-of-range values must come back
 * inside its ranges, and values already in range must come back unchanged.
 */
#include "btnforge/model/clamped_params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace btnforge;

TEST(ClampedParams, BringsHostileValuesIntoTheirRanges) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  ButtonParams p;
  std::memset(static_cast<void*>(&p), 0xFF, sizeof p);  // every int -1, every float NaN, no string terminated
  p.width = 100000;
  p.height = -5;
  p.marginH = 1 << 30;
  p.text.pointSize = 1000;
  // An infinity goes to the end on its side, 1 and 0 here, while a NaN has no side and becomes the
  // lower end.
  p.buttonShadow.x = inf;
  p.buttonShadow.y = -inf;
  p.textShadow.blur = 7.0f;
  p.textureOpacity = nan;
  p.depthV = 0;

  const ButtonParams c = ClampedParams(p);
  EXPECT_EQ(c.width, 1000);
  EXPECT_EQ(c.height, 3);
  EXPECT_EQ(c.marginH, 100);
  EXPECT_EQ(c.marginV, 0);
  EXPECT_EQ(c.text.pointSize, 48);
  EXPECT_EQ(c.buttonShadow.x, 1.0f);
  EXPECT_EQ(c.buttonShadow.y, 0.0f);
  // Not set above, so this is still the NaN of the fill.
  EXPECT_EQ(c.buttonShadow.blur, 0.0f);
  EXPECT_EQ(c.textShadow.blur, 1.0f);
  EXPECT_EQ(c.textShadow.x, 0.0f);
  EXPECT_EQ(c.textureOpacity, 0.0f);
  EXPECT_EQ(c.depthV, 1);
  // The fill left -1 here; the lower end of a depth is 1, not 0.
  EXPECT_EQ(c.depthH, 1);
  EXPECT_EQ(c.borderWidth, 0.0f);
  EXPECT_EQ(c.shininess, 0);
  EXPECT_LT(strnlen(c.text.text, sizeof c.text.text), sizeof c.text.text);
  EXPECT_LT(strnlen(c.text.face, sizeof c.text.face), sizeof c.text.face);
  // The fill left 0xFF in this byte, so a NUL can only come from the clamp.
  EXPECT_EQ(c.text.labels[sizeof c.text.labels - 1], '\0');
  // Colours and selections are left to their readers.
  EXPECT_TRUE(std::isnan(c.light1Color.h));
  EXPECT_EQ(c.textureGroup, -1);
}

TEST(ClampedParams, LeavesValuesInRangeAlone) {
  ButtonParams p{};
  p.width = 120;
  p.height = 30;
  p.text.pointSize = 12;
  p.buttonShadow = ShadowParams{1, HslColor(0, 0, 0), 0.7f, 0.3f, 0.25f};
  p.depthV = p.depthH = 10;
  std::strcpy(p.text.text, "your text");
  ButtonParams c = ClampedParams(p);
  EXPECT_EQ(c.width, 120);
  EXPECT_EQ(c.text.pointSize, 12);
  EXPECT_EQ(c.buttonShadow.x, 0.7f);
  EXPECT_EQ(c.buttonShadow.blur, 0.25f);
  EXPECT_STREQ(c.text.text, "your text");
  // Clamping is idempotent: a block that is already clamped passes through with the same result.
  EXPECT_TRUE(c == ClampedParams(c));
}
