#include "common/stepped_number.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(SteppedNumber, StepsFromTheNumberBroughtIntoRangeAndHoldsTheEnds) {
  const struct {
    int64_t shown;
    int step;
    int64_t stepped;
  } cases[] = {
      {130, 1, 131},   {130, -1, 129},  // inside: one step
      {299, 1, 299},   {10, -1, 10},    // the ends hold
      {298, 1, 299},   {11, -1, 10},    // onto the ends
      {600, -1, 298},  {600, 1, 299},   // typed above the top: from the top
      {5, 1, 11},      {5, -1, 10},     // typed below the bottom: from the bottom
      {0, 1, 11},      {-40, -1, 10},   // an empty or negative edit
      {INT32_MAX, -1, 298}, {INT32_MIN, 1, 11},
  };
  for (const auto& c : cases)
    EXPECT_EQ(wg::SteppedNumber(c.shown, c.step, 10, 299), c.stepped) << c.shown << " by " << c.step;
}
