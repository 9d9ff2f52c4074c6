// The texts of the Layers page in the translation tables of the five languages: the page's
// tab and the menu item Edit as layers, applied with the main tables. The page's other words
// are those of output/layer_words.h, shared with the report.
#pragma once

#include <span>

#include "translation_tables.h"

namespace orvik::i18n {

std::span<const Entry> LayerTable(Language language);

}  // namespace orvik::i18n
