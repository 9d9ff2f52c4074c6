// Construction descriptions: in millimetres and SI units, in ASCII, for the text outputs; in the
// units of a unit system for the report.
#include "construction_text.h"

#include "model/model_names.h"
#include "model/number_text.h"
#include "model/parameters.h"

namespace orvik {
namespace {

const ConversionState& Millimetres() {
  return ConversionFor(Units::mm);
}

// Numbers and units of one unit system and decimal separator. The text outputs' words
// (`ascii`) stay ASCII: lengths in millimetres, the rest in SI units.
class Words {
 public:
  // Words keeps only a reference to units, so that ConversionState must outlive the Words object.
  Words(const ConversionState& units, std::string_view separator, bool ascii = false)
      : units_(units), separator_(separator), ascii_(ascii) {}

  std::string Unit(UnitKind unit) const {
    // In ASCII mode only lengths keep the system's unit (millimetres for Millimetres()); every
    // other quantity takes its SI unit text.
    if (ascii_ && unit != UnitKind::Length) return " " + SiUnitText(unit);
    return " " + UnitText(unit, units_);
  }
  // A length in the system's length unit without and with its unit.
  std::string LengthNumber(double metres) const {
    // Lengths get 4 significant digits: 0.0125 m in millimetres becomes "12.5".
    return numtext::FormatGeneral(ToShown(UnitKind::Length, metres, units_), 4, separator_);
  }
  std::string Length(double metres) const { return LengthNumber(metres) + Unit(UnitKind::Length); }
  // Num formats the number as given, with no unit conversion; callers convert first where they
  // need to.
  std::string Num(double v) const { return numtext::FormatGeneral(v, 6, separator_); }
  std::string Shown(UnitKind unit, double si) const {
    return Num(ToShown(unit, si, units_)) + Unit(unit);
  }
  // The fraction is scaled to a percentage with one decimal: 0.125 gives "12.5%".
  std::string Percent(double fraction) const {
    return numtext::FormatDecimals(fraction * 100, 1, separator_) + "%";
  }

 private:
  const ConversionState& units_;
  std::string separator_;
  bool ascii_;
};

// Reads as the thickness with its unit, then "of" and the flow resistivity R1 with its unit.
std::string Layer(const Words& w, const TModelParameters& s) {
  return w.Length(s.Thickness) + " of " + w.Num(s.R1) + w.Unit(UnitKind::FlowResistivity);
}

std::string AbsorberName(TAbsorber a) {
  switch (a) {
    case TAbsorber::taPlain:
      return "Plain absorber";
    case TAbsorber::taSlat:
      return "Slat absorber";
    case TAbsorber::taPerforated:
      return "Perforated facing";
    case TAbsorber::taSlot:
      return "Slotted absorber";
    case TAbsorber::taPanel:
      return "Panel absorber";
    case TAbsorber::taLayers:
      return "Layers";
  }
  // Reached only for a value that none of the cases name.
  return "Absorber";
}

std::string PatternName(PPerfPattern p) {
  switch (p) {
    case PPerfPattern::Square:
      return "square";
    case PPerfPattern::DiamondSquare:
      return "diamond square";
    case PPerfPattern::DiamondRectangle:
      return "diamond rectangle";
  }
  return "";
}

// The gap d1, the pitch D2 and the depth Dl each carry their own unit; the open area comes from
// the dimensions themselves.
std::string Slats(const Words& w, const TSlatDimensions& s) {
  return "Slats: " + w.Length(s.d1) + " gaps at " + w.Length(s.D2) + " pitch, " + w.Length(s.Dl) +
         " deep, open area " + w.Percent(s.OpenArea());
}

std::string Perforations(const Words& w, const TPerfDimensions& p) {
  std::string spacing = w.Length(p.D);
  // A diamond-rectangle pattern has two spacings, D and d2; they share the unit written after the
  // second.
  if (p.PerfPattern == PPerfPattern::DiamondRectangle) {
    spacing = w.LengthNumber(p.D) + " x " + w.Length(p.d2);
  }
  return "Perforated board, " + PatternName(p.PerfPattern) + " pattern: " + w.Length(2 * p.R) +
         " holes at " + spacing + ", " + w.Length(p.Dl) + " thick, open area " +
         w.Percent(p.OpenArea());
}

std::string Slots(const Words& w, const TSlotDimensions& s) {
  // Each pair of slot dimensions is written as "a x b", with the unit only after the second
  // number.
  return "Slotted board: slots " + w.LengthNumber(s.dx1) + " x " + w.Length(s.dy1) + " at " +
         w.LengthNumber(s.Dx2) + " x " + w.Length(s.Dy2) + ", " + w.Length(s.Dl) +
         " thick, open area " + w.Percent(s.OpenArea());
}

std::string Panel(const Words& w, const TAPanel& p) {
  // Surface mass and span are converted to the system's units, but EI is written unconverted with
  // a fixed N.m; any material type other than ElasticCore is called isotropic.
  return "Panel: " + w.Shown(UnitKind::SurfaceMass, p.MSurf) + ", span " +
         w.Shown(UnitKind::Span, p.Span) + ", EI " + w.Num(p.EI) + " N.m, " +
         (p.MaterialType == MatType::ElasticCore ? "elastic core" : "isotropic");
}

std::string Cloth(const Words& w, const TAPorousCloth& c) {
  return "porous cloth " + w.Num(c.FlowRes) + w.Unit(UnitKind::FlowResistance);
}

// Plain and Layers constructions have no facing; the other absorber types describe the facing that
// Facing() holds for them.
std::string Facing(const Words& w, const Construction& m) {
  const TFacingParameter& f = m.Facing();
  std::string text;
  switch (m.Absorber()) {
    case TAbsorber::taPlain:
    case TAbsorber::taLayers:
      text = "No facing";
      break;
    case TAbsorber::taSlat:
      text = Slats(w, f.Slats);
      break;
    case TAbsorber::taPerforated:
      text = Perforations(w, f.Perfs);
      break;
    case TAbsorber::taSlot:
      text = Slots(w, f.Slots);
      break;
    case TAbsorber::taPanel:
      text = Panel(w, f.ThePanel);
      break;
  }
  // A porous cloth is added to any facing except a panel, even when IsPorCloth is set for a panel.
  if (f.IsPorCloth && m.Absorber() != TAbsorber::taPanel) text += ", " + Cloth(w, f.Cloth);
  return text;
}

// The first letter in lower case, for a facing's description inside a sentence.
std::string Lowered(std::string text) {
  // Adding 32 maps 'A'..'Z' to 'a'..'z' in ASCII, so "Slats: ..." becomes "slats: ..."; a first
  // character that is not an upper-case ASCII letter is left alone.
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] + 32);
  return text;
}

std::string Porous(const Words& w, const PorousLayer& layer) {
  std::string text = "porous layer " + Layer(w, layer.sample) + ", " +
                     PropagationModelName(layer.model) + " model";
  // Only the Johnson-Champoux-Allard model lists its frame parameters; every other model is named
  // and nothing more.
  if (layer.model == TAbsorberModel::amJohnsonChampouxAllard) {
    const JcaParameters& f = layer.frame;
    text += " (porosity " + w.Num(f.porosity) + ", tortuosity " + w.Num(f.tortuosity) +
            ", viscous length " + w.Length(f.viscousLength) + ", thermal length " +
            w.Length(f.thermalLength) + ")";
  }
  return text;
}

// Board and panel elements reuse the fixed-type sentences, lowered because each follows a number
// such as "2. " in the list.
std::string Element(const Words& w, const LayerElement& element) {
  switch (KindOf(element)) {
    case LayerKind::Porous:
      return Porous(w, std::get<PorousLayer>(element));
    case LayerKind::Air:
      return "air space " + w.Length(std::get<AirSpace>(element).thickness);
    case LayerKind::Cloth:
      return Cloth(w, std::get<TAPorousCloth>(element));
    case LayerKind::Membrane:
      return "membrane " + w.Shown(UnitKind::SurfaceMass, std::get<Membrane>(element).mass);
    case LayerKind::Slats:
      return Lowered(Slats(w, std::get<TSlatDimensions>(element)));
    case LayerKind::Slots:
      return Lowered(Slots(w, std::get<TSlotDimensions>(element)));
    case LayerKind::Perforated:
      return Lowered(Perforations(w, std::get<TPerfDimensions>(element)));
    case LayerKind::Mpp: {
      const MicroPerforatedPlate& p = std::get<MicroPerforatedPlate>(element);
      return "micro-perforated plate " + w.Length(p.thickness) +
             " thick: " + w.Length(p.holeDiameter) + " holes, open area " + w.Percent(p.openArea);
    }
    case LayerKind::Panel:
      return Lowered(Panel(w, std::get<TAPanel>(element)));
  }
  return {};
}

