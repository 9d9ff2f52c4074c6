// The field table of layered constructions and the checks that follow from it.
#include "layer_fields.h"

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace orvik {
namespace {

// An absent bound leaves that side open; a present one compares inclusively or strictly as its
// flag says.
struct Range {
  std::optional<FieldBound> lower;
  std::optional<FieldBound> upper;
};

// kUpToOne admits 0 < v ≤ 1 and kBelowOne 0 < v < 1; kNotNegative and kAtLeastOne have no upper
// bound.
constexpr Range kNotNegative{FieldBound{0, true}, std::nullopt};
constexpr Range kPositive{FieldBound{0, false}, std::nullopt};
constexpr Range kAtLeastOne{FieldBound{1, true}, std::nullopt};
constexpr Range kUpToOne{FieldBound{0, false}, FieldBound{1, true}};
constexpr Range kBelowOne{FieldBound{0, false}, FieldBound{1, false}};
// Both ends inclusive, so a count of 3 admits the codes 0, 1 and 2.
constexpr Range Codes(int count) {
  return {FieldBound{0, true}, FieldBound{static_cast<double>(count - 1), true}};
}

// Enums go through int, so PPerfPattern::DiamondSquare reads as 1.0; plain fields are returned as
// doubles.
template <class T>
double ToNumber(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<double>(static_cast<int>(value));
  } else {
    return value;
  }
}

// Enums come back through an int cast, which drops any fraction.
template <class T>
T FromNumber(double value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(static_cast<int>(value));
  } else {
    return value;
  }
}

// The field reached from the element's part of type Part through the member pointers Path.
template <class Part, auto... Path>
struct Access {
  static double Get(const LayerElement& element) {
    return ToNumber((std::get<Part>(element).*....*Path));
  }
  static void Set(LayerElement& element, double value) {
    auto& field = (std::get<Part>(element).*....*Path);
    // The fold yields an lvalue reference, so remove_cvref_t gives the field's own type for the
    // conversion.
    field = FromNumber<std::remove_cvref_t<decltype(field)>>(value);
  }
};

// A default Part is built only to learn its kind; the default value is read from
// NewLayerElement(kind), the element a new layer of that kind starts as, not from that default
// Part.
template <class Part, auto... Path>
LayerFieldInfo Field(std::string_view name, LayerUnit unit, Range range) {
  const LayerElement fresh{std::in_place_type<Part>};
  const LayerKind kind = KindOf(fresh);
  auto get = &Access<Part, Path...>::Get;
  return {kind,        name,        unit, get(NewLayerElement(kind)),
          range.lower, range.upper, get,  &Access<Part, Path...>::Set};
}

using U = LayerUnit;

