// Inputs by machine name.
#include "named_inputs.h"

#include <charconv>

#include "parameters.h"
#include "stored_layers.h"

namespace orvik {
namespace {

// LayerInputNameOf writes this prefix and ParseLayerName strips it, so the two always agree.
constexpr std::string_view kLayerPrefix = "layer";

// "layer3.R1": the element's position from the backing and the field's name.
struct LayerInputName {
  // Counted from 1 at the backing.
  int position = 0;
  // Views into the text given to ParseLayerName, so it is valid only while that text lives.
  std::string_view field;
};

// Splits "layer3.R1" into position 3 and field "R1". It rejects "layer.R1" (no digits),
// "layer03.R1" (a leading zero, so each position has one spelling), "layer0.R1" and positions
// above kMaxLayerElements. The field part is not checked here.
std::optional<LayerInputName> ParseLayerName(std::string_view name) {
  if (!name.starts_with(kLayerPrefix)) return std::nullopt;
  const std::string_view rest = name.substr(kLayerPrefix.size());
  const size_t dot = rest.find('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  LayerInputName parsed;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + dot, parsed.position);
  // The end check rejects "layer3x.R1", where the digits stop before the dot.
  if (error != std::errc() || end != rest.data() + dot || rest[0] == '0' || parsed.position < 1 ||
      parsed.position > kMaxLayerElements) {
    return std::nullopt;
  }
  parsed.field = rest.substr(dot + 1);
  return parsed;
}

// The inverse of ParseLayerName: position 3 and "R1" give "layer3.R1".
std::string LayerInputNameOf(int position, std::string_view field) {
  return std::string(kLayerPrefix) + std::to_string(position) + "." + std::string(field);
}

// The stored field of the construction's element that the name names, or nullptr.
const LayerFieldInfo* LayerField(const Construction& model, const LayerInputName& name) {
  const auto elements = model.LayerElements();
  // A position past the last element names nothing. Positions are at least 1 after parsing, so
  // position - 1 below is a valid index.
  if (name.position > static_cast<int>(elements.size())) return nullptr;
  const LayerElement& element = elements[static_cast<size_t>(name.position - 1)];
  const LayerFieldInfo* field = FindLayerField(KindOf(element), name.field);
  // A field that the element's kind has but this element does not store counts as no input,
  // matching what NamedInputs lists.
  return field && IsStoredLayerField(element, *field) ? field : nullptr;
}

}  // namespace

// Lists every parameter in use first. Then, for a Layers construction only, it adds each stored
// field of each element, named by its 1-based position. Each listed name therefore reads back
// through NamedValue.
std::vector<NamedInput> NamedInputs(const Construction& model) {
  std::vector<NamedInput> inputs;
  for (const ParameterInfo& p : Parameters()) {
    if (InUse(p, model)) inputs.push_back({p.name, p.unit, p.read(model)});
  }
  if (model.Absorber() != TAbsorber::taLayers) return inputs;
  const auto elements = model.LayerElements();
  for (size_t k = 0; k < elements.size(); ++k) {
    for (const LayerFieldInfo& field : LayerFields(KindOf(elements[k]))) {
      if (!IsStoredLayerField(elements[k], field)) continue;
      inputs.push_back({LayerInputNameOf(static_cast<int>(k) + 1, field.name),
                        UnitKindOf(field.unit), field.get(elements[k])});
    }
  }
  return inputs;
}

// Parameter names are looked up first. A layer field's unit is asked of every layer kind, and all
// kinds that have the field must agree. "layer2.R1" (Rayl/m for porous, Rayl for cloth) gives
// nothing, and so does a field that no kind has.
std::optional<UnitKind> NamedInputUnit(std::string_view name) {
  if (const ParameterInfo* p = ParameterByName(name)) return p->unit;
  const std::optional<LayerInputName> layer = ParseLayerName(name);
  if (!layer) return std::nullopt;
  std::optional<UnitKind> unit;
  for (int kind = 0; kind < kLayerKindCount; ++kind) {
    const LayerFieldInfo* field = FindLayerField(static_cast<LayerKind>(kind), layer->field);
    if (!field) continue;
    if (unit && *unit != UnitKindOf(field->unit)) return std::nullopt;
    unit = UnitKindOf(field->unit);
  }
  return unit;
}

// Here the element at the position decides the kind, so "layer2.R1" resolves to a unit.
std::optional<UnitKind> NamedInputUnit(const Construction& model, std::string_view name) {
  if (const ParameterInfo* p = ParameterByName(name)) return p->unit;
  const std::optional<LayerInputName> layer = ParseLayerName(name);
  if (!layer) return std::nullopt;
  if (const LayerFieldInfo* field = LayerField(model, *layer)) return UnitKindOf(field->unit);
  return std::nullopt;
}

std::optional<double> NamedValue(const Construction& model, std::string_view name) {
  if (const ParameterInfo* p = ParameterByName(name)) return p->read(model);
  const std::optional<LayerInputName> layer = ParseLayerName(name);
  if (!layer) return std::nullopt;
  const LayerFieldInfo* field = LayerField(model, *layer);
  if (!field) return std::nullopt;
  // LayerField already checked the position against the element count.
  return field->get(model.LayerElements()[static_cast<size_t>(layer->position - 1)]);
}

// Checks a value before any write, so a refused value leaves the model unchanged. A malformed
// name, an unknown name and an unstored field all give the same "no input named" text.
std::optional<std::string> SetNamedValue(Construction& model, std::string_view name, double value) {
  if (const ParameterInfo* p = ParameterByName(name)) {
    if (std::optional<std::string> reason = Refusal(*p, value)) return reason;
    p->write(model, value);
    return std::nullopt;
  }
  const std::optional<LayerInputName> layer = ParseLayerName(name);
  const LayerFieldInfo* field = layer ? LayerField(model, *layer) : nullptr;
  if (!field) return "there is no input named \"" + std::string(name) + "\"";
  if (std::optional<StackProblem> problem = CheckLayerField(*field, value, layer->position)) {
    return problem->reason;
  }
  // The index is position - 1. The field's setter runs inside the callback that UpdateLayerElement
  // is given.
  model.UpdateLayerElement(layer->position - 1,
                           [&](LayerElement& element) { field->set(element, value); });
  return std::nullopt;
}

}  // namespace orvik
