// Small builders of library inputs shared by the library's tests.
#pragma once

#include "calc/porous_models.h"

namespace orvik::testing {

// A porous layer with the Init values for everything but thickness and flow resistivity.
inline TModelParameters Layer(double thickness, double flowResistivity) {
  TModelParameters p;
  p.Init(thickness, flowResistivity);
  return p;
}

}  // namespace orvik::testing
