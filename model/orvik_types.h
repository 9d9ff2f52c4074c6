// Enumerations shared by the construction model, the application state and the files.
// Files store them as their ordinal numbers.
#pragma once

namespace orvik {

enum class TAbsorber : int { taPlain, taSlat, taPerforated, taSlot, taPanel };
inline constexpr int kAbsorberCount = 5;

enum class Units : int { mm, inches };
enum class Language : int { English, Francais, Deutsch, Spanish, Swedish };
inline constexpr int kLanguageCount = 5;
enum class criteria : int { crISO, crASTM };

}  // namespace orvik
