// The texts of the Layers page and of Edit as layers in the five languages: a translation
// table of their own (the page's tab, the menu item), applied with the main tables, and the
// words the page, its messages and the stack in one line are made of.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "calc/layer_stack.h"
#include "model/orvik_types.h"
#include "translation_tables.h"

namespace orvik::i18n {

std::span<const Entry> LayerTable(Language language);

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

}  // namespace orvik::i18n
