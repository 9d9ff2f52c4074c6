// Replaces the global allocation functions of the runner it is linked into.
#include "support/controlled_allocator.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Incremented before the size check, so requests that then throw are counted too.
std::atomic<long> g_allocations{0};
// With SIZE_MAX as the threshold, only a request of SIZE_MAX bytes fails.
std::atomic<std::size_t> g_failFrom{SIZE_MAX};

}  // namespace

void* operator new(std::size_t size) {
  ++g_allocations;
  if (size >= g_failFrom.load()) throw std::bad_alloc();
  // malloc(0) may return null, so a zero-byte request asks for 1 byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  // new[] goes through the single form, so it is counted and failed the same way.
  return operator new(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace orvik::testing {

long AllocationCount() {
  return g_allocations.load();
}

FailLargeAllocations::FailLargeAllocations(std::size_t bytes) {
  g_failFrom.store(bytes);
}

// Sets the threshold back to SIZE_MAX, whatever it held before the guard.
FailLargeAllocations::~FailLargeAllocations() {
  g_failFrom.store(SIZE_MAX);
}

}  // namespace orvik::testing
