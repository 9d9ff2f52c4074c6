// The parameter table.
#include "parameters.h"

#include "number_text.h"

namespace orvik {
namespace {

using K = DisplayFormat::Kind;
using A = TAbsorber;
// Lengths keep 4 significant digits in the shown unit, counted as significant digits because the
// kind is General.
constexpr DisplayFormat kLengthFormat{K::General, 4};
// Flow resistivities and resistances with 7 significant digits: every value a data sheet or a
// calculator gives, without the noise of a computed one; the construction keeps the value
// itself, so a field that is not edited is never read back rounded.
constexpr DisplayFormat kPlainFormat{K::General, 7};
// Surface masses with 4 significant digits: a mass shown in either unit system and read back
// is the mass it was to 3 digits at least (one decimal in lb/ft² lost a fifth of a panel).
constexpr DisplayFormat kMassFormat{K::General, 4};
// Spans are the only Fixed format: always 2 decimals in the shown unit, whatever the size of the
// value.
constexpr DisplayFormat kSpanFormat{K::Fixed, 2};

// Help topics of the inputs that have their own.
constexpr int kBackingHelp = 19;
// Both layers' flow resistivities and the cloth's flow resistance share this topic. Facing inputs
// use 0, which is their page's topic.
constexpr int kFlowResistivityHelp = 20;
constexpr int kLayersHelp = 130;

// A facing field's value and a writer of it.
#define ORVIK_FACING(expr)                               \
  [](const Construction& m) { return m.Facing().expr; }, \
      [](Construction& m, double v) { m.UpdateFacing([v](TFacingParameter& f) { f.expr = v; }); }

// Readers and writers take and give SI values. Captureless lambdas convert to the table's
// function pointers.
const std::array<ParameterInfo, kParameterCount> kParameters = {{
    {Parameter::LightWallDepth, "lightWall.depth", "light wall, cavity depth", "EdLWThickness",
     "mmLW", "Cavity depth of the light wall", "", A::taPlain, InUseWhen::LightWall,
     UnitKind::Length, 0, WhenEmpty::Ask, "LangLightWallThickness", 0.05, kLengthFormat,
     kBackingHelp, [](const Construction& m) { return m.LightWall().Thickness; },
     [](Construction& m, double v) { m.SetLightWallDepth(v); }},
    {Parameter::LightWallMass, "lightWall.mass", "light wall, lining mass", "EdLWMass", "LbLWMass",
     "Surface mass of the light wall's lining", "", A::taPlain, InUseWhen::LightWall,
     UnitKind::SurfaceMass, 0, WhenEmpty::Ask, "LangLightWallMass", std::nullopt, kMassFormat,
     kBackingHelp, [](const Construction& m) { return m.LightWall().MSurf; },
     [](Construction& m, double v) { m.SetLightWallMass(v); }},
    {Parameter::InnerThickness, "inner.thickness", "inner layer, thickness", "EdInnerThickness",
     "mm1Lay", "Thickness of the inner layer", "", A::taPlain, InUseWhen::Always, UnitKind::Length,
     0, WhenEmpty::Ask, "LangLayer1Thickness", std::nullopt, kLengthFormat, kLayersHelp,
     [](const Construction& m) { return m.Layer(0).Thickness; },
     [](Construction& m, double v) { m.SetLayerThickness(0, v); }},
    {Parameter::InnerFlowResistivity, "inner.flowResistivity", "inner layer, flow resistivity",
     "EdInnerR1", "LbInnerR1Unit", "Flow resistivity of the inner layer", "flow resistivity",
     A::taPlain, InUseWhen::Always, UnitKind::FlowResistivity, 0, WhenEmpty::Ask,
     "LangLayer1FlowRes", std::nullopt, kPlainFormat, kFlowResistivityHelp,
     [](const Construction& m) { return m.Layer(0).R1; },
     [](Construction& m, double v) { m.SetLayerFlowResistivity(0, v); }},
    {Parameter::OuterThickness, "outer.thickness", "outer layer, thickness", "EdThickness",
     "mm2Lay", "Thickness of the outer layer", "", A::taPlain, InUseWhen::TwoLayers,
     UnitKind::Length, 0, WhenEmpty::Ask, "LangLayer2Thickness", 0.05, kLengthFormat, kLayersHelp,
     [](const Construction& m) { return m.Layer(1).Thickness; },
     [](Construction& m, double v) { m.SetLayerThickness(1, v); }},
    {Parameter::OuterFlowResistivity, "outer.flowResistivity", "outer layer, flow resistivity",
     "TxtR1", "Rayl2lay", "Flow resistivity of the outer layer", "flow resistivity of top layer",
     A::taPlain, InUseWhen::TwoLayers, UnitKind::FlowResistivity, 0, WhenEmpty::Ask,
     "LangLayer2FlowRes", std::nullopt, kPlainFormat, kFlowResistivityHelp,
     [](const Construction& m) { return m.Layer(1).R1; },
     [](Construction& m, double v) { m.SetLayerFlowResistivity(1, v); }},
    {Parameter::ClothFlowResistance, "cloth.flowResistance", "porous cloth, flow resistance",
     "EdClothFRes", "LbClothFRes", "Flow resistance of the porous cloth", "flow resistance",
     A::taPlain, InUseWhen::Cloth, UnitKind::FlowResistance, 0, WhenEmpty::Ask, "LangClothFlowRes",
     std::nullopt, kPlainFormat, kFlowResistivityHelp, ORVIK_FACING(Cloth.FlowRes)},
    {Parameter::PanelMass, "panel.mass", "panel, surface mass", "TxtPanelMass", "Label6",
     "Surface mass of the panel", "", A::taPanel, InUseWhen::Facing, UnitKind::SurfaceMass, 0,
     WhenEmpty::Refuse, nullptr, std::nullopt, kMassFormat, 0, ORVIK_FACING(ThePanel.MSurf)},
    {Parameter::PanelSpan, "panel.span", "panel, span", "EdSpan", "Label23",
     "Spacing between supports", "", A::taPanel, InUseWhen::Facing, UnitKind::Span, 0,
     WhenEmpty::Refuse, nullptr, std::nullopt, kSpanFormat, 0, ORVIK_FACING(ThePanel.Span)},
    {Parameter::SlatDepth, "slats.depth", "slats, depth", "EdSlatDl", "Label9", "Slat depth", "",
     A::taSlat, InUseWhen::Facing, UnitKind::Length, 0, WhenEmpty::Refuse, nullptr, std::nullopt,
     kLengthFormat, 0, ORVIK_FACING(Slats.Dl)},
    {Parameter::SlatGap, "slats.gap", "slats, gap", "EdSlatd1", "Label5", "Gap between slats", "",
     A::taSlat, InUseWhen::Facing, UnitKind::Length, 0, WhenEmpty::Refuse, nullptr, std::nullopt,
     kLengthFormat, 0, ORVIK_FACING(Slats.d1)},
    // The pitch is the slat width plus the gap.
    {Parameter::SlatWidth, "slats.width", "slats, width", "EdSlatD2", "Label8", "Slat width", "",
     A::taSlat, InUseWhen::Facing, UnitKind::Length, 0, WhenEmpty::Refuse, nullptr, std::nullopt,
     kLengthFormat, 0,
     [](const Construction& m) { return m.Facing().Slats.D2 - m.Facing().Slats.d1; },
     [](Construction& m, double v) {
       // The width is stored as the pitch D2 = width + the current gap d1, so SlatGap must be
       // written first, and the table lists it first. For example, gap 0.01 and width 0.05 store
       // D2 = 0.06, and the reader gives back 0.06 − 0.01 = 0.05.
       m.UpdateFacing([v](TFacingParameter& f) { f.Slats.D2 = v + f.Slats.d1; });
     }},
    {Parameter::PerfThickness, "perforated.thickness", "perforated board, thickness", "EdPerfDl",
     "Label14", "Thickness of the perforated sheet", "", A::taPerforated, InUseWhen::Facing,
     UnitKind::Length, 0, WhenEmpty::Refuse, nullptr, std::nullopt, kLengthFormat, 0,
     ORVIK_FACING(Perfs.Dl)},
    {Parameter::HoleDiameter, "perforated.holeDiameter", "perforated board, hole diameter",
     "EdPerfDiam", "Label12", "Hole diameter", "round hole", A::taPerforated, InUseWhen::Facing,
     UnitKind::Length, 0, WhenEmpty::Refuse, nullptr, std::nullopt, kLengthFormat, 0,
     [](const Construction& m) { return 2 * m.Facing().Perfs.R; },
     [](Construction& m, double v) {
       // The field shows a diameter while the facing keeps a radius: a typed 0.008 m is stored as
       // R = 0.004, and the reader doubles it back.
       m.UpdateFacing([v](TFacingParameter& f) { f.Perfs.R = v / 2; });
     }},
    {Parameter::HoleSpacing, "perforated.holeSpacing", "perforated board, hole spacing", "EdPerfD",
     "Label13", "Hole spacing", "on centre spacing of holes", A::taPerforated, InUseWhen::Facing,
     UnitKind::Length, 0, WhenEmpty::Refuse, nullptr, std::nullopt, kLengthFormat, 0,
     ORVIK_FACING(Perfs.D)},
    {Parameter::HoleSecondSpacing, "perforated.secondSpacing", "perforated board, second spacing",
     "EdPerfd2", "LbPerfd2", "Second hole spacing", "round hole", A::taPerforated,
     InUseWhen::DiamondRectanglePattern, UnitKind::Length, 0, WhenEmpty::Refuse, nullptr,
     std::nullopt, kLengthFormat, 0, ORVIK_FACING(Perfs.d2)},
    {Parameter::SlotSheetThickness, "slots.thickness", "slotted board, thickness", "EdslotDl",
     "Label22", "Thickness of the slotted sheet", "", A::taSlot, InUseWhen::Facing,
     UnitKind::Length, 0, WhenEmpty::Refuse, nullptr, std::nullopt, kLengthFormat, 0,
     ORVIK_FACING(Slots.Dl)},
    {Parameter::SlotRowSpacing, "slots.rowSpacing", "slotted board, row spacing", "EdSlotDy2",
     "Label21", "Row spacing of the slots", "", A::taSlot, InUseWhen::Facing, UnitKind::Length, 0,
     WhenEmpty::Refuse, nullptr, std::nullopt, kLengthFormat, 0, ORVIK_FACING(Slots.Dy2)},
    {Parameter::SlotWidth, "slots.width", "slotted board, slot width", "EdSlotdy1", "Label20",
     "Slot width", "", A::taSlot, InUseWhen::Facing, UnitKind::Length, 0, WhenEmpty::Refuse,
     nullptr, std::nullopt, kLengthFormat, 0, ORVIK_FACING(Slots.dy1)},
    {Parameter::SlotLength, "slots.length", "slotted board, slot length", "EdSlotdx1", "Label15",
     "Slot length", "", A::taSlot, InUseWhen::Facing, UnitKind::Length, 0, WhenEmpty::Refuse,
     nullptr, std::nullopt, kLengthFormat, 0, ORVIK_FACING(Slots.dx1)},
    // The pitch along the slots is the slot length plus the gap between slot ends.
    {Parameter::SlotEndGap, "slots.endGap", "slotted board, gap between slot ends", "EdSlotDmD",
     "Label19", "Gap between slot ends", "", A::taSlot, InUseWhen::Facing, UnitKind::Length, 0,
     WhenEmpty::Refuse, nullptr, std::nullopt, kLengthFormat, 0,
     [](const Construction& m) { return m.Facing().Slots.Dx2 - m.Facing().Slots.dx1; },
     [](Construction& m, double v) {
       // Dx2 = gap + the current slot length dx1, so SlotLength, listed just before, must already
       // be written. For example, dx1 = 0.04 and a gap of 0.01 store Dx2 = 0.05.
       m.UpdateFacing([v](TFacingParameter& f) { f.Slots.Dx2 = v + f.Slots.dx1; });
     }},
}};

#undef ORVIK_FACING

}  // namespace

const std::array<ParameterInfo, kParameterCount>& Parameters() {
  return kParameters;
}

// Indexes by the enum's ordinal without a bounds check, so the table entries must stay in
// Parameter order, one per enumerator, and kParameterCount must equal the number of enumerators.
const ParameterInfo& ParameterOf(Parameter id) {
  return kParameters[static_cast<size_t>(id)];
}

// A linear, case-sensitive search over the 21 entries. Each control name in the table is distinct,
// so at most one entry matches.
const ParameterInfo* ParameterByControl(std::string_view control) {
  for (const ParameterInfo& p : kParameters) {
    if (control == p.control) return &p;
  }
  return nullptr;
}

// Same search by machine name. Values written or read through the returned entry are in SI units.
const ParameterInfo* ParameterByName(std::string_view name) {
  for (const ParameterInfo& p : kParameters) {
    if (name == p.name) return &p;
  }
  return nullptr;
}

bool InUse(const ParameterInfo& p, const Construction& m) {
  // A Layers construction has elements of its own instead of the fixed pages' layers, cloth
  // and facings; it shares only the backing.
  if (m.Absorber() == TAbsorber::taLayers) {
    // On a Layers construction even the Always inputs are out of use. Only the light wall's two
    // inputs count, and only while the backing is the light wall.
    return p.inUse == InUseWhen::LightWall && m.OnLightWall();
  }
  switch (p.inUse) {
    case InUseWhen::Always:
      return true;
    case InUseWhen::LightWall:
      return m.OnLightWall();
    case InUseWhen::TwoLayers:
      return m.TwoLayers();
    case InUseWhen::Cloth:
      // The cloth's flow resistance is out of use on the panel page even when IsPorCloth is set.
      return m.Facing().IsPorCloth && m.Absorber() != TAbsorber::taPanel;
    case InUseWhen::Facing:
      // A facing input is in use only on its own page; for example, SlatGap counts only while the
      // absorber is taSlat.
      return m.Absorber() == p.page;
    case InUseWhen::DiamondRectanglePattern:
      // Only HoleSecondSpacing uses this case: it needs both the perforated page and the
      // diamond-rectangle pattern.
      return m.Absorber() == p.page &&
             m.Facing().Perfs.PerfPattern == PPerfPattern::DiamondRectangle;
  }
  // Reached only for a value outside the InUseWhen enumerators, which then counts as not in use.
  return false;
}

// Without a promptValue, the offer is the value a newly constructed Construction holds. Only
// LightWallDepth and OuterThickness give their own value, 0.05 m.
double PromptValue(const ParameterInfo& p) {
  return p.promptValue ? *p.promptValue : p.read(Construction());
}

std::optional<std::string> Refusal(const ParameterInfo& p, double value) {
  // Every entry's minimum is 0, so zero passes and any negative value is refused with the same
  // sentence.
  if (value < p.minimum) return std::string("cannot be negative");
  return std::nullopt;
}

// For example, "Holes" with "112.5" gives "Holes of this size and spacing would open 112.5% of the
// sheet; the open area cannot be more than 100%".
std::string OpenAreaRefusal(std::string_view what, std::string_view percent) {
  return std::string(what) + " of this size and spacing would open " + std::string(percent) +
         "% of the sheet; the open area cannot be more than 100%";
}

// Inputs are checked in table order, which is the window's reading order. The open-area checks run
// only after every field in use has passed its minimum.
std::optional<InputRefusal> FirstRefusal(const Construction& model) {
  for (const ParameterInfo& p : kParameters) {
    if (!InUse(p, model)) continue;
    if (std::optional<std::string> reason = Refusal(p, p.read(model))) {
      return InputRefusal{p.id, std::move(*reason)};
    }
  }
  const TFacingParameter& f = model.Facing();
  const auto tooOpen = [&](Parameter field, double fraction,
                           const char* what) -> std::optional<InputRefusal> {
    // An open area of exactly 100% passes, and so does any fraction that is not greater than 1.
    // The check also applies only while the field's page is the chosen absorber.
    if (!(fraction > 1) || !InUse(ParameterOf(field), model)) return std::nullopt;
    return InputRefusal{field,
                        OpenAreaRefusal(what, numtext::FormatDecimals(fraction * 100, 1, "."))};
  };
  // Holes and slots are on different pages, so at most one of these two checks can report
  // anything.
  if (auto r = tooOpen(Parameter::HoleDiameter, f.Perfs.OpenArea(), "Holes")) return r;
  return tooOpen(Parameter::SlotWidth, f.Slots.OpenArea(), "Slots");
}

// Divides by the unit system's factor for the three scaled kinds; all other kinds are typed in SI
// already and pass through unchanged. For example, with a LengthFactor of 1000, a shown 50 gives
// 0.05.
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
    case UnitKind::BendingStiffness:
    case UnitKind::Compliance:
    case UnitKind::Resistance:
    case UnitKind::Fraction:
    case UnitKind::Factor:
    case UnitKind::Code:
      return shown;
  }
  // Reached only for a value outside the UnitKind enumerators, which is returned unscaled.
  return shown;
}

