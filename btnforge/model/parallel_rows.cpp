#include "btnforge/model/parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace btnforge {

namespace {

std::atomic<int>& WorkerLimit() {
  static std::atomic<int> limit{static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u))};
  return limit;
}

}  // namespace

void SetParallelWorkers(int workers) { WorkerLimit() = std::clamp(workers, 1, 64); }
int ParallelWorkers() { return WorkerLimit(); }

void ParallelFor(int count, int grain, const std::function<void(int, int)>& fn) {
  if (count <= 0) return;
  grain = std::max(grain, 1);
  const int slices = std::min(WorkerLimit().load(), std::max(1, count / grain));
  if (slices <= 1) {
    fn(0, count);
    return;
  }
  std::vector<std::thread> workers;
  workers.reserve(static_cast<size_t>(slices - 1));
  const int step = (count + slices - 1) / slices;
  for (int s = 1; s < slices; ++s) {
    const int begin = s * step, end = std::min(count, begin + step);
    if (begin >= end) break;
    try {
      workers.emplace_back(fn, begin, end);
    } catch (...) {
      // No thread to be had: this slice runs here.
      fn(begin, end);
    }
  }
  fn(0, std::min(count, step));
  for (std::thread& t : workers) t.join();
}

}  // namespace btnforge
