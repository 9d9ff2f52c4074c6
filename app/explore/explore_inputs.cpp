// Inputs in the user's words.
#include "app/explore/explore_inputs.h"

#include <charconv>

#include "i18n/translation_tables.h"
#include "model/named_inputs.h"
#include "model/parameters.h"
#include "output/layer_words.h"

namespace orvik {
namespace {

// A field of an element of a stack ("layer2.R1") as the Layers page names it: "Element 2
// (Porous layer): Flow resistivity"; empty for a name of another form.
QString ElementFieldLabel(const Construction& model, const std::string& name, Language language) {
  constexpr std::string_view kPrefix = "layer";
  const size_t dot = name.find('.');
  if (name.rfind(kPrefix, 0) != 0 || dot == std::string::npos) return {};
  int position = 0;
  const char* first = name.data() + kPrefix.size();
  const auto [end, error] = std::from_chars(first, name.data() + dot, position);
  const auto elements = model.LayerElements();
  if (error != std::errc() || end != name.data() + dot || position < 1 ||
      static_cast<size_t>(position) > elements.size()) {
    return {};
  }
  const LayerKind kind = KindOf(elements[static_cast<size_t>(position) - 1]);
  const std::string_view caption =
      LayerFieldCaption(language, kind, std::string_view(name).substr(dot + 1));
  return QString::fromStdString(LayerElementTitle(language, position, kind) + ": ") +
         QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// The name the page's edit is spoken with, in the user's language.
QString LabelOf(const Construction& model, const std::string& name, Language language) {
  const ParameterInfo* p = ParameterByName(name);
  if (!p) {
    const QString element = ElementFieldLabel(model, name, language);
    return element.isEmpty() ? QString::fromStdString(name) : element;
  }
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
    inputs.push_back({input.name, LabelOf(model, input.name, language), input.unit, input.value});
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
