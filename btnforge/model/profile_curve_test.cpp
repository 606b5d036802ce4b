/*
 * Checks the built curves at their ends, peaks and grooves against heights worked out from the
 * control points, then compares evaluation in bulk with evaluation one by one.
 */
#include "btnforge/model/profile_curve.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

using namespace btnforge;

TEST(ProfileCurve, DomeEndsLowAndPeaksInTheMiddle) {
  for (int method : {0, 1}) {
    ProfileCurve p;
    p.BuildExtrusion(method, false, 0.5f, 2.0f);
    // The end height 0.01 times sy = 2.
    EXPECT_FLOAT_EQ(p.Evaluate(0.0f), 0.02f);
    EXPECT_FLOAT_EQ(p.Evaluate(0.5f), 2.0f);
    EXPECT_NEAR(p.Evaluate(1.0f), 0.02f, 1e-6);
    EXPECT_EQ(p.Evaluate(1.01f), 0.0f);  // beyond the last segment
  }
}

TEST(ProfileCurve, SplitInTheMiddleGivesTwoEqualRidges) {
  ProfileCurve p;
  // Position 0.5 puts the groove at g = 0.5, where both ridge heights are 1.
  p.BuildExtrusion(0, true, 0.5f, 1.0f);
  EXPECT_EQ(p.PointCount(), 7);
  EXPECT_EQ(p.SegmentCount(), 3);
  // The groove point is a control point: the curve dips to 0.25 * 0.505 * 2 + 0.5 * 0.01 there.
  EXPECT_NEAR(p.Evaluate(0.5f), 0.2575f, 1e-5);
  EXPECT_LT(p.Evaluate(0.5f), p.Evaluate(0.4f));
  EXPECT_LT(p.Evaluate(0.5f), p.Evaluate(0.6f));
  // Symmetric ridges.
  EXPECT_NEAR(p.Evaluate(0.2f), p.Evaluate(0.8f), 1e-4);
  EXPECT_GT(p.Evaluate(0.2f), 0.3f);
}

TEST(ProfileCurve, BorderShapesStartAndEndAsTabled) {
  struct Case { int type; float at0, at1; } cases[] = {
      {0, 0.01f, 1}, {1, 0.01f, 1}, {2, 0.01f, 1}, {3, 0.01f, 1}, {4, 0.01f, 1}, {5, 1, 1}, {99, 0.01f, 1}};
  for (auto c : cases) {
    ProfileCurve p;
    p.Build(c.type, 1.0f);
    EXPECT_NEAR(p.Evaluate(0.0f), c.at0, 1e-6) << c.type;
    EXPECT_NEAR(p.Evaluate(1.0f), c.at1, 1e-5) << c.type;
  }
  ProfileCurve p;
  p.Build(5, 1.0f);
  // The middle point of this table is the shared end of two segments, so the curve passes through
  // it.
  EXPECT_NEAR(p.Evaluate(0.5f), 0.5f, 1e-5);  // the dip
}

TEST(ProfileCurve, ManyAtOnceEqualsOneByOne) {
  std::vector<float> xs;
  // Runs from -0.04 to 1.099, so it also covers arguments before the start and past the last end.
  // With the NaN there are 1141 values: 142 groups of eight and a tail of five.
  for (int i = -40; i < 1100; ++i) xs.push_back(static_cast<float>(i) / 1000.0f);
  xs.push_back(std::numeric_limits<float>::quiet_NaN());
  for (int type = 0; type < 6; ++type)
    for (int variant = 0; variant < 3; ++variant) {
      ProfileCurve p;
      if (variant == 0) p.Build(type, 1.0f);
      // Moves the groove from 0 to 0.85 as type goes from 0 to 5, with odd types using method 1.
      if (variant == 1) p.BuildExtrusion(type & 1, true, 0.17f * static_cast<float>(type), 0.7f);
      if (variant == 2) p.BuildExtrusion(type & 1, false, 0, 1.3f);
      std::vector<float> many(xs.size());
      p.EvaluateMany(xs.data(), many.data(), static_cast<int>(xs.size()));
      for (size_t i = 0; i < xs.size(); ++i) {
        const float one = p.Evaluate(xs[i]);
        // Comparing bytes is stricter than ==, which would take -0 and +0 as equal.
        ASSERT_EQ(std::memcmp(&one, &many[i], sizeof one), 0) << type << " " << variant << " " << xs[i];
      }
    }
}
