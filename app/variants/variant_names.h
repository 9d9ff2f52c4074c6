// The names given to variants when they are kept: what the construction is (facing with its
// main dimensions, porous layers, light wall, cloth), and, where that does not tell it from
// a variant already kept, what does (flow resistivities, the light wall's cavity and lining,
// the cloth's resistance, the propagation model, the specimen), in the user's units and
// language. A name that is still taken gets a number.
#pragma once

#include <QString>
#include <vector>

#include "app/document/variant_list.h"
#include "model/orvik_state.h"
#include "model/units.h"

namespace orvik {

// The name of `model` among `kept`, such as "Slats 96/6 · 2×50 mm · light wall".
QString VariantName(const Construction& model, const std::vector<Variant>& kept,
                    const ConversionState& conversion, Language language);

}  // namespace orvik
