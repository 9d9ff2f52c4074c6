// The job file's optional "specimen" element of "Model": the test specimen's two sides in
// metres ("width", "length"). It is written only for a specimen other than the standard
// 3.6 m × 3.6 m, so files of standard constructions stay as every reader knows them; a
// file without it describes the standard specimen.
#pragma once

#include <pugixml.hpp>

#include "test_size.h"

namespace orvik {

// Appends "specimen" to "Model" when the size is not the standard one.
void SaveSpecimenElement(pugi::xml_node model, const SpecimenSize& size);

// The size held by "Model" (a null node or an absent element give the standard size; a
// side missing from the element is a standard side). Raises JobValueError naming the
// element of a side that is not a number or not a positive finite length.
SpecimenSize ReadSpecimenElement(pugi::xml_node model);

}  // namespace orvik
