// Enumerations shared by the construction model, the application state and the files.
// Files store them as their ordinal numbers.
#pragma once

namespace orvik {

// The five fixed types, then Layers: any stack of elements on the backing.
enum class TAbsorber : int { taPlain, taSlat, taPerforated, taSlot, taPanel, taLayers };
inline constexpr int kAbsorberCount = 6;
// The fixed types alone: the text job files of the earlier versions know no others.
inline constexpr int kFixedAbsorberCount = 5;

enum class Units : int { mm, inches };
enum class Language : int { English, Francais, Deutsch, Spanish, Swedish };
inline constexpr int kLanguageCount = 5;
// The index of a language in the tables of the five (English for a value outside them).
inline constexpr int LanguageIndex(Language language) {
  const int i = static_cast<int>(language);
  return i >= 0 && i < kLanguageCount ? i : 0;
}
enum class criteria : int { crISO, crASTM };

}  // namespace orvik
