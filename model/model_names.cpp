// Propagation model names.
#include "model_names.h"

#include <array>

namespace orvik {

// Uses the model's code directly as an index into the table. A code below zero, or at or past
// kLayerModelCount, gives an empty string instead of reading outside the table.
std::string PropagationModelName(TAbsorberModel model) {
  // Built once. Position k must hold the name of the model whose code is k, because the code
  // indexes the table directly.
  static const std::array<const char*, kLayerModelCount> names = {"Allard-Champoux",
                                                                  "Delany-Bazley",
                                                                  "Mechel",
                                                                  "DunnDavey",
                                                                  "Stinson-Champoux",
                                                                  "Beranek",
                                                                  "Rayleigh",
                                                                  "Allard-Champoux Modified",
                                                                  "Wassilief",
                                                                  "Miki",
                                                                  "Johnson-Champoux-Allard"};
  const int i = static_cast<int>(model);
  // With the eleven names shown, code 10 gives "Johnson-Champoux-Allard", and codes 11 and -1 give
  // the empty string.
  return i >= 0 && i < kLayerModelCount ? names[i] : std::string();
}

}  // namespace orvik
