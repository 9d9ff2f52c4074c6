// The names of the propagation models, as the program shows them.
#pragma once

#include <string>

#include "calc/porous_models.h"

namespace orvik {

// "Allard-Champoux", "Delany-Bazley", ..., "Miki", "Johnson-Champoux-Allard"; empty for a
// code outside the eleven.
std::string PropagationModelName(TAbsorberModel model);

}  // namespace orvik
