// Unit systems. The imperial factors are the rounded values the program has always used
// (39.37, not 39.3701), so that files and results stay comparable.
#include "units.h"

namespace orvik {

// The millimetre system is the struct's defaults (a factor of 1000, " mm"), and every Units value
// other than inches gets it.
const ConversionState& ConversionFor(Units units) {
  static const ConversionState kMillimetres{};
  // The braces follow the member order: length, span, surface-mass and density factors, then the
  // five labels; 39.37 in per metre and 3.2808 ft per metre.
  static const ConversionState kInches{39.37,  3.2808, 0.2048161,      0.06242796,    " in",
                                       " in ", " ft",  " lb/ft\u00b2", " lb/ft\u00b3"};
  return units == Units::inches ? kInches : kMillimetres;
}

void ChangeConversionFactors(const IOrvikState& state, ConversionState& c, Construction& model) {
  // The factors are always replaced, but only the inch system writes dimensions, so switching back
  // to millimetres keeps the imperial dimensions in the model.
  c = ConversionFor(state.getUnits());
  if (state.getUnits() != Units::inches) return;
  // Thicknesses are set in metres: 0.0508 m is 2 in and 0.0254 m is 1 in at 39.37 in per metre.
  model.SetLayerThickness(0, 0.0508);
  model.SetLayerThickness(1, 0.0254);
  model.UpdateFacing([](TFacingParameter& f) {
    // Facing dimensions are metre values of round inch sizes; 0.00635 m, for example, is a quarter
    // inch.
    f.Slats.init(0.00635, 0.00635, 0.0889);
    f.Perfs.init(0.00635, 0.003175, 0.0127, 0.0095);
    f.Slots.init(0.009525, 0.254, 0.2794, 0.0079375, 0.0635);
  });
}

namespace {

std::string Trimmed(const std::string& text) {
  // Only spaces are trimmed, which are the blanks the labels carry, and a label of only spaces
  // gives an empty text.
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // The length runs from the first to the last non-space character, so " lb/ft²" becomes "lb/ft²".
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string UnitText(UnitKind unit, const ConversionState& c) {
  switch (unit) {
    case UnitKind::Length:
      // Only length, surface mass and span follow the system's labels; the density label and the
      // length suffix are not used here.
      return Trimmed(c.LengthUnitLabel);
    case UnitKind::SurfaceMass:
      return Trimmed(c.SurfaceMassUnitLabel);
    case UnitKind::Span:
      return Trimmed(c.SpanUnitLabel);
    case UnitKind::FlowResistivity:
    case UnitKind::FlowResistance:
    case UnitKind::BendingStiffness:
    case UnitKind::Compliance:
    case UnitKind::Resistance:
    case UnitKind::Fraction:
    case UnitKind::Factor:
    case UnitKind::Code:
      // The other kinds fall through to the SI text, which is the same in every system.
      break;
  }
  return SiUnitText(unit);
}

std::string SiUnitText(UnitKind unit) {
  switch (unit) {
    case UnitKind::Length:
    case UnitKind::Span:
      return "m";
    case UnitKind::SurfaceMass:
      return "kg/m2";
    case UnitKind::FlowResistivity:
      return "Rayl/m";
    case UnitKind::FlowResistance:
      return "Rayl";
    case UnitKind::BendingStiffness:
      return "N.m";
    case UnitKind::Compliance:
      return "m/Pa";
    case UnitKind::Resistance:
    case UnitKind::Fraction:
    case UnitKind::Factor:
    case UnitKind::Code:
      break;
  }
  // Resistance, fraction, factor and code have no unit and give an empty text.
  return {};
}

UnitKind UnitKindOf(LayerUnit unit) {
  switch (unit) {
    case LayerUnit::Length:
      return UnitKind::Length;
    case LayerUnit::Span:
      return UnitKind::Span;
    case LayerUnit::FlowResistivity:
      return UnitKind::FlowResistivity;
    case LayerUnit::FlowResistance:
      return UnitKind::FlowResistance;
    case LayerUnit::SurfaceMass:
      return UnitKind::SurfaceMass;
    case LayerUnit::BendingStiffness:
      return UnitKind::BendingStiffness;
    case LayerUnit::Compliance:
      return UnitKind::Compliance;
    case LayerUnit::Resistance:
      return UnitKind::Resistance;
    case LayerUnit::Fraction:
      return UnitKind::Fraction;
    case LayerUnit::Factor:
      return UnitKind::Factor;
    case LayerUnit::Code:
      break;
  }
  // LayerUnit::Code, and any value outside the listed ones, maps to UnitKind::Code.
  return UnitKind::Code;
}

}  // namespace orvik
