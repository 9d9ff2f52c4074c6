// Speed of a fit to a measured spectrum of 18 bands (100 Hz to 5 kHz): two and four free
// inputs of a slat absorber with two layers, from a start far off, with the evaluations each
// fit takes as a counter.
#include <benchmark/benchmark.h>

#include "driver/calculation.h"
#include "driver/fit.h"
#include "model/named_inputs.h"

namespace orvik {
namespace {

Construction Truth() {
  Construction model;
  model.SetAbsorber(TAbsorber::taSlat);
  model.SetTwoLayers(true);
  SetNamedValue(model, "inner.thickness", 0.06);
  SetNamedValue(model, "inner.flowResistivity", 9000);
  SetNamedValue(model, "outer.thickness", 0.025);
  SetNamedValue(model, "outer.flowResistivity", 25000);
  SetNamedValue(model, "slats.gap", 0.012);
  return model;
}

MeasuredSpectrum Certificate(const Construction& model) {
  CalculationResults results;
  Evaluate(model, results);
  MeasuredSpectrum measured;
  for (int band = 7; band <= 24; ++band) {
    measured.measured[static_cast<size_t>(band)] = true;
    measured.alpha[static_cast<size_t>(band)] = results.AlphaRandom[static_cast<size_t>(band)];
  }
  return measured;
}

// The flow resistivity halved, the lengths × 1.5; each free with its default range.
void FitInputs(benchmark::State& state, std::vector<const char*> names) {
  const Construction truth = Truth();
  const MeasuredSpectrum measured = Certificate(truth);
  Construction start = truth;
  std::vector<FreeInput> free;
  for (const char* name : names) {
    const double factor = NamedInputUnit(name) == UnitKind::FlowResistivity ? 0.5 : 1.5;
    SetNamedValue(start, name, *NamedValue(truth, name) * factor);
    std::string problem;
    free.push_back(*WithDefaultRange(start, name, problem));
  }
  int evaluations = 0;
  for (auto _ : state) {
    const FitResult fit = Fit(start, measured, free, SpecimenSize{});
    evaluations = fit.evaluations;
    benchmark::DoNotOptimize(fit.rmsAfter);
  }
  state.counters["evaluations"] = evaluations;
}

void FitTwoInputs(benchmark::State& state) {
  FitInputs(state, {"outer.flowResistivity", "inner.thickness"});
}
BENCHMARK(FitTwoInputs)->Unit(benchmark::kMillisecond);

void FitFourInputs(benchmark::State& state) {
  FitInputs(state, {"outer.flowResistivity", "outer.thickness", "slats.gap", "inner.thickness"});
}
BENCHMARK(FitFourInputs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvik
