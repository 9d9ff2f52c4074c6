// Facing transformations: slats, slots and perforations act as air channels whose end
// corrections are filled with the porous material behind them (or with air, whose viscous
// resistance in the openings is then added); the cloth adds its flow resistance to every
// facing but the panel.
#include "facing.h"

#include <cmath>
#include <numbers>

#include "air.h"

namespace orvik {
namespace {

constexpr double kPi = std::numbers::pi;

double Tan(double x) {
  return std::sin(x) / std::cos(x);
}

// End correction of a row of slits of width w at pitch p.
double SlitEndCorrection(double w, double p) {
  const double x = w * (kPi / 4) / p;
  const double t = Tan(x);
  return (2 * w / kPi) * std::log(0.5 * t + 0.5 / t);
}

// The transformation shared by slats, slots and perforations; k is 2 for perforations.
void ChannelFacing(double k, double openArea, double endCorrection, double length, double sigma,
                   Cpx_Spectrum& Zn) {
  for (int i : kCalculatedBands) {
    const double f = ThirdOctaveFrequencies[i];
    const TComplex r = TComplex::From(k * sigma, f * 7.414158662471912);
    const TComplex e = openArea * Zn[i] + endCorrection * r / 404.74;
    const TComplex g = AirGapTransfer(e, f, length);
    Zn[i] = g / openArea;
  }
}

// Ingard's surface resistance of openings of width (or radius) a in a sheet of the given
// thickness, r_v = (1/ε)·√(8ηωρ0)·(1 + thickness/(2a)), normalised and added.
void AddOpeningResistance(double openArea, double thickness, double a, Cpx_Spectrum& Zn) {
  using namespace air;
  for (int i : kCalculatedBands) {
    const double omega = 2 * kPi * ThirdOctaveFrequencies[i];
    const double rv =
        (1 / openArea) * std::sqrt(8 * kViscosity * omega * kDensity) * (1 + thickness / (2 * a));
    Zn[i] = Zn[i] + rv / kImpedance;
  }
}

}  // namespace

double AirChannelTan(double f, double length) {
  return Tan(2 * kPi * f / 343 * length);
}

TComplex AirGapTransfer(const TComplex& Z, double f, double length) {
  const double t = AirChannelTan(f, length);
  return (Z + TComplex::From(0, t)) / (1 + (Z * TComplex::From(0, 1)) * t);
}

void TSlatDimensions::CalcEndCorrection() {
  EndCorrection = SlitEndCorrection(d1, D2);
}

void TSlatDimensions::Impedance(double sigma, Cpx_Spectrum& Zn) {
  CalcEndCorrection();
  ChannelFacing(1, OpenAreaFraction, EndCorrection, Dl, sigma, Zn);
}

void TSlatDimensions::AddViscousResistance(Cpx_Spectrum& Zn) const {
  AddOpeningResistance(OpenAreaFraction, Dl, d1, Zn);
}

void TSlotDimensions::CalcEndCorrection() {
  EndCorrection = SlitEndCorrection(dy1, Dy2);
}

void TSlotDimensions::Impedance(double sigma, Cpx_Spectrum& Zn) {
  CalcEndCorrection();
  ChannelFacing(1, OpenAreaFraction, EndCorrection, Dl, sigma, Zn);
}

void TSlotDimensions::AddViscousResistance(Cpx_Spectrum& Zn) const {
  AddOpeningResistance(OpenAreaFraction, Dl, dy1, Zn);
}

void TPerfDimensions::init(double Dli, double Ri, double Di, double d2i) {
  Dl = Dli;
  R = Ri;
  D = Di;
  d2 = d2i;
  OpenAreaFraction = kPi * Ri * Ri / (Di * Di);
  PerfPattern = PPerfPattern::Square;
}

double TPerfDimensions::OpenArea() const {
  switch (PerfPattern) {
    case PPerfPattern::Square:
      return kPi * R * R / (D * D);
    case PPerfPattern::DiamondSquare:
      return 2 * kPi * R * R / (D * D);
    case PPerfPattern::DiamondRectangle:
      return 2 * kPi * R * R / (D * d2);
  }
  return OpenAreaFraction;
}

void TPerfDimensions::Impedance(double sigma, Cpx_Spectrum& Zn) {
  CalcEndCorrection();
  ChannelFacing(2, OpenAreaFraction, EndCorrection, Dl, sigma, Zn);
}

void TPerfDimensions::AddViscousResistance(Cpx_Spectrum& Zn) const {
  AddOpeningResistance(OpenAreaFraction, Dl, R, Zn);
}

void TAPorousCloth::Impedance(Cpx_Spectrum& Zn) const {
  for (int i : kCalculatedBands) Zn[i] = Zn[i] + FlowRes / 404.74;
}

void TFacingParameter::DeriveOpenAreas() {
  Slats.OpenAreaFraction = Slats.OpenArea();
  Perfs.CalcOpenArea();
  Slots.OpenAreaFraction = Slots.OpenArea();
}

void TFacingParameter::init() {
  Cloth.Init();
  Slats.init(0.006, 0.006, 0.09);
  Slots.init(0.009, 0.25, 0.275, 0.008, 0.065);
  Perfs.init(0.006, 0.003, 0.0135, 0.01);
  ThePanel.init();
}

void TFacingParameter::Impedance(PFacingType FacType, double sigma, Cpx_Spectrum& Zn) {
  FacingType = FacType;
  if (IsPorCloth && FacingType != PFacingType::MPanel) Cloth.Impedance(Zn);
  switch (FacingType) {
    case PFacingType::Slat:
      Slats.Impedance(sigma, Zn);
      break;
    case PFacingType::Slot:
      Slots.Impedance(sigma, Zn);
      break;
    case PFacingType::Perf:
      Perfs.Impedance(sigma, Zn);
      break;
    case PFacingType::MPanel:
      ThePanel.Impedance(Zn);
      break;
    case PFacingType::NoFacing:
      break;
  }
}

}  // namespace orvik
