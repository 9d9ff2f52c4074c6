// The global allocation functions of a test runner that watches allocation: they count
// allocations, and on request fail as they do when memory runs out.
#pragma once

#include <cstddef>

namespace orvik::testing {

// Allocations since the runner started.
long AllocationCount();

// While it lives, every allocation of at least `bytes` raises std::bad_alloc.
class FailLargeAllocations {
 public:
  explicit FailLargeAllocations(std::size_t bytes);
  ~FailLargeAllocations();
  FailLargeAllocations(const FailLargeAllocations&) = delete;
  FailLargeAllocations& operator=(const FailLargeAllocations&) = delete;
};

}  // namespace orvik::testing