std::string LightWall(const Words& w, const TLightWall& wall) {
  // IsPorous chooses between "insulated" and "empty" for the cavity.
  return "light wall (" + w.Length(wall.Thickness) + " cavity, " +
         (wall.IsPorous ? "insulated" : "empty") + ", " +
         w.Shown(UnitKind::SurfaceMass, wall.MSurf) + " lining)";
}

}  // namespace

std::string DescribeLayerField(const LayerElement& element, const LayerFieldInfo& field,
                               const ConversionState& units, std::string_view separator) {
  // field.get reads the stored value, which ToShown then converts from SI into the system's unit.
  const double value = field.get(element);
  // A code is cast to int, dropping any fraction: 2.0 gives "2".
  if (field.unit == LayerUnit::Code) return std::to_string(static_cast<int>(value));
  const UnitKind unit = UnitKindOf(field.unit);
  const std::string number = numtext::FormatGeneral(ToShown(unit, value, units),
                                                    unit == UnitKind::Length ? 4 : 6, separator);
  const std::string text = UnitText(unit, units);
  // Kinds whose unit text is empty, such as a plain ratio, give the bare number ("0.97").
  return text.empty() ? number : number + " " + text;
}

double ElementDepth(const LayerElement& element) {
  switch (KindOf(element)) {
    case LayerKind::Porous:
      return std::get<PorousLayer>(element).sample.Thickness;
    case LayerKind::Air:
      return std::get<AirSpace>(element).thickness;
    case LayerKind::Slats:
      return std::get<TSlatDimensions>(element).Dl;
    case LayerKind::Slots:
      return std::get<TSlotDimensions>(element).Dl;
    case LayerKind::Perforated:
      return std::get<TPerfDimensions>(element).Dl;
    case LayerKind::Mpp:
      return std::get<MicroPerforatedPlate>(element).thickness;
    case LayerKind::Cloth:
    case LayerKind::Membrane:
    case LayerKind::Panel:
      break;
  }
  // Cloths, membranes and panels fall through to here and report no depth.
  return 0;
}

std::string DescribeElementDepth(const LayerElement& element, const ConversionState& units,
                                 std::string_view separator) {
  const double depth = ElementDepth(element);
  // A depth of 0 or below gives an empty string; the Words object here is not ASCII, so the depth
  // is in the system's length unit.
  return depth > 0 ? Words(units, separator).Length(depth) : std::string();
}

std::vector<std::string> DescribeConstruction(const Construction& m) {
  // The text outputs always use "." as the decimal separator and ASCII words, whatever the user's
  // settings.
  const Words w(Millimetres(), ".", true);
  std::vector<std::string> lines;
  if (m.Absorber() == TAbsorber::taLayers) {
    lines.push_back(AbsorberName(m.Absorber()) + " on " +
                    (m.OnLightWall() ? "a " + LightWall(w, m.LightWall()) : "a rigid wall") +
                    ", from the backing towards the room:");
    const auto elements = m.LayerElements();
    for (size_t k = 0; k < elements.size(); ++k) {
      // The numbering starts at 1 and follows the stored element order, from the backing towards
      // the room.
      lines.push_back(std::to_string(k + 1) + ". " + Element(w, elements[k]));
    }
  } else {
    // Layer(0) is the one at the backing, so with two layers Layer(1) is written first, "in front
    // of" it.
    const std::string layers = m.TwoLayers()
                                   ? Layer(w, m.Layer(1)) + " in front of " + Layer(w, m.Layer(0))
                                   : Layer(w, m.Layer(0));
    const std::string backing =
        m.OnLightWall() ? "a " + LightWall(w, m.LightWall()) : "a rigid wall";
    // A fixed-type construction always gives exactly these two lines before the specimen line.
    lines = {AbsorberName(m.Absorber()) + ": " + layers + " on " + backing + "; " +
                 PropagationModelName(m.PropagationModel()) + " model",
             Facing(w, m)};
  }
  if (const SpecimenSize s = m.Specimen(); !s.isStandard()) {
    // Width and length go through Num unconverted, followed by the SI span unit, because w is in
    // ASCII mode.
    lines.push_back("Specimen " + w.Num(s.width) + " x " + w.Num(s.length) +
                    w.Unit(UnitKind::Span));
  }
  return lines;
}

}  // namespace orvik
