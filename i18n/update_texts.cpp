// The update check's messages.
#include "update_texts.h"

#include <array>

namespace orvik::i18n {
namespace {

// In the order of Language.
constexpr std::array<const char*, kLanguageCount> kUnreachable = {
    "The update server could not be reached. Please try again later.",
    "Le serveur de mises à jour n'a pas pu être joint. Veuillez réessayer plus tard.",
    "Der Update-Server war nicht erreichbar. Bitte versuchen Sie es später noch einmal.",
    "No se pudo conectar con el servidor de actualizaciones. Vuelva a intentarlo más tarde.",
    "Det gick inte att nå uppdateringsservern. Försök igen senare.",
};

}  // namespace

// Picks the sentence by LanguageIndex from kUnreachable, which holds one UTF-8 text per language
// in Language order. A new language therefore needs a sentence at its place in that array.
QString UpdateServerUnreachable(Language language) {
  return QString::fromUtf8(kUnreachable[LanguageIndex(language)]);
}

}  // namespace orvik::i18n
