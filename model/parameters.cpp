// The parameter table.
#include "parameters.h"

#include "number_text.h"

namespace orvik {
namespace {

using K = DisplayFormat::Kind;
constexpr DisplayFormat kLengthFormat{K::General, 4};
constexpr DisplayFormat kPlainFormat{K::General, 15};
// Surface masses with 4 significant digits: a mass shown in either unit system and read back
// is the mass it was to 3 digits at least (one decimal in lb/ft² lost a fifth of a panel).
constexpr DisplayFormat kMassFormat{K::General, 4};

TFacingParameter& Facing(IOrvikModel& m) {
  return m.getFacing();
}
const TFacingParameter& Facing(const IOrvikModel& m) {
  return m.getFacing();
}

// Readers and writers take and give SI values. Captureless lambdas convert to the table's
// function pointers.
const std::array<ParameterInfo, kParameterCount> kParameters = {{
    {Parameter::LightWallDepth, "EdLWThickness", UnitKind::Length, WhenEmpty::Ask, 0.05,
     kLengthFormat, [](const IOrvikModel& m) { return m.getLightWall().Thickness; },
     [](IOrvikModel& m, double v) { m.setLightWallThickness(v); }},
    {Parameter::LightWallMass, "EdLWMass", UnitKind::SurfaceMass, WhenEmpty::Ask, 6.5, kMassFormat,
     [](const IOrvikModel& m) { return m.getLightWall().MSurf; },
     [](IOrvikModel& m, double v) { m.setLightWallMSurf(v); }},
    {Parameter::InnerThickness, "EdInnerThickness", UnitKind::Length, WhenEmpty::Ask, 0.05,
     kLengthFormat, [](const IOrvikModel& m) { return m.getSample(0).Thickness; },
     [](IOrvikModel& m, double v) { m.setSampleThickness(0, v); }},
    {Parameter::InnerFlowResistivity, "EdInnerR1", UnitKind::FlowResistivity, WhenEmpty::Ask, 7000,
     kPlainFormat, [](const IOrvikModel& m) { return m.getSample(0).R1; },
     [](IOrvikModel& m, double v) { m.setSampleR1(0, v); }},
    {Parameter::OuterThickness, "EdThickness", UnitKind::Length, WhenEmpty::Ask, 0.05,
     kLengthFormat, [](const IOrvikModel& m) { return m.getSample(1).Thickness; },
     [](IOrvikModel& m, double v) { m.setSampleThickness(1, v); }},
    {Parameter::OuterFlowResistivity, "TxtR1", UnitKind::FlowResistivity, WhenEmpty::Ask, 10000,
     kPlainFormat, [](const IOrvikModel& m) { return m.getSample(1).R1; },
     [](IOrvikModel& m, double v) { m.setSampleR1(1, v); }},
    {Parameter::ClothFlowResistance, "EdClothFRes", UnitKind::FlowResistance, WhenEmpty::Ask, 100,
     kPlainFormat, [](const IOrvikModel& m) { return Facing(m).Cloth.FlowRes; },
     [](IOrvikModel& m, double v) { Facing(m).Cloth.FlowRes = v; }},
    {Parameter::PanelMass, "TxtPanelMass", UnitKind::SurfaceMass, WhenEmpty::Refuse, 0, kMassFormat,
     [](const IOrvikModel& m) { return Facing(m).ThePanel.MSurf; },
     [](IOrvikModel& m, double v) { Facing(m).ThePanel.MSurf = v; }},
    {Parameter::PanelSpan, "EdSpan", UnitKind::Span, WhenEmpty::Refuse, 0,
     DisplayFormat{K::Fixed, 2}, [](const IOrvikModel& m) { return Facing(m).ThePanel.Span; },
     [](IOrvikModel& m, double v) { Facing(m).ThePanel.Span = v; }},
    {Parameter::SlatDepth, "EdSlatDl", UnitKind::Length, WhenEmpty::Refuse, 0, kLengthFormat,
     [](const IOrvikModel& m) { return Facing(m).Slats.Dl; },
     [](IOrvikModel& m, double v) { Facing(m).Slats.Dl = v; }},
    {Parameter::SlatGap, "EdSlatd1", UnitKind::Length, WhenEmpty::Refuse, 0, kLengthFormat,
     [](const IOrvikModel& m) { return Facing(m).Slats.d1; },
     [](IOrvikModel& m, double v) { Facing(m).Slats.d1 = v; }},
    // The pitch is the slat width plus the gap.
    {Parameter::SlatWidth, "EdSlatD2", UnitKind::Length, WhenEmpty::Refuse, 0, kLengthFormat,
     [](const IOrvikModel& m) { return Facing(m).Slats.D2 - Facing(m).Slats.d1; },
     [](IOrvikModel& m, double v) { Facing(m).Slats.D2 = v + Facing(m).Slats.d1; }},
    {Parameter::PerfThickness, "EdPerfDl", UnitKind::Length, WhenEmpty::Refuse, 0, kLengthFormat,
     [](const IOrvikModel& m) { return Facing(m).Perfs.Dl; },
     [](IOrvikModel& m, double v) { Facing(m).Perfs.Dl = v; }},
    {Parameter::HoleDiameter, "EdPerfDiam", UnitKind::Length, WhenEmpty::Refuse, 0, kLengthFormat,
     [](const IOrvikModel& m) { return 2 * Facing(m).Perfs.R; },
     [](IOrvikModel& m, double v) { Facing(m).Perfs.R = v / 2; }},
    {Parameter::HoleSpacing, "EdPerfD", UnitKind::Length, WhenEmpty::Refuse, 0, kLengthFormat,
     [](const IOrvikModel& m) { return Facing(m).Perfs.D; },
     [](IOrvikModel& m, double v) { Facing(m).Perfs.D = v; }},
    {Parameter::HoleSecondSpacing, "EdPerfd2", UnitKind::Length, WhenEmpty::Refuse, 0,
     kLengthFormat, [](const IOrvikModel& m) { return Facing(m).Perfs.d2; },
     [](IOrvikModel& m, double v) { Facing(m).Perfs.d2 = v; }},
    {Parameter::SlotSheetThickness, "EdslotDl", UnitKind::Length, WhenEmpty::Refuse, 0,
     kLengthFormat, [](const IOrvikModel& m) { return Facing(m).Slots.Dl; },
     [](IOrvikModel& m, double v) { Facing(m).Slots.Dl = v; }},
    {Parameter::SlotRowSpacing, "EdSlotDy2", UnitKind::Length, WhenEmpty::Refuse, 0, kLengthFormat,
     [](const IOrvikModel& m) { return Facing(m).Slots.Dy2; },
     [](IOrvikModel& m, double v) { Facing(m).Slots.Dy2 = v; }},
    {Parameter::SlotWidth, "EdSlotdy1", UnitKind::Length, WhenEmpty::Refuse, 0, kLengthFormat,
     [](const IOrvikModel& m) { return Facing(m).Slots.dy1; },
     [](IOrvikModel& m, double v) { Facing(m).Slots.dy1 = v; }},
    {Parameter::SlotLength, "EdSlotdx1", UnitKind::Length, WhenEmpty::Refuse, 0, kLengthFormat,
     [](const IOrvikModel& m) { return Facing(m).Slots.dx1; },
     [](IOrvikModel& m, double v) { Facing(m).Slots.dx1 = v; }},
    // The pitch along the slots is the slot length plus the gap between slot ends.
    {Parameter::SlotEndGap, "EdSlotDmD", UnitKind::Length, WhenEmpty::Refuse, 0, kLengthFormat,
     [](const IOrvikModel& m) { return Facing(m).Slots.Dx2 - Facing(m).Slots.dx1; },
     [](IOrvikModel& m, double v) { Facing(m).Slots.Dx2 = v + Facing(m).Slots.dx1; }},
}};

}  // namespace

const std::array<ParameterInfo, kParameterCount>& Parameters() {
  return kParameters;
}

const ParameterInfo& ParameterOf(Parameter id) {
  return kParameters[static_cast<size_t>(id)];
}

const ParameterInfo* ParameterByControl(std::string_view control) {
  for (const ParameterInfo& p : kParameters) {
    if (control == p.control) return &p;
  }
  return nullptr;
}

double ToSI(UnitKind unit, double shown, const ConversionState& c) {
  switch (unit) {
    case UnitKind::Length:
      // Lengths have always been read as millimetres ÷ 1000 and then scaled back; the same
      // steps keep the stored doubles identical to those of existing job files.
      return shown / 1000 * 1000 / c.LengthFactor;
    case UnitKind::SurfaceMass:
      return shown / c.SurfaceMassFactor;
    case UnitKind::Span:
      return shown / c.SpanFactor;
    case UnitKind::FlowResistivity:
    case UnitKind::FlowResistance:
      return shown;
  }
  return shown;
}

double ToShown(UnitKind unit, double si, const ConversionState& c) {
  switch (unit) {
    case UnitKind::Length:
      return si * c.LengthFactor;
    case UnitKind::SurfaceMass:
      return si * c.SurfaceMassFactor;
    case UnitKind::Span:
      return si * c.SpanFactor;
    case UnitKind::FlowResistivity:
    case UnitKind::FlowResistance:
      return si;
  }
  return si;
}

std::string ShownText(const ParameterInfo& p, const IOrvikModel& model,
                      const ConversionState& conversion, std::string_view separator) {
  const double shown = ToShown(p.unit, p.read(model), conversion);
  if (p.format.kind == DisplayFormat::Kind::Fixed) {
    return numtext::FormatDecimals(shown, p.format.digits, separator);
  }
  return numtext::FormatGeneral(shown, p.format.digits, separator);
}

std::string PromptDefaultText(const ParameterInfo& p, const ConversionState& conversion,
                              std::string_view separator) {
  const double shown = ToShown(p.unit, p.promptDefault, conversion);
  switch (p.unit) {
    case UnitKind::Length:
      return numtext::FormatGeneral(shown, 2, separator);
    case UnitKind::SurfaceMass:
      return numtext::FormatGeneral(shown, kMassFormat.digits, separator);
    default:
      return numtext::FormatGeneral(shown, 15, separator);
  }
}

}  // namespace orvik
