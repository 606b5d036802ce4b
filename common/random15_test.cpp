/*
 * Pins the generator's outputs, their range, the skip-ahead and the shared instance.
 */
#include "common/random15.h"

#include <gtest/gtest.h>

using namespace wg;

TEST(Random15, ClassicSequenceFromStateOne) {
  // The first step gives 214013 + 2531011 = 2745024, and 2745024 >> 16 is 41.
  Random15 r;
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int e : expected) EXPECT_EQ(r.Next(), e);
}

TEST(Random15, StaysInFifteenBits) {
  Random15 r(0xDEADBEEFu);
  int top = 0;
  for (int i = 0; i < 100000; ++i) {
    int v = r.Next();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, Random15::kMax);
    top = v > top ? v : top;
  }
  EXPECT_GT(top, 32000);
}

TEST(Random15, SkipMatchesStepping) {
  for (uint64_t n : {0ull, 1ull, 2ull, 3ull, 17ull, 1000ull, 65537ull}) {
    Random15 stepped(12345u), skipped(12345u);
    for (uint64_t i = 0; i < n; ++i) stepped.Next();
    skipped.Skip(n);
    // States are compared because an output shows only 15 of the 32 bits.
    EXPECT_EQ(stepped.State(), skipped.State()) << n;
  }
}

TEST(Random15, ProcessGeneratorResets) {
  // Reset first, since earlier draws in the same process move the shared state.
  ProcessRandom().Reset();
  int a = ProcessRandom().Next();
  ProcessRandom().Next();
  ProcessRandom().Reset();
  EXPECT_EQ(ProcessRandom().Next(), a);
  EXPECT_EQ(a, 41);
}
