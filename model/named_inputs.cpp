// Inputs by machine name.
#include "named_inputs.h"

#include "parameters.h"

namespace orvik {

std::vector<NamedInput> NamedInputs(const Construction& model) {
  std::vector<NamedInput> inputs;
  for (const ParameterInfo& p : Parameters()) {
    if (InUse(p, model)) inputs.push_back({p.name, p.unit, p.read(model)});
  }
  return inputs;
}

std::optional<UnitKind> NamedInputUnit(std::string_view name) {
  if (const ParameterInfo* p = ParameterByName(name)) return p->unit;
  return std::nullopt;
}

std::optional<double> NamedValue(const Construction& model, std::string_view name) {
  const ParameterInfo* p = ParameterByName(name);
  if (!p) return std::nullopt;
  return p->read(model);
}

std::optional<std::string> SetNamedValue(Construction& model, std::string_view name, double value) {
  const ParameterInfo* p = ParameterByName(name);
  if (!p) return "there is no input named \"" + std::string(name) + "\"";
  if (std::optional<std::string> reason = Refusal(*p, value)) return reason;
  p->write(model, value);
  return std::nullopt;
}

}  // namespace orvik
