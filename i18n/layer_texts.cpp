// The Layers page's entries of the translation tables in five languages.
#include "layer_texts.h"

#include <array>

namespace orvik::i18n {
namespace {

using K = TargetKind;

// In the order of Language.
struct Captions {
  const char* tab;
  const char* editAsLayers;
};

// One row per language. Row i feeds row i of kTables, so the two arrays must keep the same order.
constexpr Captions kCaptions[kLanguageCount] = {
    {"Layers", "Edit as layers"},
    {"Couches", "Éditer en couches"},
    {"Schichten", "Als Schichten bearbeiten"},
    {"Capas", "Editar como capas"},
    {"Skikt", "Redigera som skikt"},
};

// Builds one language's two entries from its captions. The tab entry picks its page by the value
// of TAbsorber::taLayers, while the menu entry uses 0 in that field.
constexpr std::array<Entry, 2> EntriesOf(const Captions& c) {
  return {{
      {"TfmOrvik", "AbsorberType", K::TabText, static_cast<int>(TAbsorber::taLayers), c.tab},
      {"TfmOrvik", "miEditAsLayers", K::MenuCaption, 0, c.editAsLayers},
  }};
}

// Built at compile time. A new language needs a row in kCaptions and a matching EntriesOf call
// here.
constexpr std::array<std::array<Entry, 2>, kLanguageCount> kTables = {
    EntriesOf(kCaptions[0]), EntriesOf(kCaptions[1]), EntriesOf(kCaptions[2]),
    EntriesOf(kCaptions[3]), EntriesOf(kCaptions[4])};

}  // namespace

// The language's index has to be below kLanguageCount to select a row.
std::span<const Entry> LayerTable(Language language) {
  return kTables[static_cast<size_t>(LanguageIndex(language))];
}

}  // namespace orvik::i18n
