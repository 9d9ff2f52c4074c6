// The inputs a design map or a tolerance run may vary, in the user's words: each named input
// of the construction with the name its page gives it (in the user's language, or the machine
// name where no page names it), its unit in the unit system, and a range around its value
// to start from.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "model/construction.h"
#include "model/orvik_types.h"
#include "model/units.h"

namespace orvik {

struct ExploreInput {
  std::string name;  // the machine name
  QString label;     // "Thickness of the inner layer"
  UnitKind unit;
  double value;  // SI
};

std::vector<ExploreInput> ExploreInputsOf(const Construction& model, Language language);

// A range to start from, in SI units: flow resistivities and resistances from a third to three
// times the value on a geometric scale; lengths and masses from half to twice the value. A
// value of zero starts from zero.
struct StartRange {
  double from;
  double to;
  bool logarithmic;
};
StartRange StartRangeFor(UnitKind unit, double value);

// The unit as the window shows it in this unit system ("mm", "in", "Rayl/m").
QString UnitLabel(UnitKind unit, const ConversionState& conversion);

}  // namespace orvik
