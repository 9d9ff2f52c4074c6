// Propagation model names.
#include "model_names.h"

#include <array>

namespace orvik {

std::string PropagationModelName(TAbsorberModel model) {
  static const std::array<const char*, kAbsorberModelCount> names = {
      "Allard-Champoux",  "Delany-Bazley", "Mechel",   "DunnDavey",
      "Stinson-Champoux", "Beranek",       "Rayleigh", "Allard-Champoux Modified",
      "Wassilief"};
  const int i = static_cast<int>(model);
  return i >= 0 && i < kAbsorberModelCount ? names[i] : std::string();
}

}  // namespace orvik