// Grouped by kind in the order of LayerKind, each kind's fields in the order of the job file.
const auto& Table() {
  // Built once, on the first call. LayerFields takes each kind's fields as one contiguous run, so
  // entries of one kind must stay together and the kinds must keep this grouping.
  static const auto table = std::to_array<LayerFieldInfo>({
      Field<PorousLayer, &PorousLayer::model>("model", U::Code, Codes(kLayerModelCount)),
      Field<PorousLayer, &PorousLayer::sample, &TModelParameters::Thickness>("thickness", U::Length,
                                                                             kPositive),
      Field<PorousLayer, &PorousLayer::sample, &TModelParameters::R1>("R1", U::FlowResistivity,
                                                                      kNotNegative),
      Field<PorousLayer, &PorousLayer::frame, &JcaParameters::porosity>("porosity", U::Fraction,
                                                                        kUpToOne),
      Field<PorousLayer, &PorousLayer::frame, &JcaParameters::tortuosity>("tortuosity", U::Factor,
                                                                          kAtLeastOne),
      Field<PorousLayer, &PorousLayer::frame, &JcaParameters::viscousLength>("viscousLength",
                                                                             U::Length, kPositive),
      Field<PorousLayer, &PorousLayer::frame, &JcaParameters::thermalLength>("thermalLength",
                                                                             U::Length, kPositive),

      Field<AirSpace, &AirSpace::thickness>("thickness", U::Length, kPositive),

      Field<TAPorousCloth, &TAPorousCloth::FlowRes>("R1", U::FlowResistance, kNotNegative),

      Field<Membrane, &Membrane::mass>("mass", U::SurfaceMass, kNotNegative),

      Field<TSlatDimensions, &TSlatDimensions::Dl>("Dl", U::Length, kNotNegative),
      Field<TSlatDimensions, &TSlatDimensions::d1>("d1", U::Length, kPositive),
      Field<TSlatDimensions, &TSlatDimensions::D2>("D2", U::Length, kPositive),

      Field<TSlotDimensions, &TSlotDimensions::Dl>("Dl", U::Length, kNotNegative),
      Field<TSlotDimensions, &TSlotDimensions::dx1>("dx1", U::Length, kPositive),
      Field<TSlotDimensions, &TSlotDimensions::Dx2>("Dx2", U::Length, kPositive),
      Field<TSlotDimensions, &TSlotDimensions::dy1>("dy1", U::Length, kPositive),
      Field<TSlotDimensions, &TSlotDimensions::Dy2>("Dy2", U::Length, kPositive),

      Field<TPerfDimensions, &TPerfDimensions::Dl>("Dl", U::Length, kNotNegative),
      Field<TPerfDimensions, &TPerfDimensions::R>("R", U::Length, kPositive),
      Field<TPerfDimensions, &TPerfDimensions::D>("D", U::Length, kPositive),
      Field<TPerfDimensions, &TPerfDimensions::d2>("d2", U::Length, kPositive),
      Field<TPerfDimensions, &TPerfDimensions::PerfPattern>("pattern", U::Code,
                                                            Codes(kPerfPatternCount)),

      Field<MicroPerforatedPlate, &MicroPerforatedPlate::thickness>("thickness", U::Length,
                                                                    kPositive),
      Field<MicroPerforatedPlate, &MicroPerforatedPlate::holeDiameter>("holeDiameter", U::Length,
                                                                       kPositive),
      Field<MicroPerforatedPlate, &MicroPerforatedPlate::openArea>("openArea", U::Fraction,
                                                                   kBelowOne),

      Field<TAPanel, &TAPanel::MSurf>("density", U::SurfaceMass, kNotNegative),
      Field<TAPanel, &TAPanel::EI>("ei", U::BendingStiffness, kNotNegative),
      Field<TAPanel, &TAPanel::Rbeam>("rBeam", U::Resistance, kNotNegative),
      // Read by the sandwich panel only, where a core without compliance would be rigid.
      Field<TAPanel, &TAPanel::Ccore>("cCore", U::Compliance, kPositive),
      Field<TAPanel, &TAPanel::Rcore>("rCore", U::Resistance, kNotNegative),
      Field<TAPanel, &TAPanel::Span>("span", U::Span, kPositive),
      Field<TAPanel, &TAPanel::MaterialType>("type", U::Code, Codes(kMatTypeCount)),
  });
  return table;
}

std::string Number(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string ElementName(int position, LayerKind kind) {
  return "Element " + std::to_string(position) + " (" + std::string(LayerKindDescription(kind)) +
         ")";
}

// The message carries the element prefix, while the last member keeps the bare text.
StackProblem ElementProblem(int position, LayerKind kind, std::string_view field,
                            const std::string& text) {
  return {position, kind, field, ElementName(position, kind) + ": " + text, text};
}

// What a value outside the range must be instead.
std::string RangeRule(const LayerFieldInfo& field) {
  const auto& lower = field.lower;
  const auto& upper = field.upper;
  if (field.unit == LayerUnit::Code) {
    return "must be a whole number from " + Number(lower->value) + " to " + Number(upper->value);
  }
  std::string rule;
  if (lower) {
    if (lower->inclusive) {
      rule =
          lower->value == 0 ? "must not be negative" : "must be at least " + Number(lower->value);
    } else {
      rule = "must be greater than " + Number(lower->value);
    }
  }
  if (upper) {
    rule += rule.empty() ? "must be " : " and ";
    rule += (upper->inclusive ? "at most " : "less than ") + Number(upper->value);
  }
  return rule;
}

bool WithinRange(const LayerFieldInfo& field, double value) {
  if (const auto& b = field.lower; b && !(b->inclusive ? value >= b->value : value > b->value)) {
    return false;
  }
  if (const auto& b = field.upper; b && !(b->inclusive ? value <= b->value : value < b->value)) {
    return false;
  }
  // Code fields must also be whole, so 1.5 for "pattern" fails even though it lies between 0 and
  // 2.
  return field.unit != LayerUnit::Code || value == std::floor(value);
}

// The rules that tie fields of one element together.
std::optional<StackProblem> ElementRules(const LayerElement& element, int position) {
  // Only rules linking several fields of one element are checked here; the first one broken is
  // returned.
  const LayerKind kind = KindOf(element);
  switch (kind) {
    case LayerKind::Porous: {
      const PorousLayer& layer = std::get<PorousLayer>(element);
      // The table lets R1 be 0 for every porous model, but this model needs it positive. The
      // negated test also rejects NaN.
      if (layer.model == TAbsorberModel::amJohnsonChampouxAllard && !(layer.sample.R1 > 0)) {
        return ElementProblem(position, kind, "R1",
                              "R1 must be greater than 0 for the Johnson-Champoux-Allard model");
      }
      // Written negated, so the lengths pass only when the comparison holds; equal lengths are
      // accepted.
      if (!(layer.frame.viscousLength <= layer.frame.thermalLength)) {
        return ElementProblem(position, kind, "viscousLength",
                              "viscousLength must not exceed thermalLength");
      }
      break;
    }
    case LayerKind::Slats:
      // A fraction of exactly 1, with the gap equal to the pitch, still passes.
      if (std::get<TSlatDimensions>(element).OpenArea() > 1) {
        return ElementProblem(position, kind, "d1", "the gap d1 is wider than the pitch D2");
      }
      break;
    case LayerKind::Slots:
      if (std::get<TSlotDimensions>(element).OpenArea() > 1) {
        return ElementProblem(position, kind, "dy1", "the slots open more than 100 % of the board");
      }
      break;
    case LayerKind::Perforated:
      // The fraction depends on PerfPattern: DiamondSquare with R = 0.003 and D = 0.0135 gives
      // 2π·R²/D² ≈ 0.31.
      if (std::get<TPerfDimensions>(element).OpenArea() > 1) {
        return ElementProblem(position, kind, "R", "the holes open more than 100 % of the board");
      }
      break;
    case LayerKind::Air:
    case LayerKind::Cloth:
    case LayerKind::Membrane:
    case LayerKind::Mpp:
    case LayerKind::Panel:
      break;
  }
  return std::nullopt;
}

constexpr std::string_view kRigidWallStart =
    "a construction on a rigid wall must start with a porous layer or an air space";

}  // namespace

