#include <gtest/gtest.h>

#include <cmath>

#include "btnforge/model/shape_spans.h"

using namespace btnforge;

namespace {

ShapeSpans Spans(int type, int w, int h, int sharpness = 0, bool mirrorH = false, bool mirrorV = false) {
  ShapeSpans s;
  s.Build(ShapeStyle{type, mirrorH, mirrorV, sharpness}, w, h);
  return s;
}

}  // namespace

TEST(SolveCubic, FormsAndRange) {
  // Cubic with roots 0.25, 2, 3: only 0.25 is in range.
  auto t = SolveCubic(1, -5.25f, 7.25f, -1.5f);
  ASSERT_TRUE(t);
  EXPECT_NEAR(*t, 0.25f, 1e-5);
  // Quadratic t^2 - 0.25 (a3 = 0).
  t = SolveCubic(0, 1, 0, -0.25f);
  ASSERT_TRUE(t);
  EXPECT_NEAR(*t, 0.5f, 1e-6);
  // Linear 2t - 1.
  t = SolveCubic(0, 0, 2, -1);
  ASSERT_TRUE(t);
  EXPECT_NEAR(*t, 0.5f, 1e-6);
  // t = 1 is outside [0, 1).
  EXPECT_FALSE(SolveCubic(0, 0, 1, -1));
  // All zero: no root and no division by zero.
  EXPECT_FALSE(SolveCubic(0, 0, 0, 0));
  EXPECT_FALSE(SolveCubic(0, 0, 0, 5));
}

TEST(ShapeSpans, RectangleEveryRowCoversTheWidth) {
  for (int w : {12, 40, 161}) {
    auto s = Spans(1, w, 20);
    for (const SpanRecord& r : s.Rows()) {
      EXPECT_FLOAT_EQ(r.start, -0.62345f);
      EXPECT_FLOAT_EQ(r.end, static_cast<float>(w) + 0.37655f);
      EXPECT_EQ(r.first, 0);
      EXPECT_EQ(r.last, w - 1);
    }
    for (const SpanRecord& c : s.Columns()) {
      EXPECT_EQ(c.first, 0);
      EXPECT_EQ(c.last, 19);
    }
  }
}

TEST(ShapeSpans, EllipseTopRowIsAShortRunInTheMiddle) {
  auto s = Spans(0, 40, 20);
  const SpanRecord& r = s.Rows()[0];
  EXPECT_NEAR(r.start, 11.10f, 0.05f);
  EXPECT_NEAR(r.end, 28.65f, 0.05f);
  EXPECT_EQ(r.first, 12);
  EXPECT_EQ(r.last, 28);
}

TEST(ShapeSpans, SharpEllipseIsADiamond) {
  auto s = Spans(0, 40, 20, 100);
  const SpanRecord& r = s.Rows()[5];
  EXPECT_NEAR(r.start, 8.8974f, 0.001f);
  EXPECT_NEAR(r.end, 30.8557f, 0.001f);
}

TEST(ShapeSpans, MirroringMovesRoundedCorners) {
  // Type 3 is rounded on the left and square on the right; mirrored, the other way round.
  auto plain = Spans(3, 80, 40);
  auto mirrored = Spans(3, 80, 40, 0, true);
  EXPECT_GT(plain.Rows()[0].first, 5);
  EXPECT_EQ(plain.Rows()[0].last, 79);
  EXPECT_EQ(mirrored.Rows()[0].first, 0);
  EXPECT_LT(mirrored.Rows()[0].last, 74);
}

TEST(ShapeSpans, TipBetweenPixelCentresGivesAnEmptySpanNotTheWholeLine) {
  // A sharp diamond: its left tip lies between columns 0 and 1 at mid-height, so column 0 is
  // crossed twice between two row centres.
  auto s = Spans(0, 800, 120, 100);
  const SpanRecord& c = s.Columns()[0];
  EXPECT_TRUE(c.Empty());
  EXPECT_FALSE(s.Columns()[400].Empty());
}

TEST(ShapeSpans, EveryShapeSharpnessAndMirrorGivesSpansInsideTheBox) {
  for (int type = 0; type <= 11; ++type)
    for (int sharp : {0, 50, 100})
      for (int m = 0; m < 4; ++m)
        for (auto [w, h] : {std::pair{12, 12}, std::pair{600, 160}, std::pair{160, 600}}) {
          auto s = Spans(type, w, h, sharp, m & 1, m & 2);
          int whole = 0;
          for (const auto* list : {&s.Rows(), &s.Columns()}) {
            const int size = list == &s.Rows() ? w : h;
            for (const SpanRecord& r : *list) {
              ASSERT_TRUE(std::isfinite(r.start) && std::isfinite(r.end));
              if (r.Empty()) continue;
              ASSERT_GE(r.first, 0);
              ASSERT_LE(r.last, size - 1);
              ASSERT_LE(r.first, r.last);
              if (r.first == 0 && r.last == size - 1 && r.start == 0) ++whole;
            }
          }
          // Every line meets the outline twice, so the whole-line fallback never fires.
          EXPECT_EQ(whole, 0) << type << " " << sharp << " " << m << " " << w << "x" << h;
        }
}