// The inverse of ToSI: it multiplies by the same factors, so a shown length of 50 with a
// LengthFactor of 1000 comes from 0.05 m.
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
    case UnitKind::BendingStiffness:
    case UnitKind::Compliance:
    case UnitKind::Resistance:
    case UnitKind::Fraction:
    case UnitKind::Factor:
    case UnitKind::Code:
      return si;
  }
  return si;
}

std::string ShownText(const ParameterInfo& p, const Construction& model,
                      const ConversionState& conversion, std::string_view separator) {
  // Reads through the entry's reader, so derived fields show their derived value: a slat width
  // shows D2 − d1, and a hole shows 2R.
  const double shown = ToShown(p.unit, p.read(model), conversion);
  // Only the span entry is Fixed. Every other entry is written with its number of significant
  // digits.
  if (p.format.kind == DisplayFormat::Kind::Fixed) {
    return numtext::FormatDecimals(shown, p.format.digits, separator);
  }
  return numtext::FormatGeneral(shown, p.format.digits, separator);
}

std::string PromptDefaultText(const ParameterInfo& p, const ConversionState& conversion,
                              std::string_view separator) {
  // The offer ignores the entry's own display format and picks its digits by unit kind.
  const double shown = ToShown(p.unit, PromptValue(p), conversion);
  switch (p.unit) {
    case UnitKind::Length:
      // Offered lengths are rounded to 2 significant digits: 0.05 m shows as 50 with a
      // LengthFactor of 1000.
      return numtext::FormatGeneral(shown, 2, separator);
    case UnitKind::SurfaceMass:
      return numtext::FormatGeneral(shown, kMassFormat.digits, separator);
    default:
      // Unscaled kinds such as flow resistivity are offered with 15 significant digits, so a
      // default like 7000 is shown whole.
      return numtext::FormatGeneral(shown, 15, separator);
  }
}

}  // namespace orvik
