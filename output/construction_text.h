// A construction in words, for the text outputs and the report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/layer_fields.h"
#include "calc/layer_stack.h"
#include "model/construction.h"
#include "model/units.h"

namespace orvik {

// For a fixed type two lines: absorber type, porous layers, backing and propagation model;
// then the facing. For a Layers construction the backing, then one line per element from the
// backing towards the room ("2. porous layer 40 mm of 10000 Rayl/m, Delany-Bazley model").
// Then, for a specimen other than the standard one, its size. Lengths in millimetres.
std::vector<std::string> DescribeConstruction(const Construction& model);

// A field's value in the unit system's unit with its unit ("40 mm", "12000 Rayl/m", "0.97"):
// lengths with 4 significant digits, the rest with 6; a code as its whole number.
std::string DescribeLayerField(const LayerElement& element, const LayerFieldInfo& field,
                               const ConversionState& units,
                               std::string_view decimalSeparator = ".");

// The depth an element takes in the stack (m): the thickness of a porous layer, an air space,
// a board or a plate; 0 for a cloth, a membrane or a panel, which have none of their own.
double ElementDepth(const LayerElement& element);
// That depth in the unit system's length unit with its unit ("12.5 mm"); empty for none.
std::string DescribeElementDepth(const LayerElement& element, const ConversionState& units,
                                 std::string_view decimalSeparator = ".");

}  // namespace orvik
