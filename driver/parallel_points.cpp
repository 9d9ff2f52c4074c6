// Points on threads.
#include "parallel_points.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace orvik {

// A positive request is taken as it is; otherwise the core count is used, and since the library
// may report that as 0, it is raised to at least 1. The result is then capped at the number of
// points. Example: 0 requested on 8 cores with 3 points gives 3, and 0 points still gives 1.
int ThreadCountFor(int requested, std::size_t points) {
  std::size_t threads = requested > 0 ? static_cast<std::size_t>(requested)
                                      : std::max(1u, std::thread::hardware_concurrency());
  threads = std::min(threads, std::max<std::size_t>(points, 1));
  return static_cast<int>(threads);
}

bool ForEachChunk(std::size_t count, int threads, std::size_t chunk,
                  const std::atomic<bool>* cancel,
                  const std::function<void(int thread, std::size_t begin, std::size_t end)>& work) {
  // A chunk of 0 would never move the counter forward, and every thread would loop forever on the
  // same start.
  chunk = std::max<std::size_t>(chunk, 1);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto run = [&](int thread) {
    try {
      while (!failed.load(std::memory_order_relaxed) &&
             !(cancel && cancel->load(std::memory_order_relaxed))) {
        // fetch_add gives each thread a range that no other thread gets. With count 20 and chunk
        // 8, the starts are 0, 8 and 16 (the last cut to 20), and a thread that draws 24 stops.
        const std::size_t begin = next.fetch_add(chunk, std::memory_order_relaxed);
        if (begin >= count) return;
        work(thread, begin, std::min(begin + chunk, count));
      }
    } catch (...) {
      const std::lock_guard<std::mutex> lock(failureLock);
      // Only the first exception is kept. Setting failed makes every other thread stop before it
      // takes its next chunk.
      if (!failure) failure = std::current_exception();
      failed = true;
    }
  };
  std::vector<std::thread> helpers;
  helpers.reserve(static_cast<std::size_t>(std::max(threads - 1, 0)));
  for (int t = 1; t < threads; ++t) helpers.emplace_back(run, t);
  // The calling thread works as number 0, so a run on one thread starts no helper. All helpers are
  // joined before any rethrow because they use this function's locals.
  run(0);
  for (std::thread& helper : helpers) helper.join();
  if (failure) std::rethrow_exception(failure);
  // Every chunk taken was done before the threads ended: the counter passed the end exactly
  // when all were.
  return next.load() >= count;
}

}  // namespace orvik
