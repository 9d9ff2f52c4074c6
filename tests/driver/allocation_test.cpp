// A full calculation allocates nothing on the heap, of the fixed types and of stacks, as stacks
// and as Layers constructions; nor does a point of a sweep, its inputs set by name.
#include <gtest/gtest.h>

#include <string>

#include "driver/calculation.h"
#include "driver/design_point.h"
#include "support/case_names.h"
#include "support/controlled_allocator.h"

namespace orvik {
namespace {

// Requires that a full calculation leaves testing::AllocationCount unchanged. The count is read
// just before the call under test and compared just after it, so building the construction and its
// results is not counted. The calculation is checked for each construction given by absorber index
// (0 to 4), backing, number of layers and porous model (0 to 8), for three layer stacks on each
// backing (both through EvaluateStack and as a Layers construction), and for one sweep point
// through PointEvaluator. A last test shows that the counter sees a direct operator new.
class NoAllocation : public ::testing::TestWithParam<std::tuple<int, bool, bool, int>> {};

TEST_P(NoAllocation, FullCalculation) {
  const auto [absorber, lightWall, twoLayers, porousModel] = GetParam();
  Construction model;
  model.SetAbsorber(TAbsorber(absorber));
  model.SetOnLightWall(lightWall);
  model.SetTwoLayers(twoLayers);
  model.SetPropagationModel(TAbsorberModel(porousModel));
  // The porous cloth is switched on in every case.
  model.UpdateFacing([&](TFacingParameter& f) { f.IsPorCloth = true; });
  CalculationResults results;
  const long before = testing::AllocationCount();
  Evaluate(model, results);
  EXPECT_EQ(testing::AllocationCount() - before, 0);
}

// "Slats_LightWall_TwoLayers_DelanyBazley".
std::string ConstructionName(const ::testing::TestParamInfo<NoAllocation::ParamType>& param) {
  // Indexed by the absorber parameter, so this array must line up with Range(0, 5) below.
  static const char* const absorbers[] = {"Plain", "Slats", "Perforated", "Slots", "Panel"};
  const auto [absorber, lightWall, twoLayers, porousModel] = param.param;
  return std::string(absorbers[absorber]) + (lightWall ? "_LightWall" : "_RigidWall") +
         (twoLayers ? "_TwoLayers_" : "_OneLayer_") +
         testing::ModelCaseName(TAbsorberModel(porousModel));
}

// 5 absorbers × 2 backings × 2 layer counts × 9 models gives 180 cases.
INSTANTIATE_TEST_SUITE_P(AllConstructions, NoAllocation,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Bool(),
                                            ::testing::Bool(), ::testing::Range(0, 9)),
                         ConstructionName);

// On each backing: every kind once, three porous layers, nothing porous at all.
class NoAllocationForStacks : public ::testing::TestWithParam<std::tuple<int, bool>> {};

LayerStack StackNumber(int n, bool lightWall) {
  LayerStack stack;
  if (lightWall) stack.lightWall = TLightWall{0.1, true, 12.5};
  PorousLayer jca = std::get<PorousLayer>(NewLayerElement(LayerKind::Porous));
  jca.model = TAbsorberModel::amJohnsonChampouxAllard;
  switch (n) {
    case 0:
      stack.Add(NewLayerElement(LayerKind::Porous));
      // Case 0 adds each kind from 1 up to kLayerKindCount − 1 once, between a default porous
      // layer and a Johnson–Champoux–Allard one.
      for (int k = 1; k < kLayerKindCount; ++k) stack.Add(NewLayerElement(LayerKind(k)));
      stack.Add(jca);
      break;
    case 1:
      stack.Add(AirSpace{0.2});
      stack.Add(jca);
      stack.Add(NewLayerElement(LayerKind::Cloth));
      stack.Add(NewLayerElement(LayerKind::Porous));
      stack.Add(NewLayerElement(LayerKind::Slats));
      stack.Add(NewLayerElement(LayerKind::Porous));
      break;
    default:
      stack.Add(AirSpace{0.05});
      stack.Add(NewLayerElement(LayerKind::Mpp));
      stack.Add(AirSpace{0.1});
      stack.Add(NewLayerElement(LayerKind::Perforated));
      break;
  }
  return stack;
}

TEST_P(NoAllocationForStacks, FullCalculation) {
  const auto [n, lightWall] = GetParam();
  const LayerStack stack = StackNumber(n, lightWall);
  CalculationResults results;
  const long before = testing::AllocationCount();
  EvaluateStack(stack, results, {2.4, 2.7});
  EXPECT_EQ(testing::AllocationCount() - before, 0);
  // The same stack as a Layers construction.
  Construction model;
  model.SetAbsorber(TAbsorber::taLayers);
  model.SetOnLightWall(lightWall);
  if (stack.lightWall) model.SetLightWall(*stack.lightWall);
  // The same elements and backing, passed as a Layers construction; results is reused and must
  // need no new memory either.
  model.SetLayerElements(stack.Elements());
  const long beforeModel = testing::AllocationCount();
  Evaluate(model, results);
  EXPECT_EQ(testing::AllocationCount() - beforeModel, 0);
}

std::string StackName(const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
  const char* const names[] = {"EveryKindAndJca", "ThreePorousLayers", "NothingPorous"};
  return std::string(names[std::get<0>(info.param)]) +
         (std::get<1>(info.param) ? "_LightWall" : "_RigidWall");
}

INSTANTIATE_TEST_SUITE_P(Stacks, NoAllocationForStacks,
                         ::testing::Combine(::testing::Range(0, 3), ::testing::Bool()), StackName);

TEST(CountingAllocator, SeesAllocations) {
  const long before = testing::AllocationCount();
  // A direct operator new must be counted, otherwise the zero checks above would prove nothing.
  void* p = ::operator new(64);
  ::operator delete(p);
  EXPECT_GT(testing::AllocationCount() - before, 0);
}

// A sweep computes a million points: each is the construction copied, its inputs set by name,
// evaluated and its ratings kept, with no allocation.
TEST(NoAllocationPerSweepPoint, CopySetEvaluateKeep) {
  Construction base;
  base.SetAbsorber(TAbsorber::taSlat);
  base.SetOnLightWall(true);
  PointEvaluator evaluator(base);
  const std::string names[] = {"slats.gap", "lightWall.depth"};
  const double values[] = {0.008, 0.12};
  PointRatings point;
  const long before = testing::AllocationCount();
  // Copying the base, setting both names, evaluating and keeping the ratings all happen between
  // the two reads of the counter.
  evaluator.Evaluate(names, values, point, true);
  EXPECT_EQ(testing::AllocationCount() - before, 0);
  // The depth is the light wall's depth as set by name, 0.12, plus the first layer's thickness and
  // the slats' Dl, compared exactly.
  EXPECT_EQ(point.depth, 0.12 + base.Layer(0).Thickness + base.Facing().Slats.Dl);
}

}  // namespace
}  // namespace orvik
