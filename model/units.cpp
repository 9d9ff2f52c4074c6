// Unit systems. The imperial factors are the rounded values the program has always used
// (39.37, not 39.3701), so that files and results stay comparable.
#include "units.h"

namespace orvik {

void ChangeConversionFactors(const IOrvikState& state, ConversionState& c, IOrvikModel& model) {
  if (state.getUnits() == Units::inches) {
    c.LengthFactor = 39.37;
    c.LengthUnitLabel = " in";
    c.LengthUnitSuffix = " in ";
    c.SpanFactor = 3.2808;
    c.SpanUnitLabel = " ft";
    c.SurfaceMassFactor = 0.2048161;
    c.SurfaceMassUnitLabel = " lb/ft2";
    c.DensityFactor = 0.06242796;
    c.DensityUnitLabel = " lbs/ft3";
    model.getSample(0).Thickness = 0.0508;
    model.getSample(1).Thickness = 0.0254;
    TFacingParameter& f = model.getFacing();
    f.Slats.init(0.00635, 0.00635, 0.0889);
    f.Perfs.init(0.00635, 0.003175, 0.0127, 0.0095);
    f.Slots.init(0.009525, 0.254, 0.2794, 0.0079375, 0.0635);
    return;
  }
  c.LengthFactor = 1000;
  c.LengthUnitLabel = " mm";
  c.LengthUnitSuffix = " mm ";
  c.SpanFactor = 1;
  c.SpanUnitLabel = " m";
  c.SurfaceMassFactor = 1;
  c.SurfaceMassUnitLabel = " kg/m2";
  c.DensityFactor = 1;
  c.DensityUnitLabel = " kg/m3";
}

}  // namespace orvik
