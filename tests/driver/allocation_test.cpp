// A full calculation allocates nothing on the heap. This runner replaces the global
// allocation functions with counting ones.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "driver/calculation.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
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

namespace orvik {
namespace {

class NoAllocation : public ::testing::TestWithParam<std::tuple<int, bool, bool, int>> {};

TEST_P(NoAllocation, FullCalculation) {
  const auto [absorber, lightWall, twoLayers, porousModel] = GetParam();
  TOrvikModel model;
  model.setAbsorber(TAbsorber(absorber));
  model.setIsLightWeight(lightWall);
  model.setIsInfillDouble(twoLayers);
  model.setAbsorberModel(TAbsorberModel(porousModel));
  model.getFacing().IsPorCloth = true;
  CalculationResults results;
  const long before = g_allocations.load();
  Evaluate(model, results);
  EXPECT_EQ(g_allocations.load() - before, 0);
}

INSTANTIATE_TEST_SUITE_P(AllConstructions, NoAllocation,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Bool(),
                                            ::testing::Bool(), ::testing::Range(0, 9)));

TEST(CountingAllocator, SeesAllocations) {
  const long before = g_allocations.load();
  void* p = ::operator new(64);
  ::operator delete(p);
  EXPECT_GT(g_allocations.load() - before, 0);
}

}  // namespace
}  // namespace orvik

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
