// The words of stacks of elements in the program's five languages: the kinds of element and
// the captions of their fields, the names of their choices, and the words the Layers page, its
// messages, the stack in one line and the report are made of. Plain data, for the window and
// the report alike.
#pragma once

#include <string>
#include <string_view>

#include "calc/layer_stack.h"
#include "model/orvik_types.h"

namespace orvik {

// Words of the Layers page in one language (UTF-8).
struct LayerWords {
  const char* kinds[kLayerKindCount];  // by LayerKind: "Porous layer", "Air space", ...
  const char* element;                 // "Element", before its number
  const char* backing;                 // "Backing"
  const char* backings[3];             // rigid wall; light wall, empty; light wall, insulated
  const char* cavityDepth;
  const char* liningMass;
  const char* add;
  const char* remove;
  const char* up;
  const char* down;
  const char* newKind;  // what the kind chooser is, for a screen reader
  const char* list;     // what the list is
  const char* section;  // what the drawing is
  const char* line;     // what the line of the stack is
  const char* empty;    // the line while there are no elements
  const char* patterns[kPerfPatternCount];
  const char* panelTypes[2];
  // The stack in one line: "40 mm wool", "160 mm air", "foil 0.05 kg/m2".
  const char* wool;
  const char* air;
  const char* foil;
  // Edit as layers when the Layers page holds elements already.
  const char* replaceQuestion;
};
const LayerWords& LayerWordsOf(Language language);

// The caption of a field of an element of that kind ("Flow resistivity"); the field's own name
// for one the table does not know.
std::string_view LayerFieldCaption(Language language, LayerKind kind, std::string_view field);

// An element by its position from 1 at the backing and its kind: "Element 2 (Porous layer)".
std::string LayerElementTitle(Language language, int position, LayerKind kind);

// The name of a choice of a field that holds a code (a porous layer's model, a hole pattern, a
// panel's type) in that language: "Delany-Bazley", "Diamond square".
std::string LayerCodeName(Language language, LayerKind kind, std::string_view field, int code);

}  // namespace orvik
