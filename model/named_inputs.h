// The inputs of a construction by their stable machine names, as scripts, sweeps,
// tolerances and fits use them ("inner.flowResistivity", "slats.gap"; the elements of a Layers
// construction as "layer1.thickness", "layer3.R1", numbered from the backing, with the field
// names of the job file): values in SI units (m, Rayl/m, Rayl, kg/m²), as in job files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "construction.h"
#include "units.h"

namespace orvik {

struct NamedInput {
  std::string name;
  UnitKind unit;
  double value;  // SI
};

// The inputs that apply to the construction (the parts it has), in the order of the pages:
// for a Layers construction the light wall's when it stands on one, then every stored field
// of each element from the backing.
std::vector<NamedInput> NamedInputs(const Construction& model);

// The unit of a named input; nothing when no input of any construction has that name, or when
// its unit depends on the element's kind ("layer2.R1": Rayl/m of a porous layer, Rayl of a
// cloth), which the construction then tells.
std::optional<UnitKind> NamedInputUnit(std::string_view name);
std::optional<UnitKind> NamedInputUnit(const Construction& model, std::string_view name);

// The value of a named input; nothing when the construction has no such input.
std::optional<double> NamedValue(const Construction& model, std::string_view name);

// Sets a named input. Nothing when it was set; else why not, for a person: the name is
// unknown, or the value is one the window refuses ("cannot be negative"; for an element's
// field the reason of the field table, "thickness must be greater than 0").
std::optional<std::string> SetNamedValue(Construction& model, std::string_view name, double value);

}  // namespace orvik
