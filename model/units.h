// Units of measurement: the conversion factors (display units per SI unit) and unit texts of
// the millimetre and inch systems, and the imperial default dimensions written into the
// model when the inch system is set.
#pragma once

#include <string>

#include "calc/layer_fields.h"

#include "construction.h"
#include "orvik_state.h"

namespace orvik {

struct ConversionState {
  double LengthFactor = 1000;  // lengths: thicknesses, cavity depth, facing dimensions
  double SpanFactor = 1;       // panel span
  double SurfaceMassFactor = 1;
  double DensityFactor = 1;
  std::string LengthUnitLabel = " mm";
  std::string LengthUnitSuffix = " mm ";
  std::string SpanUnitLabel = " m";
  std::string SurfaceMassUnitLabel = " kg/m\u00b2";
  std::string DensityUnitLabel = " kg/m\u00b3";
};

// The kinds of unit an input is entered in.
enum class UnitKind {
  Length,           // display unit: mm or in
  FlowResistivity,  // Rayl/m in every unit system
  FlowResistance,   // Rayl in every unit system
  SurfaceMass,      // kg/m² or lb/ft²
  Span,             // m or ft
  // The further fields of the elements of a stack, the same in every unit system.
  BendingStiffness,  // N·m
  Compliance,        // m/Pa
  Resistance,        // added to the normalised impedance as it is; no unit
  Fraction,          // a share of 1 (porosity, open area); no unit
  Factor,            // a plain number (tortuosity); no unit
  Code,              // a whole number naming a choice (model, pattern, type); no unit
};

// The unit kind of a field of the elements of a stack.
UnitKind UnitKindOf(LayerUnit unit);

// The one spelling of each unit where a person reads it — the window, its dialogs, the
// report and the variants' names — without blanks around it, in UTF-8: "mm", "Rayl/m",
// "kg/m²", "lb/ft²"; empty for the kinds without a unit.
std::string UnitText(UnitKind unit, const ConversionState& conversion);
// The SI unit of a kind in ASCII, as job files and the command line (its options, messages
// and text output) use it: "m", "Rayl/m", "Rayl", "kg/m2".
std::string SiUnitText(UnitKind unit);

// The factors and texts of a unit system.
const ConversionState& ConversionFor(Units units);

// Sets the factors and texts for the state's units; for inches it also writes the
// imperial default thicknesses and facing dimensions into the model.
void ChangeConversionFactors(const IOrvikState& state, ConversionState& conversion,
                             Construction& model);

}  // namespace orvik
