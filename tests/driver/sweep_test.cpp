// Sweeps: every point is the construction a job file holding its values gives; the grid's
// spacing and order; what is refused before anything is computed; the total depth of a
// construction; the thinnest point that reaches a target.
#include "driver/sweep.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>

#include "driver/calculation.h"
#include "driver/construction_depth.h"
#include "model/job_file.h"
#include "model/named_inputs.h"

namespace orvik {
namespace {

// The job file of a construction, read back: the construction a file holding those values
// gives.
Construction ThroughJobFile(const Construction& model) {
  const std::string text = JobDocumentText(JobHeader{}, model, TOrvikState{}, {"3.0", "4", "1"},
                                           std::chrono::system_clock::now());
  JobHeader job;
  Construction read;
  ReadXmlJobDocument(text, job, read);
  return read;
}

PointRatings Single(const Construction& model) {
  CalculationResults r;
  Evaluate(model, r);
  PointRatings p;
  KeepRatings(r, p);
  return p;
}

void ExpectSameRatings(const PointRatings& a, const PointRatings& b, const std::string& where) {
  // The same construction gives the same doubles.
  EXPECT_EQ(a.alphaW, b.alphaW) << where;
  EXPECT_EQ(std::string(a.shape.data()), std::string(b.shape.data())) << where;
  EXPECT_EQ(a.absorptionClass, b.absorptionClass) << where;
  EXPECT_EQ(a.nrc, b.nrc) << where;
  EXPECT_EQ(a.saa, b.saa) << where;
  EXPECT_EQ(a.octaves, b.octaves) << where;
}

struct SweepCase {
  std::string name;
  Construction (*make)();
  std::vector<SweepAxis> axes;
};

Construction Plain() {
  return Construction();
}
Construction TwoLayersOnALightWall() {
  Construction m;
  m.SetTwoLayers(true);
  m.SetOnLightWall(true);
  return m;
}
Construction SlatsWithCloth() {
  Construction m;
  m.SetAbsorber(TAbsorber::taSlat);
  m.UpdateFacing([](TFacingParameter& f) {
    f.IsPorCloth = true;
    f.Cloth.FlowRes = 150;
  });
  return m;
}
Construction Perforated() {
  Construction m;
  m.SetAbsorber(TAbsorber::taPerforated);
  m.UpdateFacing([](TFacingParameter& f) { f.Perfs.PerfPattern = PPerfPattern::DiamondRectangle; });
  return m;
}
Construction Slots() {
  Construction m;
  m.SetAbsorber(TAbsorber::taSlot);
  return m;
}
Construction Panel() {
  Construction m;
  m.SetAbsorber(TAbsorber::taPanel);
  m.SetOnLightWall(true);
  return m;
}

class SweepPoints : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SweepPoints, EqualSingleCalculationsOfJobsHoldingTheirValues) {
  const SweepCase& c = GetParam();
  const Construction base = c.make();
  SweepGrid grid{c.axes};
  ASSERT_EQ(CheckSweep(base, grid, 2), std::nullopt);
  SweepOptions options;
  options.threads = 2;
  options.pageSize = 7;  // pages that end inside a row
  std::size_t delivered = 0;
  const SweepOutcome outcome =
      RunSweep(base, grid, options, [&](std::size_t first, std::span<const PointRatings> points) {
        EXPECT_EQ(first, delivered);
        for (std::size_t i = 0; i < points.size(); ++i) {
          Construction job = base;
          double values[2];
          grid.ValuesAt(first + i, values);
          std::string where;
          for (std::size_t k = 0; k < grid.axes.size(); ++k) {
            ASSERT_EQ(SetNamedValue(job, grid.axes[k].name, values[k]), std::nullopt);
            where += grid.axes[k].name + "=" + std::to_string(values[k]) + " ";
          }
          ExpectSameRatings(points[i], Single(ThroughJobFile(job)), where);
        }
        delivered += points.size();
      });
  EXPECT_EQ(outcome.computed, grid.PointCount());
  EXPECT_EQ(delivered, grid.PointCount());
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_EQ(outcome.stopped, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    TypesAndInputs, SweepPoints,
    ::testing::Values(
        SweepCase{"PlainThicknessByFlowResistivity",
                  Plain,
                  {{"inner.thickness", 0.02, 0.2, 4, false},
                   {"inner.flowResistivity", 3000, 60000, 5, true}}},
        SweepCase{"TwoLayersOuterLayerByCavity",
                  TwoLayersOnALightWall,
                  {{"outer.flowResistivity", 5000, 40000, 3, true},
                   {"lightWall.depth", 0.05, 0.3, 3, false}}},
        // The slat width is stored as the pitch, the gap added: the gap varied after it must
        // not carry the last point's gap into the next.
        SweepCase{"SlatsWidthByGap",
                  SlatsWithCloth,
                  {{"slats.width", 0.03, 0.09, 3, false}, {"slats.gap", 0.004, 0.02, 3, false}}},
        SweepCase{
            "SlatsClothResistance", SlatsWithCloth, {{"cloth.flowResistance", 0, 1000, 5, false}}},
        SweepCase{"PerforatedSecondSpacingByHoles",
                  Perforated,
                  {{"perforated.secondSpacing", 0.03, 0.05, 3, false},
                   {"perforated.holeDiameter", 0.004, 0.01, 3, false}}},
        SweepCase{"SlotsEndGapByLength",
                  Slots,
                  {{"slots.endGap", 0.01, 0.05, 3, false}, {"slots.length", 0.05, 0.2, 3, false}}},
        SweepCase{"PanelMassBySpan",
                  Panel,
                  {{"panel.mass", 5, 20, 3, true}, {"panel.span", 0.4, 1.2, 3, false}}}),
    [](const ::testing::TestParamInfo<SweepCase>& c) { return c.param.name; });

TEST(SweepGrid, EvenAndGeometricSpacingWithTheFirstAxisSlowest) {
  const SweepAxis even{"inner.thickness", 0.02, 0.2, 7, false};
  const SweepAxis geometric{"inner.flowResistivity", 3000, 60000, 5, true};
  for (int i = 0; i < even.count; ++i) {
    const double expected = 0.02 + 0.03 * i;
    EXPECT_NEAR(even.ValueAt(i), expected, 1e-15) << i;
  }
  for (int i = 0; i < geometric.count; ++i) {
    const double expected = 3000 * std::pow(20.0, i / 4.0);
    EXPECT_NEAR(geometric.ValueAt(i), expected, 1e-12 * expected) << i;
  }
  // Ratios of neighbours are equal in a geometric axis.
  EXPECT_NEAR(geometric.ValueAt(1) / geometric.ValueAt(0),
              geometric.ValueAt(4) / geometric.ValueAt(3), 1e-12);
  // The ends are the values given, to the last digit.
  EXPECT_EQ(even.ValueAt(6), 0.2);
  EXPECT_EQ(geometric.ValueAt(4), 60000);

  const SweepGrid grid{{even, geometric}};
  EXPECT_EQ(grid.PointCount(), 35u);
  double values[2];
  grid.ValuesAt(0, values);
  EXPECT_EQ(values[0], 0.02);
  EXPECT_EQ(values[1], 3000);
  grid.ValuesAt(1, values);  // the second axis moves first
  EXPECT_EQ(values[0], 0.02);
  EXPECT_EQ(values[1], geometric.ValueAt(1));
  grid.ValuesAt(5, values);
  EXPECT_EQ(values[0], even.ValueAt(1));
  EXPECT_EQ(values[1], 3000);
  grid.ValuesAt(34, values);
  EXPECT_EQ(values[0], 0.2);
  EXPECT_EQ(values[1], 60000);
}

struct Refusal {
  std::string name;
  std::vector<SweepAxis> axes;
  std::string message;
};

class SweepRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(SweepRefusals, AreToldBeforeAnythingIsComputed) {
  Construction base;
  base.SetAbsorber(TAbsorber::taPerforated);
  EXPECT_EQ(CheckSweep(base, SweepGrid{GetParam().axes}), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, SweepRefusals,
    ::testing::Values(
        Refusal{"NegativeThickness",
                {{"inner.thickness", -0.02, 0.1, 4, false}},
                "inner.thickness = -0.02: cannot be negative"},
        Refusal{"NegativeInsideTheRange",
                {{"inner.flowResistivity", 1000, 5000, 2, false},
                 {"perforated.thickness", -0.001, 0.002, 4, false}},
                "perforated.thickness = -0.001: cannot be negative"},
        Refusal{
            "UnknownName", {{"inner.R1", 1, 2, 2, false}}, "there is no input named \"inner.R1\""},
        Refusal{"PartTheConstructionLacks",
                {{"outer.thickness", 0.01, 0.02, 2, false}},
                "\"outer.thickness\" is not an input of this construction"},
        Refusal{"OneValue",
                {{"inner.thickness", 0.01, 0.02, 1, false}},
                "inner.thickness: give at least 2 values"},
        Refusal{"LogarithmicFromZero",
                {{"inner.flowResistivity", 0, 5000, 3, true}},
                "inner.flowResistivity: logarithmic spacing needs a range of positive values"},
        Refusal{"NotFinite",
                {{"inner.thickness", 0.01, INFINITY, 3, false}},
                "inner.thickness: the range must be finite"},
        Refusal{
            "SameInputTwice",
            {{"inner.thickness", 0.01, 0.02, 2, false}, {"inner.thickness", 0.01, 0.02, 2, false}},
            "inner.thickness is varied twice"},
        Refusal{"TooManyPoints",
                {{"inner.thickness", 0.01, 0.02, 1001, false},
                 {"inner.flowResistivity", 1000, 5000, 1000, false}},
                "the grid has 1001000 points; at most 1000000 are computed"},
        // Each value is one the window takes, but these holes together open more than the
        // sheet: the first such point is named.
        Refusal{"HolesOpeningMoreThanTheSheet",
                {{"perforated.holeSpacing", 0.05, 0.01, 5, false},
                 {"perforated.holeDiameter", 0.002, 0.012, 3, false}},
                "perforated.holeSpacing = 0.01, perforated.holeDiameter = 0.012: "
                "perforated.holeDiameter: Holes of this size and spacing would open 113.1% of "
                "the sheet; the open area cannot be more than 100%"}),
    [](const ::testing::TestParamInfo<Refusal>& r) { return r.param.name; });

TEST(Sweep, ACancelStopsItBetweenPages) {
  const Construction base;
  const SweepGrid grid{{{"inner.thickness", 0.02, 0.2, 40, false}}};
  std::atomic<bool> cancel{false};
  SweepOptions options;
  options.pageSize = 10;
  options.cancel = &cancel;
  std::size_t delivered = 0;
  const SweepOutcome outcome =
      RunSweep(base, grid, options, [&](std::size_t, std::span<const PointRatings> points) {
        delivered += points.size();
        cancel = true;
      });
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_EQ(delivered, 10u);
  EXPECT_EQ(outcome.computed, 10u);
}

TEST(ConstructionDepth, EveryThicknessCavityAndFacingAdded) {
  Construction m;
  EXPECT_EQ(TotalDepth(m), 0.05);
  m.SetTwoLayers(true);
  m.SetOnLightWall(true);
  m.SetAbsorber(TAbsorber::taSlat);
  m.UpdateFacing([](TFacingParameter& f) {
    f.IsPorCloth = true;  // a cloth adds nothing
    f.Slats.Dl = 0.012;
  });
  EXPECT_NEAR(TotalDepth(m), 0.05 + 0.03 + m.LightWall().Thickness + 0.012, 1e-15);
  m.SetAbsorber(TAbsorber::taPanel);  // nor does a panel
  EXPECT_NEAR(TotalDepth(m), 0.05 + 0.03 + m.LightWall().Thickness, 1e-15);
  m.SetAbsorber(TAbsorber::taPerforated);
  EXPECT_NEAR(TotalDepth(m), 0.08 + m.LightWall().Thickness + m.Facing().Perfs.Dl, 1e-15);

  LayerStack stack;
  stack.Add(PorousLayer{TAbsorberModel::amAllardChampoux, {}, {}});
  std::get<PorousLayer>(stack.Elements()[0]).sample.Thickness = 0.04;
  stack.Add(AirSpace{0.1});
  stack.Add(MicroPerforatedPlate{0.0005, 0.0004, 0.01});
  EXPECT_NEAR(StackDepth(stack), 0.1405, 1e-15);
}

PointRatings Point(char absorptionClass, double alphaW, double depth) {
  PointRatings p;
  p.absorptionClass = absorptionClass;
  p.alphaW = alphaW;
  p.depth = depth;
  return p;
}

TEST(Thinnest, TheLeastDepthAmongThePointsThatReachTheTarget) {
  // A map of 3 × 3 points worked out by hand: depth grows along the rows, αw along both.
  //   depth 0.05: D 0.50 | C 0.70 | C 0.75
  //   depth 0.10: C 0.65 | B 0.80 | A 0.90
  //   depth 0.15: B 0.85 | A 0.95 | A 1.00
  const std::vector<PointRatings> map = {
      Point('D', 0.5, 0.05),  Point('C', 0.7, 0.05),        Point('C', 0.75 - 1e-12, 0.05),
      Point('C', 0.65, 0.1),  Point('B', 0.8 - 1e-12, 0.1), Point('A', 0.9, 0.1),
      Point('B', 0.85, 0.15), Point('A', 0.95, 0.15),       Point('A', 1, 0.15)};
  // Class B or better: two points at 0.10 m; the better one is chosen.
  EXPECT_EQ(ThinnestReaching(map, {'B', 0}), 5u);
  EXPECT_EQ(ThinnestReaching(map, {'A', 0}), 5u);
  // Class C: the thinnest row has two C points; the one of higher αw.
  EXPECT_EQ(ThinnestReaching(map, {'C', 0}), 2u);
  EXPECT_EQ(ThinnestReaching(map, {'E', 0}), 2u);
  // αw of at least 0.75 typed: 0.75 just below its nominal value still reaches it.
  EXPECT_EQ(ThinnestReaching(map, {0, 0.75}), 2u);
  EXPECT_EQ(ThinnestReaching(map, {0, 0.8}), 5u);
  EXPECT_EQ(ThinnestReaching(map, {0, 0.97}), 8u);
  EXPECT_EQ(ThinnestReaching(map, {0, 1.01}), std::nullopt);
  // Not classified never reaches a class.
  EXPECT_EQ(ThinnestReaching(std::vector{Point('-', 0.05, 0.01)}, {'E', 0}), std::nullopt);
}

TEST(Thinnest, OnAComputedMapOfThicknessAndFlowResistivity) {
  const Construction base;
  const SweepGrid grid{
      {{"inner.thickness", 0.02, 0.2, 10, false}, {"inner.flowResistivity", 3000, 60000, 8, true}}};
  SweepOptions options;
  options.withDepth = true;
  std::vector<PointRatings> points;
  RunSweep(base, grid, options, [&](std::size_t, std::span<const PointRatings> page) {
    points.insert(points.end(), page.begin(), page.end());
  });
  const std::optional<std::size_t> thinnest = ThinnestReaching(points, {'B', 0});
  ASSERT_TRUE(thinnest);
  double values[2];
  grid.ValuesAt(*thinnest, values);
  EXPECT_EQ(points[*thinnest].depth, values[0]);  // the depth of a plain absorber is its layer
  EXPECT_LE(points[*thinnest].absorptionClass, 'B');
  // No thinner row holds a point of class B or better.
  int indexes[2];
  grid.IndexesAt(*thinnest, indexes);
  for (std::size_t i = 0; i < static_cast<std::size_t>(indexes[0]) * 8; ++i) {
    EXPECT_GT(points[i].absorptionClass, 'B') << i;
  }
}

}  // namespace
}  // namespace orvik
