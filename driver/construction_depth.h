// How deep a construction is: from the wall to the room, every thickness of the stack it is
// evaluated as added — porous layers, air spaces, the light wall's cavity, and the thickness
// of slats, boards and plates. Cloths, membranes and panels have no thickness in the model and
// add none.
#pragma once

#include "calc/layer_stack.h"
#include "model/construction.h"

namespace orvik {

// Metres.
double StackDepth(const LayerStack& stack);
// The depth of the stack the construction is evaluated as.
double TotalDepth(const Construction& model);

}  // namespace orvik
