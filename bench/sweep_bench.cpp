// Speed of design studies on the default construction: one calculation against one point of a
// sweep on one thread (what a point adds: the construction copied, its inputs set by name, the
// ratings kept), the check of a grid, a 100 × 100 map of thickness and flow resistivity on one
// and two threads, and a tolerance run of 2000 samples.
#include <benchmark/benchmark.h>

#include "driver/calculation.h"
#include "driver/sweep.h"
#include "driver/tolerance_run.h"

namespace orvik {
namespace {

SweepGrid Map(int count) {
  return SweepGrid{{{"inner.thickness", 0.02, 0.2, count, false},
                    {"inner.flowResistivity", 3000, 60000, count, true}}};
}

void OneCalculation(benchmark::State& state) {
  const Construction model;
  CalculationResults results;
  for (auto _ : state) {
    Evaluate(model, results);
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(OneCalculation);

void OneSweepPoint(benchmark::State& state) {
  const Construction model;
  const SweepGrid grid = Map(100);
  const std::vector<std::string> names = grid.Names();
  PointEvaluator evaluator(model);
  PointRatings point;
  std::size_t i = 0;
  for (auto _ : state) {
    double values[2];
    grid.ValuesAt(i, values);
    evaluator.Evaluate(names, values, point);
    benchmark::DoNotOptimize(point);
    i = (i + 101) % grid.PointCount();  // all over the map
  }
}
BENCHMARK(OneSweepPoint);

void CheckMap(benchmark::State& state) {
  const Construction model;
  const SweepGrid grid = Map(100);
  for (auto _ : state) benchmark::DoNotOptimize(CheckSweep(model, grid, 1));
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(CheckMap)->Unit(benchmark::kMillisecond);

// The map as orvik-calc and the window compute it: checked, then computed page by page.
void Map100x100(benchmark::State& state) {
  const Construction model;
  const SweepGrid grid = Map(100);
  SweepOptions options;
  options.threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(CheckSweep(model, grid, options.threads));
    RunSweep(model, grid, options, [](std::size_t, std::span<const PointRatings> points) {
      benchmark::DoNotOptimize(points.data());
    });
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(Map100x100)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void Tolerances2000(benchmark::State& state) {
  const Construction model;
  const std::vector<ToleranceRange> ranges = {{"inner.flowResistivity", 0.2, true, false},
                                              {"inner.thickness", 0.005, false, true}};
  ToleranceOptions options;
  options.threads = static_cast<int>(state.range(0));
  options.withBand = true;
  for (auto _ : state) benchmark::DoNotOptimize(RunTolerances(model, ranges, options));
}
BENCHMARK(Tolerances2000)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orvik
