// The calculation driver.
#include "calculation.h"

#include "calc/random_incidence.h"
#include "calc/ratings.h"
#include "model/number_text.h"

namespace orvik {
namespace {

// The specimen measured in the reverberation room, m.
constexpr double kSpecimenSide = 3.6;

class InputReader {
 public:
  InputReader(CalculationInputs& inputs, const ConversionState& conversion)
      : in_(inputs), conv_(conversion), sep_(inputs.decimalSeparator()) {}

  // Text of an essential edit; an empty one is asked for, and the answer (or the default
  // when the question is cancelled) is written into the edit first.
  std::string Essential(InputField field, const std::string& defaultText) {
    std::string text = in_.text(field);
    if (text.empty()) {
      const std::optional<std::string> answer = in_.askForValue(field, defaultText);
      in_.setText(field, answer ? *answer : defaultText);
      text = in_.text(field);
    }
    return text;
  }

  // ReadThickness: number ÷ 1000; the caller multiplies by 1000 again.
  double Thickness(InputField field) {
    return numtext::ParseReal(Essential(field, "50"), sep_) / 1000;
  }
  double Number(InputField field, double defaultValue) {
    return numtext::ParseReal(Essential(field, numtext::FormatGeneral(defaultValue, 15, sep_)),
                              sep_);
  }
  // ReadPlainNumber: no question for an empty text, which is a conversion error.
  double Plain(InputField field) { return numtext::ParseReal(in_.text(field), sep_) / 1000; }
  double Direct(InputField field) { return numtext::ParseReal(in_.text(field), sep_); }

  // A thickness in metres.
  double ThicknessMetres(InputField field) { return Thickness(field) * 1000 / conv_.LengthFactor; }
  // A facing length in metres.
  double Length(InputField field) { return Plain(field) * 1000 / conv_.LengthFactor; }

