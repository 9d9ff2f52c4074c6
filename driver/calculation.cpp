// Evaluation of a construction: a fixed type becomes its stack, and a stack its results.
#include "calculation.h"

#include "calc/random_incidence.h"
#include "calc/ratings.h"

namespace orvik {
namespace {

// Everything the evaluation takes from a model of the fixed types.
struct FixedConstruction {
  LayerStack stack;
  // The outer layer when only the inner one is built in: its spectra are still reported.
  std::optional<PorousLayer> unusedOuter;
  SpecimenSize specimen;
};

// The only place that reads the model.
FixedConstruction ConstructionOf(const Construction& model) {
  FixedConstruction c;
  if (model.OnLightWall()) c.stack.lightWall = model.LightWall();
  const PorousLayer inner{model.PropagationModel(), model.Layer(0), {}};
  const PorousLayer outer{model.PropagationModel(), model.Layer(1), {}};
  c.stack.Add(inner);
  if (model.TwoLayers()) {
    c.stack.Add(outer);
  } else {
    c.unusedOuter = outer;
  }
  const TFacingParameter& facing = model.Facing();
  const PFacingType facingType = FacingTypeOf(model.Absorber());
  if (facing.IsPorCloth && facingType != PFacingType::MPanel) c.stack.Add(facing.Cloth);
  switch (facingType) {
    case PFacingType::Slat:
      c.stack.Add(facing.Slats);
      break;
    case PFacingType::Slot:
      c.stack.Add(facing.Slots);
      break;
    case PFacingType::Perf:
      c.stack.Add(facing.Perfs);
      break;
    case PFacingType::MPanel:
      c.stack.Add(facing.ThePanel);
      break;
    case PFacingType::NoFacing:
      break;
  }
  c.specimen = model.Specimen();
  return c;
}

// EvaluateStack. With `outerComputed` the outer layer's spectra are already in the results
// (a fixed type of one layer): the stack has no second porous layer to write them, and they
// stay.
void EvaluateInto(const LayerStack& stack, CalculationResults& r, SpecimenSize specimen,
                  bool outerComputed) {
  // The light wall's own impedance is kept for the size correction of the random-incidence
  // absorption.
  Cpx_Spectrum wall{};
  const StackLayout layout = ApplyLayerStack(
      stack, {r.SurfaceImpedance, wall, r.ZcInner, r.GammaInner, r.ZcOuter, r.GammaOuter});
  if (layout.innerPorous < 0) {
    r.ZcInner = {};
    r.GammaInner = {};
  }
  if (layout.outerPorous < 0 && !outerComputed) {
    r.ZcOuter = {};
    r.GammaOuter = {};
  }

  // Spectra.
  AdmittanceSpectrum(r.SurfaceImpedance, r.Admittance);
  if (layout.innerPorous >= 0) {
    const PorousLayer& inner = std::get<PorousLayer>(stack.Elements()[layout.innerPorous]);
    LayerTransmissionLoss(r.ZcInner, r.GammaInner, inner.sample, r.LayerTL);
  } else {
    r.LayerTL = {};
  }
  NormalAbsorption(r.SurfaceImpedance, r.AlphaNormal);
  RandomAbsorption(stack.lightWall.has_value(), layout.hasPanel, r.SurfaceImpedance, wall,
                   specimen.width, specimen.length, r.AlphaRandom);

  // Octave values and ratings.
  OctSpectra octaves;
  OctaveAverages(r.AlphaRandom, octaves);
  octaves.round005(r.OctaveRounded);
  r.NRCValue = NoiseReductionCoefficient(octaves);
  octaves.AlphaW_Evaluate(r.AlphaWValue, r.ShapeIndicator, r.AbsorptionClass);
  r.SAAValue = SoundAbsorptionAverage(r.AlphaRandom);
}

void EvaluateFixed(const FixedConstruction& c, CalculationResults& r, SpecimenSize specimen) {
  if (c.unusedOuter) {
    RunPorousModel(c.unusedOuter->model, c.unusedOuter->sample, r.ZcOuter, r.GammaOuter);
  }
  EvaluateInto(c.stack, r, specimen, c.unusedOuter.has_value());
}

}  // namespace

PFacingType FacingTypeOf(TAbsorber absorber) {
  switch (absorber) {
    case TAbsorber::taPlain:
      return PFacingType::NoFacing;
    case TAbsorber::taSlat:
      return PFacingType::Slat;
    case TAbsorber::taPerforated:
      return PFacingType::Perf;
    case TAbsorber::taSlot:
      return PFacingType::Slot;
    case TAbsorber::taPanel:
      return PFacingType::MPanel;
  }
  return PFacingType::NoFacing;
}

void EvaluateStack(const LayerStack& stack, CalculationResults& results, SpecimenSize specimen) {
  EvaluateInto(stack, results, specimen, false);
}

void Evaluate(const Construction& model, CalculationResults& results, SpecimenSize specimen) {
  EvaluateFixed(ConstructionOf(model), results, specimen);
}

void Evaluate(const Construction& model, CalculationResults& results) {
  const FixedConstruction c = ConstructionOf(model);
  EvaluateFixed(c, results, c.specimen);
}

LayerStack StackOf(const Construction& model) {
  return ConstructionOf(model).stack;
}

}  // namespace orvik
