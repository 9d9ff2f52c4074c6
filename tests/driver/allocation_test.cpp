// A full calculation allocates nothing on the heap.
#include <gtest/gtest.h>

#include "driver/calculation.h"
#include "support/controlled_allocator.h"

namespace orvik {
namespace {

class NoAllocation : public ::testing::TestWithParam<std::tuple<int, bool, bool, int>> {};

TEST_P(NoAllocation, FullCalculation) {
  const auto [absorber, lightWall, twoLayers, porousModel] = GetParam();
  Construction model;
  model.SetAbsorber(TAbsorber(absorber));
  model.SetOnLightWall(lightWall);
  model.SetTwoLayers(twoLayers);
  model.SetPropagationModel(TAbsorberModel(porousModel));
  model.UpdateFacing([&](TFacingParameter& f) { f.IsPorCloth = true; });
  CalculationResults results;
  const long before = testing::AllocationCount();
  Evaluate(model, results);
  EXPECT_EQ(testing::AllocationCount() - before, 0);
}

INSTANTIATE_TEST_SUITE_P(AllConstructions, NoAllocation,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Bool(),
                                            ::testing::Bool(), ::testing::Range(0, 9)));

TEST(CountingAllocator, SeesAllocations) {
  const long before = testing::AllocationCount();
  void* p = ::operator new(64);
  ::operator delete(p);
  EXPECT_GT(testing::AllocationCount() - before, 0);
}

}  // namespace
}  // namespace orvik
