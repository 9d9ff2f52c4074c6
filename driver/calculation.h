// The calculation driver: turns the construction into results. Reading the inputs (step A)
// goes through CalculationInputs, so the window, a test or any other source can supply
// them; the rest works on the model and the results only.
#pragma once

#include <optional>
#include <string>

#include "calculation_results.h"
#include "model/orvik_model.h"
#include "model/units.h"

namespace orvik {

// Numeric inputs, named as the window names its edits.
enum class InputField {
  EdLWThickness,
  EdLWMass,
  EdInnerThickness,
  EdInnerR1,
  EdThickness,
  TxtR1,
  EdClothFRes,
  TxtPanelMass,
  EdSpan,
  EdSlatDl,
  EdSlatd1,
  EdSlatD2,
  EdPerfDl,
  EdPerfDiam,
  EdPerfD,
  EdPerfd2,
  EdslotDl,
  EdSlotDy2,
  EdSlotdy1,
  EdSlotDmD,
  EdSlotdx1,
};
inline constexpr int kInputFieldCount = 21;

enum class InputCheck { CBLWIsPorous, CBPorousCloth, CBWallType, CBdoublelayers };
enum class OpenAreaLabel { Slats, Perforations, Slots };

// What the driver needs of the window.
class CalculationInputs {
 public:
  virtual ~CalculationInputs() = default;
  virtual std::string text(InputField field) = 0;
  // Writes an answer into the edit (which runs the edit's change handler).
  virtual void setText(InputField field, const std::string& text) = 0;
  virtual bool checked(InputCheck check) = 0;
  virtual int perfPatternIndex() = 0;
  // Asks for a value for an empty essential field; nothing when the user cancels.
  virtual std::optional<std::string> askForValue(InputField field,
                                                 const std::string& defaultText) = 0;
  virtual void showOpenArea(OpenAreaLabel label, double fraction) = 0;
  // The user's decimal separator.
  virtual std::string decimalSeparator() = 0;
};

// Step A: every input into the model, lengths divided by the unit factors. Raises
// ConversionError for a text that is not a number; what was read before stays.
struct BackingChoices {
  bool lightWeight = false;
  bool doubleInfill = false;
};
BackingChoices ReadInputs(CalculationInputs& inputs, IOrvikModel& model,
                          const ConversionState& conversion);

// The facing type that belongs to an absorber type.
PFacingType FacingTypeOf(TAbsorber absorber);

// The open-area fractions the facings need, from the model's dimensions.
void DeriveOpenAreas(TFacingParameter& facing);

// Steps B to E on the model: porous layers, backing, layers, facing, spectra, octave values
// and ratings. Raises DivisionByZero; results written before the error stay. Allocates
// nothing.
void CalculateConstruction(IOrvikModel& model, BackingChoices choices, CalculationResults& results);

// Steps A to E.
void Calculate(CalculationInputs& inputs, IOrvikModel& model, const ConversionState& conversion,
               CalculationResults& results);

// The whole calculation from the model alone: derived open areas, then steps B to E with
// the model's own backing and layer choices.
void CalculateModel(IOrvikModel& model, CalculationResults& results);

// "Open Area 6.3%": the caption, a blank and the percentage with one decimal.
std::string OpenAreaText(const std::string& caption, double fraction,
                         const std::string& decimalSeparator);

}  // namespace orvik
