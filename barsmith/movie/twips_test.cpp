#include "barsmith/movie/twips.h"

#include <gtest/gtest.h>

#include <climits>

using barsmith::Twips;

TEST(Twips, PixelsAndPercentTruncateTowardZero) {
  EXPECT_EQ(Twips::FromPixels(120).Get(), 2400);
  struct Case {
    int twips, pixels, percent, ofPercent;
  };
  const Case cases[] = {
      {2400, 120, 150, 3600},
      {-39, -1, 50, -19},
      {19, 0, 33, 6},
      // A large length at a large percent is computed without overflowing on the way.
      {INT_MAX / 2, INT_MAX / 2 / 20, 150, static_cast<int>(static_cast<long long>(INT_MAX / 2) * 150 / 100)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Twips(c.twips).ToPixels(), c.pixels) << c.twips;
    EXPECT_EQ(Twips(c.twips).Percent(c.percent).Get(), c.ofPercent) << c.twips;
  }
}
