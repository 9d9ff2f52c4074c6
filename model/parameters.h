// The parameter table: the one description of every numeric input of a construction — its
// stable machine name, the control that edits it in the window with its unit label,
// accessible name and tool tip, the page it is on and when it is in use, its unit kind, its
// valid range, what an empty field does and the value then offered, how it is shown, its
// help topic, and how it is read from and written to the construction. The window builds
// and reads its edits from this table, the command line and job files check values by it,
// and the rules that tie a shown value to construction fields (a slat pitch is width + gap;
// a slot pitch is length + end gap) exist only here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "construction.h"
#include "units.h"

namespace orvik {

// In the order the window reads them: backing, porous layers, cloth, panel, slats,
// perforations, slots (each facing from its first field to its last).
enum class Parameter : int {
  LightWallDepth,        // cavity depth of the light wall
  LightWallMass,         // surface mass of the light wall's lining
  InnerThickness,        // inner porous layer (sample 0)
  InnerFlowResistivity,  //
  OuterThickness,        // outer porous layer (sample 1)
  OuterFlowResistivity,  //
  ClothFlowResistance,   // porous cloth
  PanelMass,             // panel surface mass
  PanelSpan,             // panel span between supports
  SlatDepth,             // slat thickness (Dl)
  SlatGap,               // open gap between slats (d1)
  SlatWidth,             // slat width: pitch D2 minus gap
  PerfThickness,         // perforated sheet thickness (Dl)
  HoleDiameter,          // 2 R
  HoleSpacing,           // on-centre spacing (D)
  HoleSecondSpacing,     // second spacing of the diamond-rectangle pattern (d2)
  SlotSheetThickness,    // slotted sheet thickness (Dl)
  SlotRowSpacing,        // Dy2
  SlotWidth,             // dy1
  SlotLength,            // dx1
  SlotEndGap,            // gap between slot ends: pitch Dx2 minus length
};
inline constexpr int kParameterCount = 21;

// What an empty field means when the window reads it.
enum class WhenEmpty {
  Ask,     // the user is asked for a value, with the prompt default offered
  Refuse,  // a conversion error, like any text that is not a number
};

// When an input describes a part the construction has; an input not in use may hold any
// text and value. On a Layers construction only the light wall's inputs are ever in use (with
// the light wall): its porous layers, cloths and facings are elements of its stack.
enum class InUseWhen {
  Always,                   // on the fixed types
  LightWall,                // the backing is the light wall
  TwoLayers,                // there are two porous layers
  Cloth,                    // the porous cloth is chosen and the facing is not the panel
  Facing,                   // the absorber type is the page's
  DiamondRectanglePattern,  // the perforated page with the diamond-rectangle pattern
};

// How a value is written into its field.
struct DisplayFormat {
  enum class Kind { General, Fixed };
  Kind kind;
  int digits;  // significant digits (General) or decimals (Fixed)
};

struct ParameterInfo {
  Parameter id;
  // The stable name scripts, sweeps and fits use ("inner.flowResistivity"); values under
  // this name are in SI units.
  const char* name;
  // The input in English words, as files and the command line name it: "inner layer,
  // thickness".
  const char* description;
  // The window's edit and the label that shows its unit (objectNames; no unit label for
  // the edits whose unit the drawing names).
  const char* control;
  const char* unitLabel;
  // What a screen reader says for the edit, and its tool tip ("" for none), in English;
  // the translation tables give the other languages.
  const char* accessibleName;
  const char* toolTip;
  // The page the edit is on (the absorber type whose page it is; the Plain page holds the
  // inputs every construction shares).
  TAbsorber page;
  InUseWhen inUse;
  UnitKind unit;
  // The smallest value an input in use may hold: no part has a negative size, flow
  // resistivity or mass; zero may be meant (a flow resistivity of 0 is air).
  double minimum;
  WhenEmpty whenEmpty;
  // The name of the localised text that names the input in the question for an empty
  // field ("LangLayer1Thickness"), for the inputs that are asked for.
  const char* promptName;
  // The value offered when an empty field is asked for, in SI units (shown in the unit
  // system's unit: a thickness of 0.05 m is offered as 50 mm or 2 in); none where it is
  // the value of a new construction.
  std::optional<double> promptValue;
  DisplayFormat format;
  // The help topic of the edit; 0 for the topic of its page.
  int helpContext;
  // The value the field shows, in SI units.
  double (*read)(const Construction& model);
  // Stores a value in SI units. A writer may use fields stored by parameters listed before
  // it (the pitches use the gap and the slot length).
  void (*write)(Construction& model, double value);
};

// Every parameter, in the order of Parameter.
const std::array<ParameterInfo, kParameterCount>& Parameters();
const ParameterInfo& ParameterOf(Parameter id);
// The parameter edited by the control of that objectName, or nullptr.
const ParameterInfo* ParameterByControl(std::string_view control);
// The parameter of that machine name, or nullptr.
const ParameterInfo* ParameterByName(std::string_view name);

// Whether the construction has the part the input describes.
bool InUse(const ParameterInfo& p, const Construction& model);

// The value offered for an empty field, in SI units.
double PromptValue(const ParameterInfo& p);

// Why a value of an input in use is refused ("cannot be negative"), or nothing when it is
// valid. The caller names the input and quotes the value.
std::optional<std::string> Refusal(const ParameterInfo& p, double value);

// The first input in use whose value the construction holds is one the window refuses,
// with the reason; also holes or slots that would open more than the whole sheet.
struct InputRefusal {
  Parameter field;
  std::string reason;  // "cannot be negative", or the open-area sentence
};
std::optional<InputRefusal> FirstRefusal(const Construction& model);

// The sentence for holes or slots that open more than the sheet: `what` is "Holes" or
// "Slots", the percentage already formatted.
std::string OpenAreaRefusal(std::string_view what, std::string_view percent);

// A value typed in the unit system's display unit, in SI units, and back.
double ToSI(UnitKind unit, double shown, const ConversionState& conversion);
double ToShown(UnitKind unit, double si, const ConversionState& conversion);

// The text a field shows for the model's value.
std::string ShownText(const ParameterInfo& p, const Construction& model,
                      const ConversionState& conversion, std::string_view decimalSeparator);

// The text offered when the empty field is asked for, in the unit system's unit: lengths
// as a round number (2 significant digits), masses with the digits a mass field shows.
std::string PromptDefaultText(const ParameterInfo& p, const ConversionState& conversion,
                              std::string_view decimalSeparator);

}  // namespace orvik