 private:
  CalculationInputs& in_;
  const ConversionState& conv_;
  std::string sep_;
};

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

void DeriveOpenAreas(TFacingParameter& f) {
  f.Slats.OpenAreaFraction = f.Slats.d1 / f.Slats.D2;
  f.Perfs.CalcOpenArea();
  f.Slots.OpenAreaFraction = f.Slots.dx1 * f.Slots.dy1 / (f.Slots.Dx2 * f.Slots.Dy2);
}

BackingChoices ReadInputs(CalculationInputs& inputs, IOrvikModel& model,
                          const ConversionState& conversion) {
  InputReader read(inputs, conversion);
  using F = InputField;

  model.setLightWallThickness(read.ThicknessMetres(F::EdLWThickness));
  model.setLightWallMSurf(read.Number(F::EdLWMass, 6.5) / conversion.SurfaceMassFactor);
  model.setLightWallIsPorous(inputs.checked(InputCheck::CBLWIsPorous));

  model.setSampleThickness(0, read.ThicknessMetres(F::EdInnerThickness));
  model.setSampleR1(0, read.Number(F::EdInnerR1, 7000));
  model.setSampleThickness(1, read.ThicknessMetres(F::EdThickness));
  model.setSampleR1(1, read.Number(F::TxtR1, 10000));

  TFacingParameter& facing = model.getFacing();
  facing.Cloth.FlowRes = read.Number(F::EdClothFRes, 100);

  facing.ThePanel.MSurf = read.Direct(F::TxtPanelMass) / conversion.SurfaceMassFactor;
  facing.ThePanel.Span = read.Direct(F::EdSpan) / conversion.SpanFactor;

  TSlatDimensions& slats = facing.Slats;
  slats.Dl = read.Length(F::EdSlatDl);
  slats.d1 = read.Length(F::EdSlatd1);
  slats.D2 = read.Length(F::EdSlatD2) + read.Length(F::EdSlatd1);
  slats.OpenAreaFraction = slats.d1 / slats.D2;
  inputs.showOpenArea(OpenAreaLabel::Slats, slats.OpenAreaFraction);

  TPerfDimensions& perfs = facing.Perfs;
  perfs.Dl = read.Length(F::EdPerfDl);
  perfs.R = read.Length(F::EdPerfDiam) / 2;
  perfs.D = read.Length(F::EdPerfD);
  perfs.d2 = read.Length(F::EdPerfd2);
  const int pattern = inputs.perfPatternIndex();
  if (pattern >= 0 && pattern < kPerfPatternCount) perfs.PerfPattern = PPerfPattern(pattern);
  perfs.CalcOpenArea();
  inputs.showOpenArea(OpenAreaLabel::Perforations, perfs.OpenAreaFraction);

  TSlotDimensions& slots = facing.Slots;
  slots.Dl = read.Length(F::EdslotDl);
  slots.Dy2 = read.Length(F::EdSlotDy2);
  slots.dy1 = read.Length(F::EdSlotdy1);
  slots.Dx2 = read.Length(F::EdSlotDmD) + read.Length(F::EdSlotdx1);
  slots.dx1 = read.Length(F::EdSlotdx1);
  slots.OpenAreaFraction = slots.dx1 * slots.dy1 / (slots.Dx2 * slots.Dy2);
  inputs.showOpenArea(OpenAreaLabel::Slots, slots.OpenAreaFraction);

  facing.IsPorCloth = inputs.checked(InputCheck::CBPorousCloth);

  return {inputs.checked(InputCheck::CBWallType), inputs.checked(InputCheck::CBdoublelayers)};
}

void CalculateConstruction(IOrvikModel& model, BackingChoices choices, CalculationResults& r) {
  // B: the porous layers, outer first.
  const TAbsorberModel porous = model.getAbsorberModel();
  RunPorousModel(porous, model.getSample(1), r.ZcOuter, r.GammaOuter);
  RunPorousModel(porous, model.getSample(0), r.ZcInner, r.GammaInner);

  // C: from the backing to the room, in place on the surface impedance.
  model.setIsLightWeight(choices.lightWeight);
  Cpx_Spectrum ZWall{};
  if (choices.lightWeight) {
    model.getLightWall().Impedance(r.SurfaceImpedance);
    model.getLightWall().Impedance(ZWall);
    LayerOnBacking(r.ZcInner, r.GammaInner, model.getSample(0), r.SurfaceImpedance);
  } else {
    RigidBackedLayer(r.ZcInner, r.GammaInner, model.getSample(0), r.SurfaceImpedance);
  }
  model.setIsInfillDouble(choices.doubleInfill);
  int behindFacing = 0;
  if (choices.doubleInfill) {
    LayerOnBacking(r.ZcOuter, r.GammaOuter, model.getSample(1), r.SurfaceImpedance);
    behindFacing = 1;
  }
  model.getFacing().Impedance(FacingTypeOf(model.getAbsorber()), model.getSample(behindFacing),
                              r.SurfaceImpedance);

  // D: spectra.
  AdmittanceSpectrum(r.SurfaceImpedance, r.Admittance);
  LayerTransmissionLoss(r.ZcInner, r.GammaInner, model.getSample(0), r.LayerTL);
  NormalAbsorption(r.SurfaceImpedance, r.AlphaNormal);
  RandomAbsorption(choices.lightWeight, model.getAbsorber() == TAbsorber::taPanel,
                   r.SurfaceImpedance, ZWall, kSpecimenSide, kSpecimenSide, r.AlphaRandom);

  // E: octave values and ratings.
  OctSpectra octaves;
  OctaveAverages(r.AlphaRandom, octaves);
  octaves.round005(r.OctaveRounded);
  r.NRCValue = NoiseReductionCoefficient(octaves);
  octaves.AlphaW_Evaluate(r.AlphaWValue, r.ShapeIndicator, r.AbsorptionClass);
}

void Calculate(CalculationInputs& inputs, IOrvikModel& model, const ConversionState& conversion,
               CalculationResults& results) {
  const BackingChoices choices = ReadInputs(inputs, model, conversion);
  CalculateConstruction(model, choices, results);
}

void CalculateModel(IOrvikModel& model, CalculationResults& results) {
  DeriveOpenAreas(model.getFacing());
  CalculateConstruction(model, {model.getIsLightWeight(), model.getIsInfillDouble()}, results);
}

std::string OpenAreaText(const std::string& caption, double fraction,
                         const std::string& decimalSeparator) {
  return caption + " " + numtext::FormatDecimals(fraction * 100, 1, decimalSeparator) + "%";
}

}  // namespace orvik
