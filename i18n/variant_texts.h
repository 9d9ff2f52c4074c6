// The texts of the commands that compare constructions — variants, the Variants page, the
// test specimen's size and the CSV export — in the five languages: a translation table of
// their own, applied with the main tables, their accessible names, and the short words
// variant names and the specimen label are made of.
#pragma once

#include <span>

#include "model/orvik_types.h"
#include "translation_tables.h"

namespace orvik::i18n {

std::span<const Entry> VariantTable(Language language);
std::span<const AccessibleNameEntry> VariantAccessibleNames();

// Words of generated names and labels in one language (UTF-8).
struct VariantWords {
  const char* absorber[kAbsorberCount];  // by TAbsorber: "Plain", "Slats", ...
  const char* lightWall;                 // "light wall"
  const char* cloth;                     // "cloth"
  const char* specimen;                  // "Specimen", before its size
  const char* renameTitle;               // the rename question's caption
  const char* namePrompt;                // and its prompt
  const char* current;                   // the construction being edited, in exports
};
const VariantWords& WordsOf(Language language);

}  // namespace orvik::i18n
