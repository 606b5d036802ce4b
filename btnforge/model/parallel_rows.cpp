/*
 * Cuts a range into slices and runs them on the caller plus a lazily started pool of helper
 * threads. Run publishes a job under the mutex and bumps the generation; helpers that notice it
 * join the caller in drawing slice numbers from one atomic counter. Run returns only when every
 * slice is counted and no helper is still inside the job, so the task may live on the caller's
 * stack.
 */
#include "btnforge/model/parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace btnforge {

namespace {

inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

// hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
int Processors() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)); }

std::atomic<int>& WorkerLimit() {
  static std::atomic<int> limit{Processors()};
  return limit;
}

// A few threads that wait for slices of work; the caller works on slices too and returns once
// every slice is done. One job at a time.
class WorkerPool {
 public:
  static WorkerPool& Get() {
    static WorkerPool pool;
    return pool;
  }

  ~WorkerPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  void Run(int slices, const std::function<void(int)>& task) {
    // Held until the job ends, so a task must not reach Run itself.
    std::lock_guard<std::mutex> one(runMutex_);
    StartThreads();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      task_ = &task;
      slices_ = slices;
      next_ = 0;
      finished_ = 0;
      failure_ = nullptr;
      ++generation_;
      published_.store(generation_, std::memory_order_release);
    }
    wake_.notify_all();
    const int done = Work(task, slices);
    std::unique_lock<std::mutex> lock(mutex_);
    finished_ += done;
    // The slice count alone is not enough: a helper that joined but found no slice still holds the
    // task pointer, and could draw from next_ after the following job resets it.
    done_.wait(lock, [&] { return finished_ == slices_ && active_ == 0; });
    // Keeps a helper that wakes late from joining a finished job.
    task_ = nullptr;
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  void StartThreads() {
    if (!threads_.empty()) return;
    const int workers = Processors() - 1;
    for (int i = 0; i < workers; ++i) {
      try {
        threads_.emplace_back([this] { Loop(); });
      } catch (...) {
        break;  // fewer helpers; the caller does the rest
      }
    }
  }

  // Takes slices until none are left; returns how many it ran.
  int Work(const std::function<void(int)>& task, int slices) {
    int done = 0;
    for (int i; (i = next_.fetch_add(1)) < slices;) {
      try {
        task(i);
      } catch (...) {
        // A slice that throws still counts as done, or Run would wait forever. The first exception
        // is kept for the caller.
        std::lock_guard<std::mutex> lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
      }
      ++done;
    }
    return done;
  }

  void Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    // A helper that first gets the lock after a job is published sits that job out; the other
    // threads finish it.
    uint64_t seen = generation_;
    for (;;) {
      // A render runs several loops back to back: wait a moment for the next one before
      // going to sleep.
      lock.unlock();
      for (int i = 0; i < kSpins && published_.load(std::memory_order_acquire) == seen; ++i) Pause();
      lock.lock();
      wake_.wait(lock, [&] { return stop_ || (generation_ != seen && task_ != nullptr); });
      if (stop_) return;
      seen = generation_;
      const std::function<void(int)>* task = task_;
      const int slices = slices_;
      ++active_;
      lock.unlock();
      const int done = Work(*task, slices);
      // Both counters change under one lock, so Run sees them together.
      lock.lock();
      finished_ += done;
      --active_;
      if (finished_ == slices_ && active_ == 0) done_.notify_all();
    }
  }

  std::mutex runMutex_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
  const std::function<void(int)>* task_ = nullptr;
  int slices_ = 0;
  std::atomic<int> next_{0};
  int finished_ = 0;
  int active_ = 0;
  uint64_t generation_ = 0;
  std::atomic<uint64_t> published_{0};  // generation_, readable without the lock
  static constexpr int kSpins = 4000;
  bool stop_ = false;
  std::exception_ptr failure_;
};

}  // namespace

// Limits the slices per range, not the pool's size: a limit above the thread count only makes
// smaller slices.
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
  // Rounded up so the slices cover the range: 10 lines in 4 slices give step 3 and a last slice of
  // one line.
  const int step = (count + slices - 1) / slices;
  WorkerPool::Get().Run(slices, [&](int i) {
    const int begin = i * step, end = std::min(count, begin + step);
    // Rounding up can leave slices empty: with 5 lines in 4 slices the step is 2, and the last
    // slice would begin at 6.
    if (begin < end) fn(begin, end);
  });
}

}  // namespace btnforge
