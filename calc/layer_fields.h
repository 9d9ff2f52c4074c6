// The fields of a layered construction's elements in one table — for each kind and field its
// name (as job files, the layer editor and the command line know it), unit, the value a new
// element starts with, its valid range, and how it is read and written — and the checks of a
// value and of a whole stack that follow from it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "layer_stack.h"

namespace orvik {

// What a field measures, and so how it is shown. Every value is held in SI units.
enum class LayerUnit {
  Length,            // m; shown in mm or in
  Span,              // m; shown in m or ft
  FlowResistivity,   // Rayl/m
  FlowResistance,    // Rayl
  SurfaceMass,       // kg/m²
  BendingStiffness,  // N·m
  Compliance,        // m/Pa
  Resistance,        // added to the normalised impedance as it is
  Fraction,          // a share of 1 (porosity, open area)
  Factor,            // a plain number (tortuosity)
  Code,              // a whole number naming a choice (model, hole pattern, panel type)
};

struct FieldBound {
  double value;
  bool inclusive;  // the bound itself is valid
};

struct LayerFieldInfo {
  LayerKind kind;
  std::string_view name;
  LayerUnit unit;
  double defaultValue;  // that of NewLayerElement(kind)
  std::optional<FieldBound> lower;
  std::optional<FieldBound> upper;
  // Read and write the field of an element of this kind; codes as their whole numbers.
  double (*get)(const LayerElement& element);
  void (*set)(LayerElement& element, double value);
};

// The fields of a kind, in the order of the job file.
std::span<const LayerFieldInfo> LayerFields(LayerKind kind);
// The field of a kind with this name; nothing when the kind has none.
const LayerFieldInfo* FindLayerField(LayerKind kind, std::string_view name);

// The first thing that makes a stack unusable.
struct StackProblem {
  int position = 0;  // of the element, 1 for the one on the backing; 0: the stack as a whole
  std::optional<LayerKind> kind;  // of that element
  std::string_view field;         // the field's name; empty when not one field
  std::string message;            // a sentence in English that names position, kind and field
  std::string reason;             // the same without the element's name: "R1 must not be ..."
};

// What is wrong with a value for the field — not finite, outside the field's range, or a code
// that is not a whole number — for the element at `position`; nothing when it is valid. A
// reader checks a value with it before storing it, while a code is still a number.
std::optional<StackProblem> CheckLayerField(const LayerFieldInfo& field, double value,
                                            int position);

// The first problem of a stack of these elements on the given backing, element by element
// from the backing: on the rigid wall a stack that is empty or does not start with a porous
// layer or an air space; an element beyond the tenth; a field outside its range; a JCA layer
// without flow resistivity or with a viscous length above its thermal length; slats, slots or
// holes that open more than 100 % of their sheet. Nothing when the stack can be computed.
std::optional<StackProblem> FirstStackProblem(bool onLightWall,
                                              std::span<const LayerElement> elements);
std::optional<StackProblem> FirstStackProblem(const LayerStack& stack);

}  // namespace orvik
