// The parameter table: every numeric input of a construction — its id, the control that
// edits it in the window, its unit kind, what an empty field does, its prompt default, how
// it is shown, and how it is read from and written to the model. The window fills its edits
// from the model and reads them back through this table, and the rules that tie a shown
// value to model fields (a slat pitch is width + gap; a slot pitch is length + end gap)
// exist only here.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "orvik_model.h"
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

enum class UnitKind {
  Length,           // display unit: mm or in
  FlowResistivity,  // Rayl/m in every unit system
  FlowResistance,   // Rayl in every unit system
  SurfaceMass,      // kg/m² or lb/ft²
  Span,             // m or ft
};

// What an empty field means when the window reads it.
enum class WhenEmpty {
  Ask,     // the user is asked for a value, with the prompt default offered
  Refuse,  // a conversion error, like any text that is not a number
};

// How a value is written into its field.
struct DisplayFormat {
  enum class Kind { General, Fixed };
  Kind kind;
  int digits;  // significant digits (General) or decimals (Fixed)
};

struct ParameterInfo {
  Parameter id;
  const char* control;  // objectName of the window's edit
  UnitKind unit;
  WhenEmpty whenEmpty;
  // The value offered when an empty field is asked for, in SI units (shown in the unit
  // system's unit: a thickness of 0.05 m is offered as 50 mm or 2 in).
  double promptDefault;
  DisplayFormat format;
  // The value the field shows, in SI units.
  double (*read)(const IOrvikModel& model);
  // Stores a value in SI units. A writer may use fields stored by parameters listed before
  // it (the pitches use the gap and the slot length).
  void (*write)(IOrvikModel& model, double value);
};

// Every parameter, in the order of Parameter.
const std::array<ParameterInfo, kParameterCount>& Parameters();
const ParameterInfo& ParameterOf(Parameter id);
// The parameter edited by the control of that objectName, or nullptr.
const ParameterInfo* ParameterByControl(std::string_view control);

// A value typed in the unit system's display unit, in SI units, and back.
double ToSI(UnitKind unit, double shown, const ConversionState& conversion);
double ToShown(UnitKind unit, double si, const ConversionState& conversion);

// The text a field shows for the model's value.
std::string ShownText(const ParameterInfo& p, const IOrvikModel& model,
                      const ConversionState& conversion, std::string_view decimalSeparator);

// The text offered when the empty field is asked for, in the unit system's unit: lengths
// as a round number (2 significant digits), masses with the digits a mass field shows.
std::string PromptDefaultText(const ParameterInfo& p, const ConversionState& conversion,
                              std::string_view decimalSeparator);

}  // namespace orvik
