#pragma once
// Splits a range of independent lines over a few threads, all joined before returning. Used
// by the renderer's per-row and per-column loops; every line's result is what one thread
// alone would compute, so the pictures do not depend on the split.

#include <algorithm>
#include <functional>

namespace btnforge {

// Calls fn(begin, end) on consecutive slices of [0, count); slices hold at least `grain`
// lines. Runs on the calling thread alone when the range is small.
void ParallelFor(int count, int grain, const std::function<void(int begin, int end)>& fn);

// Lines per slice so that a slice holds at least about 128k pixels of work: smaller jobs are
// not worth waking another thread for.
inline int LinesPerSlice(long long pixelsPerLine) {
  constexpr long long kSlicePixels = 128 * 1024;
  return pixelsPerLine <= 0 ? 1 : static_cast<int>(std::max(1LL, kSlicePixels / pixelsPerLine));
}

// The most threads ParallelFor uses (1 = the calling thread only). Starts at the number of
// processors, at most 8.
void SetParallelWorkers(int workers);
int ParallelWorkers();

}  // namespace btnforge
