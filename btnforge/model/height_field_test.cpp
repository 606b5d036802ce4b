/*
 * Tests the relief builder on whole buttons: the value range and random draw count of a flat one,
 * positive heights across shapes 0..10, a bevel that rounds down to nothing, and a size mismatch.
 * Each test builds spans from a block first, because the height field needs both to agree.
 */
#include "btnforge/model/height_field.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/random15.h"
#include "btnforge/model/test_blocks.h"

using namespace btnforge;
using btnforge::testing::PlainBlock;
using btnforge::testing::ReliefBlock;

namespace {

// Counts first to last inclusive and skips empty spans, as the column pass does when it adds up
// its draws.
uint64_t ColumnPixels(const ShapeSpans& s) {
  uint64_t n = 0;
  for (const SpanRecord& c : s.Columns())
    if (!c.Empty()) n += static_cast<uint64_t>(c.last - c.first + 1);
  return n;
}

}  // namespace

TEST(HeightField, FlatButtonIsJitterAboveOneHundredth) {
  ButtonParams p = PlainBlock(2, 160, 60);
  ShapeSpans spans;
  spans.Build(p);
  HeightField hf;
  wg::Random15 random;
  ASSERT_TRUE(hf.Build(p, spans, random));
  // The column pass uses the same amplitude: the diagonal is about 170.9, so A is about 0.0171.
  const float A = std::sqrt(160.0f * 160.0f + 60.0f * 60.0f) * 0.0001f;
  for (const SpanRecord& c : spans.Columns())
    for (int y = c.first; y <= c.last; ++y) {
      const float v = hf.At(c.index, y);
      ASSERT_GE(v, 0.01f);
      ASSERT_LT(v, 0.01f + A);
    }
  // One draw per pixel of every column span.
  wg::Random15 expected;
  expected.Skip(ColumnPixels(spans));
  EXPECT_EQ(random.State(), expected.State());
}

TEST(HeightField, EveryPixelOfAColumnSpanIsPositiveAndFinite) {
  for (int shape = 0; shape <= 10; ++shape) {
    ButtonParams p = ReliefBlock(shape, 200, 64);
    p.mirrorH = shape & 1;
    p.splitH = 1;
    p.splitPosH = 0.3f;
    p.profileMethodH = 1;
    p.borderShape = shape % 6;
    ShapeSpans spans;
    spans.Build(p);
    HeightField hf;
    ASSERT_TRUE(hf.Build(p, spans));
    // Pixels outside the spans may stay 0, so the whole field is only held to v >= 0; the loop
    // below is strict.
    for (float v : hf.Values()) ASSERT_TRUE(std::isfinite(v) && v >= 0) << shape;
    for (const SpanRecord& c : spans.Columns())
      for (int y = c.first; y <= c.last; ++y) ASSERT_GT(hf.At(c.index, y), 0.0f) << shape;
  }
}

TEST(HeightField, ThinBorderOnASmallButtonHasNoZeroWidthBevel) {
  // c = 0.2 * 0.05 = 0.01: a 12 x 12 picture would get a bevel of 0 pixels.
  ButtonParams p = PlainBlock(1, 12, 12);
  // The diagonal is about 17, and 0.01 of it truncates to 0. Without the one-pixel minimum the
  // ramps would divide by zero.
  p.borderWidth = 0.0f;
  p.bevelLeft = p.bevelRight = p.bevelTop = p.bevelBottom = 1;
  ShapeSpans spans;
  spans.Build(p);
  HeightField hf;
  ASSERT_TRUE(hf.Build(p, spans));
  for (float v : hf.Values()) ASSERT_TRUE(std::isfinite(v));
}

TEST(HeightField, RefusesASizeThatDoesNotMatchTheSpans) {
  ButtonParams p = PlainBlock(1, 12, 12);
  ShapeSpans spans;
  spans.Build(p);
  // Changed after the spans were built, so block and spans disagree.
  p.width = 13;
  HeightField hf;
  EXPECT_FALSE(hf.Build(p, spans));
}
