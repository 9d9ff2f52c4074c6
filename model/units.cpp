// Unit systems. The imperial factors are the rounded values the program has always used
// (39.37, not 39.3701), so that files and results stay comparable.
#include "units.h"

namespace orvik {

const ConversionState& ConversionFor(Units units) {
  static const ConversionState kMillimetres{};
  static const ConversionState kInches{39.37,  3.2808, 0.2048161, 0.06242796, " in",
                                       " in ", " ft",  " lb/ft2", " lbs/ft3"};
  return units == Units::inches ? kInches : kMillimetres;
}

void ChangeConversionFactors(const IOrvikState& state, ConversionState& c, IOrvikModel& model) {
  c = ConversionFor(state.getUnits());
  if (state.getUnits() != Units::inches) return;
  model.getSample(0).Thickness = 0.0508;
  model.getSample(1).Thickness = 0.0254;
  TFacingParameter& f = model.getFacing();
  f.Slats.init(0.00635, 0.00635, 0.0889);
  f.Perfs.init(0.00635, 0.003175, 0.0127, 0.0095);
  f.Slots.init(0.009525, 0.254, 0.2794, 0.0079375, 0.0635);
}

}  // namespace orvik
