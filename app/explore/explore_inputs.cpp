// Inputs in the user's words.
#include "app/explore/explore_inputs.h"

#include "i18n/translation_tables.h"
#include "model/named_inputs.h"
#include "model/parameters.h"

namespace orvik {
namespace {

// The name the page's edit is spoken with, in the user's language.
QString LabelOf(const std::string& name, Language language) {
  const ParameterInfo* p = ParameterByName(name);
  if (!p) return QString::fromStdString(name);
  for (const i18n::AccessibleNameEntry& e : i18n::AccessibleNames()) {
    if (std::string_view(e.english) == p->accessibleName) {
      return QString::fromUtf8(e.texts[static_cast<int>(language)]);
    }
  }
  return QString::fromUtf8(p->accessibleName);
}

}  // namespace

std::vector<ExploreInput> ExploreInputsOf(const Construction& model, Language language) {
  std::vector<ExploreInput> inputs;
  for (const NamedInput& input : NamedInputs(model)) {
    inputs.push_back({input.name, LabelOf(input.name, language), input.unit, input.value});
  }
  return inputs;
}

StartRange StartRangeFor(UnitKind unit, double value) {
  const bool resistive = unit == UnitKind::FlowResistivity || unit == UnitKind::FlowResistance;
  if (value > 0) {
    return resistive ? StartRange{value / 3, value * 3, true}
                     : StartRange{value / 2, value * 2, false};
  }
  // From nothing to a value that is typical of the kind.
  switch (unit) {
    case UnitKind::FlowResistivity:
      return {0, 30000, false};
    case UnitKind::FlowResistance:
      return {0, 500, false};
    case UnitKind::SurfaceMass:
      return {0, 20, false};
    case UnitKind::Span:
      return {0, 1.2, false};
    case UnitKind::Length:
      return {0, 0.1, false};
    case UnitKind::Resistance:
      return {0, 1, false};
    case UnitKind::Fraction:
      return {0, 0.5, false};
    case UnitKind::Factor:
      return {1, 3, false};
    case UnitKind::BendingStiffness:
    case UnitKind::Compliance:
    case UnitKind::Code:  // never varied: a choice, not a quantity
      break;
  }
  return {0, 1, false};
}

QString UnitLabel(UnitKind unit, const ConversionState& conversion) {
  return QString::fromStdString(UnitText(unit, conversion));
}

}  // namespace orvik
