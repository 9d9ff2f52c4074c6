// Speed of a full calculation (porous layers to ratings) for each absorber type, on a rigid
// and on a light wall.
#include <benchmark/benchmark.h>

#include "driver/calculation.h"

namespace orvik {
namespace {

void FullCalculation(benchmark::State& state) {
  Construction model;
  model.SetAbsorber(TAbsorber(state.range(0)));
  model.SetOnLightWall(state.range(1) != 0);
  CalculationResults results;
  for (auto _ : state) {
    Evaluate(model, results);
    benchmark::DoNotOptimize(results);
  }
}

const char* const kAbsorbers[] = {"plain", "slat", "perforated", "slot", "panel"};

void Register() {
  for (int absorber = 0; absorber < 5; ++absorber) {
    for (int light = 0; light < 2; ++light) {
      const std::string name = std::string("FullCalculation/") + kAbsorbers[absorber] +
                               (light ? "/light_wall" : "/rigid");
      benchmark::RegisterBenchmark(name.c_str(), FullCalculation)->Args({absorber, light});
    }
  }
}

void PorousModel(benchmark::State& state) {
  Construction model;
  model.SetPropagationModel(TAbsorberModel(state.range(0)));
  CalculationResults results;
  for (auto _ : state) {
    Evaluate(model, results);
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(PorousModel)->DenseRange(0, 8);

const int kRegistered = (Register(), 0);

}  // namespace
}  // namespace orvik
