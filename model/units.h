// Units of measurement: the conversion factors (display units per SI unit) and unit texts of
// the millimetre and inch systems, and the imperial default dimensions written into the
// model when the inch system is set.
#pragma once

#include <string>

#include "orvik_model.h"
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
  std::string SurfaceMassUnitLabel = " kg/m2";
  std::string DensityUnitLabel = " kg/m3";
};

// The factors and texts of a unit system.
const ConversionState& ConversionFor(Units units);

// Sets the factors and texts for the state's units; for inches it also writes the
// imperial default thicknesses and facing dimensions into the model.
void ChangeConversionFactors(const IOrvikState& state, ConversionState& conversion,
                             IOrvikModel& model);

}  // namespace orvik
