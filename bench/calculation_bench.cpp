// Speed of a full calculation (porous layers to ratings) for each absorber type, on a rigid
// and on a light wall; of the two-layer slat absorber, as its fixed type and as layers; and of a
// stack of ten elements.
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

Construction TwoLayerSlats() {
  Construction model;
  model.SetAbsorber(TAbsorber::taSlat);
  model.SetTwoLayers(true);
  return model;
}

void TwoLayerSlatsFixedType(benchmark::State& state) {
  const Construction model = TwoLayerSlats();
  CalculationResults results;
  for (auto _ : state) {
    Evaluate(model, results);
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(TwoLayerSlatsFixedType);

// The same construction written as layers.
void TwoLayerSlatsAsLayers(benchmark::State& state) {
  const Construction model = TwoLayerSlats();
  LayerStack stack;
  stack.Add(PorousLayer{model.PropagationModel(), model.Layer(0), {}});
  stack.Add(PorousLayer{model.PropagationModel(), model.Layer(1), {}});
  stack.Add(model.Facing().Slats);
  CalculationResults results;
  for (auto _ : state) {
    EvaluateStack(stack, results, {});
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(TwoLayerSlatsAsLayers);

// Three porous layers (one of them JCA, one Miki) and every other kind of element but slots,
// on the rigid wall: as much work per band as a stack can hold.
LayerStack TenElements() {
  LayerStack stack;
  PorousLayer jca = std::get<PorousLayer>(NewLayerElement(LayerKind::Porous));
  jca.model = TAbsorberModel::amJohnsonChampouxAllard;
  jca.sample.Thickness = 0.03;
  PorousLayer miki = jca;
  miki.model = TAbsorberModel::amMiki;
  miki.sample.Thickness = 0.02;
  stack.Add(NewLayerElement(LayerKind::Porous));
  stack.Add(AirSpace{0.1});
  stack.Add(jca);
  stack.Add(NewLayerElement(LayerKind::Cloth));
  stack.Add(NewLayerElement(LayerKind::Perforated));
  stack.Add(miki);
  stack.Add(NewLayerElement(LayerKind::Membrane));
  stack.Add(NewLayerElement(LayerKind::Slats));
  stack.Add(NewLayerElement(LayerKind::Mpp));
  stack.Add(NewLayerElement(LayerKind::Panel));
  return stack;
}

void TenElementStack(benchmark::State& state) {
  const LayerStack stack = TenElements();
  CalculationResults results;
  for (auto _ : state) {
    EvaluateStack(stack, results, {});
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(TenElementStack);

// The same stack as a Layers construction, as the window and orvik-calc evaluate it.
void TenElementLayersConstruction(benchmark::State& state) {
  Construction model;
  model.SetAbsorber(TAbsorber::taLayers);
  model.SetLayerElements(TenElements().Elements());
  CalculationResults results;
  for (auto _ : state) {
    Evaluate(model, results);
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(TenElementLayersConstruction);

const int kRegistered = (Register(), 0);

}  // namespace
}  // namespace orvik
