// A construction in words, for the text outputs.
#pragma once

#include <string>
#include <vector>

#include "model/construction.h"

namespace orvik {

// Two lines: absorber type, porous layers, backing and propagation model; then the facing;
// then, for a specimen other than the standard one, its size.
std::vector<std::string> DescribeConstruction(const Construction& model);

}  // namespace orvik
