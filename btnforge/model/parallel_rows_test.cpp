/*
 * Checks that the slices handed out by ParallelFor together visit each index exactly once, and
 * that an exception thrown in a slice comes out of the call.
 */
#include "btnforge/model/parallel_rows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <vector>

using namespace btnforge;

TEST(ParallelFor, CoversEveryLineOnceWhateverTheSplit) {
  const int saved = ParallelWorkers();
  for (int workers : {1, 3, 8}) {
    SetParallelWorkers(workers);
    for (int count : {0, 1, 7, 100, 1001}) {
      for (int grain : {1, 16, 5000}) {
        // The counters are atomic because slices may run on several threads at once.
        std::vector<std::atomic<int>> hits(static_cast<size_t>(count));
        ParallelFor(count, grain, [&](int b, int e) {
          for (int i = b; i < e; ++i) hits[static_cast<size_t>(i)]++;
        });
        for (auto& h : hits) ASSERT_EQ(h.load(), 1);
      }
    }
  }
  SetParallelWorkers(saved);
}

TEST(ParallelFor, AFailureInASliceReachesTheCaller) {
  const int saved = ParallelWorkers();
  SetParallelWorkers(4);
  EXPECT_THROW(ParallelFor(400, 10, [](int b, int) {
                 // The slice that starts at 0 returns normally, so the test needs the 400 lines to
                 // be split for a throw to happen.
                 if (b > 0) throw std::bad_alloc();
               }),
               std::bad_alloc);
  // The pool keeps working afterwards.
  std::atomic<int> sum{0};
  ParallelFor(400, 10, [&](int b, int e) { sum += e - b; });
  EXPECT_EQ(sum.load(), 400);
  SetParallelWorkers(saved);
}
