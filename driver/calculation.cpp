// Evaluation of a construction.
#include "calculation.h"

#include "calc/random_incidence.h"
#include "calc/ratings.h"

namespace orvik {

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

void Evaluate(const Construction& model, CalculationResults& r, SpecimenSize specimen) {
  // The porous layers, the outer one first.
  const TAbsorberModel porous = model.PropagationModel();
  RunPorousModel(porous, model.Layer(1), r.ZcOuter, r.GammaOuter);
  RunPorousModel(porous, model.Layer(0), r.ZcInner, r.GammaInner);

  // From the backing to the room, in place on the surface impedance. The wall's own
  // impedance is kept for the size correction of the random-incidence absorption.
  const bool lightWall = model.OnLightWall();
  Cpx_Spectrum ZWall{};
  if (lightWall) {
    model.LightWall().Impedance(r.SurfaceImpedance);
    model.LightWall().Impedance(ZWall);
    LayerOnBacking(r.ZcInner, r.GammaInner, model.Layer(0), r.SurfaceImpedance);
  } else {
    RigidBackedLayer(r.ZcInner, r.GammaInner, model.Layer(0), r.SurfaceImpedance);
  }
  int behindFacing = 0;
  if (model.TwoLayers()) {
    LayerOnBacking(r.ZcOuter, r.GammaOuter, model.Layer(1), r.SurfaceImpedance);
    behindFacing = 1;
  }
  // The facing works on a copy: its derived values (open areas, end corrections, the kind
  // last used) belong to this evaluation, not to the construction.
  TFacingParameter facing = model.Facing();
  facing.DeriveOpenAreas();
  facing.Impedance(FacingTypeOf(model.Absorber()), model.Layer(behindFacing), r.SurfaceImpedance);

  // Spectra.
  AdmittanceSpectrum(r.SurfaceImpedance, r.Admittance);
  LayerTransmissionLoss(r.ZcInner, r.GammaInner, model.Layer(0), r.LayerTL);
  NormalAbsorption(r.SurfaceImpedance, r.AlphaNormal);
  RandomAbsorption(lightWall, model.Absorber() == TAbsorber::taPanel, r.SurfaceImpedance, ZWall,
                   specimen.width, specimen.length, r.AlphaRandom);

  // Octave values and ratings.
  OctSpectra octaves;
  OctaveAverages(r.AlphaRandom, octaves);
  octaves.round005(r.OctaveRounded);
  r.NRCValue = NoiseReductionCoefficient(octaves);
  octaves.AlphaW_Evaluate(r.AlphaWValue, r.ShapeIndicator, r.AbsorptionClass);
  r.SAAValue = SoundAbsorptionAverage(r.AlphaRandom);
}

void Evaluate(const Construction& model, CalculationResults& results) {
  Evaluate(model, results, model.Specimen());
}

}  // namespace orvik