// The scan finds the first entry of the kind and then the end of its run; for a kind with no
// entries, first reaches the table size and the span is empty.
std::span<const LayerFieldInfo> LayerFields(LayerKind kind) {
  const auto& table = Table();
  std::size_t first = 0;
  while (first < table.size() && table[first].kind != kind) ++first;
  std::size_t last = first;
  while (last < table.size() && table[last].kind == kind) ++last;
  return std::span<const LayerFieldInfo>(table).subspan(first, last - first);
}

// Names repeat across kinds ("thickness" for porous, air and micro-perforated elements; "R1" for
// porous and cloth), so the kind picks the entry. Returns nullptr when the kind has no field of
// that name.
const LayerFieldInfo* FindLayerField(LayerKind kind, std::string_view name) {
  for (const LayerFieldInfo& field : LayerFields(kind)) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

std::optional<StackProblem> CheckLayerField(const LayerFieldInfo& field, double value,
                                            int position) {
  // Checked before the range, so infinities and NaN get this message rather than a range rule.
  if (!std::isfinite(value)) {
    return ElementProblem(position, field.kind, field.name,
                          std::string(field.name) + " must be a finite number");
  }
  if (!WithinRange(field, value)) {
    // The message reads like "thickness must be greater than 0".
    return ElementProblem(position, field.kind, field.name,
                          std::string(field.name) + " " + RangeRule(field));
  }
  return std::nullopt;
}

// Positions are 1-based. Without a light wall, the first element must be porous or an air space.
// An empty list is reported at position 0 with no kind, and its message is the rule with a capital
// first letter.
std::optional<StackProblem> FirstStackProblem(bool onLightWall,
                                              std::span<const LayerElement> elements) {
  if (!onLightWall) {
    if (elements.empty()) {
      std::string message(kRigidWallStart);
      message[0] = 'A';
      return StackProblem{0, std::nullopt, {}, message, message};
    }
    const LayerKind first = KindOf(elements[0]);
    if (first != LayerKind::Porous && first != LayerKind::Air) {
      return ElementProblem(1, first, {}, std::string(kRigidWallStart));
    }
  }
  for (std::size_t k = 0; k < elements.size(); ++k) {
    const LayerElement& element = elements[k];
    const int position = static_cast<int>(k) + 1;
    // The limit is hit only when the loop reaches element kMaxLayerElements + 1, so every earlier
    // element has already been fully checked.
    if (position > kMaxLayerElements) {
      return ElementProblem(
          position, KindOf(element), {},
          "a construction holds at most " + std::to_string(kMaxLayerElements) + " elements");
    }
    // Fields are checked in table order and the first failing field wins; the cross-field rules
    // run only once every field of the element is in range.
    for (const LayerFieldInfo& field : LayerFields(KindOf(element))) {
      if (auto problem = CheckLayerField(field, field.get(element), position)) return problem;
    }
    if (auto problem = ElementRules(element, position)) return problem;
  }
  return std::nullopt;
}

std::optional<StackProblem> FirstStackProblem(const LayerStack& stack) {
  // The presence of a light wall decides whether the rigid-wall start rule applies.
  return FirstStackProblem(stack.lightWall.has_value(), stack.Elements());
}

}  // namespace orvik
