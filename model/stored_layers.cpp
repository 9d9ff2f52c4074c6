// The stack of elements in job files.
#include "stored_layers.h"

#include <cmath>
#include <string>

#include "calc/errors.h"
#include "job_file_errors.h"
#include "number_text.h"
#include "utf8.h"
#include "xml_util.h"

namespace orvik {
namespace {

// "Element 3 (porous layer)", as the field table's checks name an element.
std::string ElementName(int position, LayerKind kind) {
  return "Element " + std::to_string(position) + " (" + std::string(LayerKindDescription(kind)) +
         ")";
}

// The refusal of a problem the field table found: its message, with the field's name where
// the reason does not start with it ("Element 2 (slats): d1: ...").
std::string Refusal(const StackProblem& problem) {
  if (problem.field.empty() || problem.reason.starts_with(problem.field)) return problem.message;
  const std::string element =
      problem.message.substr(0, problem.message.size() - problem.reason.size());
  return element + std::string(problem.field) + ": " + problem.reason;
}

// The value of a field element, checked by the field table.
double ReadField(const LayerFieldInfo& field, pugi::xml_node e, int position) {
  std::string text;
  try {
    text = xml::ElementText(e);
  } catch (const JobValueError&) {
    throw JobLayersError(ElementName(position, field.kind) + ": " + std::string(field.name) +
                         " holds elements instead of a value");
  }
  double value = 0;
  if (!numtext::TryParseReal(text, value, ".", true)) {
    throw JobLayersError(ElementName(position, field.kind) + ": " + std::string(field.name) + ": " +
                         ConversionError::MessageFor(Excerpt(text), ConversionError::Kind::Real));
  }
  if (std::optional<StackProblem> problem = CheckLayerField(field, value, position)) {
    throw JobLayersError(Refusal(*problem) + "; the file holds '" + Excerpt(text) + "'");
  }
  return value;
}

LayerElement ReadElement(pugi::xml_node layer, int position) {
  const pugi::xml_attribute kindAttribute = layer.attribute("kind");
  if (!kindAttribute) {
    throw JobLayersError("Element " + std::to_string(position) +
                         ": the attribute \"kind\" is missing");
  }
  const std::optional<LayerKind> kind = LayerKindNamed(kindAttribute.value());
  if (!kind) {
    throw JobLayersError("Element " + std::to_string(position) + ": \"" +
                         Excerpt(kindAttribute.value()) + "\" is not a kind of element");
  }
  LayerElement element = NewLayerElement(*kind);
  // In the order of the table: a porous layer's model is known before its frame is looked at.
  for (const LayerFieldInfo& field : LayerFields(*kind)) {
    if (!IsStoredLayerField(element, field)) continue;
    if (const pugi::xml_node e = xml::FindChild(layer, field.name)) {
      field.set(element, ReadField(field, e, position));
    }
  }
  return element;
}

}  // namespace

bool IsStoredLayerField(const LayerElement& element, const LayerFieldInfo& field) {
  const PorousLayer* layer = std::get_if<PorousLayer>(&element);
  if (!layer || layer->model == TAbsorberModel::amJohnsonChampouxAllard) return true;
  return field.name == "model" || field.name == "thickness" || field.name == "R1";
}

bool SameStoredLayers(std::span<const LayerElement> a, std::span<const LayerElement> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (KindOf(a[k]) != KindOf(b[k])) return false;
    for (const LayerFieldInfo& field : LayerFields(KindOf(a[k]))) {
      const bool stored = IsStoredLayerField(a[k], field);
      if (stored != IsStoredLayerField(b[k], field)) return false;
      if (!stored) continue;
      const double x = field.get(a[k]);
      const double y = field.get(b[k]);
      if (x != y && !(std::isnan(x) && std::isnan(y))) return false;
    }
  }
  return true;
}

void WriteStoredLayers(std::span<const LayerElement> elements, pugi::xml_node model) {
  if (elements.empty()) return;
  const pugi::xml_node layers = xml::XmlAddElement(model, "layers");
  for (const LayerElement& element : elements) {
    const pugi::xml_node layer = xml::XmlAddElement(layers, "layer");
    xml::XmlSetAttribute(layer, "kind", LayerKindName(KindOf(element)));
    for (const LayerFieldInfo& field : LayerFields(KindOf(element))) {
      if (!IsStoredLayerField(element, field)) continue;
      const double value = field.get(element);
      xml::XmlAddTextChild(layer, field.name,
                           field.unit == LayerUnit::Code ? std::to_string(static_cast<int>(value))
                                                         : numtext::XmlFloatToStr(value));
    }
  }
}

std::vector<LayerElement> ReadStoredLayers(pugi::xml_node model) {
  std::vector<LayerElement> elements;
  const pugi::xml_node layers = model ? xml::FindChild(model, "layers") : pugi::xml_node();
  if (!layers) return elements;
  xml::ChildMatcher matcher(layers);
  for (const pugi::xml_node layer : layers.children()) {
    if (layer.type() != pugi::node_element || !matcher.Matches(layer, "layer")) continue;
    elements.push_back(ReadElement(layer, static_cast<int>(elements.size()) + 1));
    // One beyond the most is enough to refuse the stack.
    if (elements.size() > static_cast<std::size_t>(kMaxLayerElements)) break;
  }
  // The rules that tie an element's fields together, and the count; the backing is the
  // construction's, which the reader checks once the whole file is read.
  if (std::optional<StackProblem> problem = FirstStackProblem(true, elements)) {
    throw JobLayersError(Refusal(*problem));
  }
  return elements;
}

}  // namespace orvik
