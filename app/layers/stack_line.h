// A Layers construction in one line, as the facing pages' line of choices and variant names
// show a construction: its elements from the room towards the backing, each in a word or two
// with its main dimension ("Perforated 12.5 mm · 40 mm wool · 160 mm air"), then the light
// wall when it stands on one; in the user's units and language.
#pragma once

#include <QString>

#include "model/construction.h"
#include "model/units.h"

namespace orvik {

QString StackLine(const Construction& model, const ConversionState& conversion, Language language);

// One element in the words of that line: "40 mm wool".
QString ElementInOneLine(const LayerElement& element, const ConversionState& conversion,
                         Language language);

}  // namespace orvik
