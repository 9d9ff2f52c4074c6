// Many points computed on threads of the standard library: the points are handed out in small
// chunks, so that a thread that finishes early takes more, and each thread works with scratch
// of its own, named by its number.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace orvik {

// The threads a run of `points` uses when `requested` are asked for: one per core for 0,
// never more than there are points, at least one.
int ThreadCountFor(int requested, std::size_t points);

// Calls work(thread, begin, end) for consecutive chunks of at most `chunk` points of
// [0, count), from `threads` threads (the calling thread is number 0), until every chunk is
// done or *cancel is set (checked before each chunk). Returns whether every chunk was done.
// An exception raised by `work` stops the other threads after their chunk and is raised again
// here.
bool ForEachChunk(std::size_t count, int threads, std::size_t chunk,
                  const std::atomic<bool>* cancel,
                  const std::function<void(int thread, std::size_t begin, std::size_t end)>& work);

}  // namespace orvik
