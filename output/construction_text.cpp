// Construction descriptions in millimetres and SI units, in ASCII.
#include "construction_text.h"

#include "model/model_names.h"
#include "model/number_text.h"
#include "model/parameters.h"
#include "model/units.h"

namespace orvik {
namespace {

const ConversionState& Millimetres() {
  return ConversionFor(Units::mm);
}

// The command line's text stays ASCII: lengths in millimetres, the rest in SI units.
std::string Unit(UnitKind unit) {
  return " " + (unit == UnitKind::Length ? UnitText(unit, Millimetres()) : SiUnitText(unit));
}

// A length in millimetres without and with its unit.
std::string MmNumber(double metres) {
  return numtext::FormatGeneral(ToShown(UnitKind::Length, metres, Millimetres()), 4);
}
std::string Mm(double metres) {
  return MmNumber(metres) + Unit(UnitKind::Length);
}
std::string Num(double v) {
  return numtext::FormatGeneral(v, 6);
}
std::string Percent(double fraction) {
  return numtext::FormatDecimals(fraction * 100, 1) + "%";
}

std::string Layer(const TModelParameters& s) {
  return Mm(s.Thickness) + " of " + Num(s.R1) + Unit(UnitKind::FlowResistivity);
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
  }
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

std::string Facing(const Construction& m) {
  const TFacingParameter& f = m.Facing();
  std::string text;
  switch (m.Absorber()) {
    case TAbsorber::taPlain:
      text = "No facing";
      break;
    case TAbsorber::taSlat:
      text = "Slats: " + Mm(f.Slats.d1) + " gaps at " + Mm(f.Slats.D2) + " pitch, " +
             Mm(f.Slats.Dl) + " deep, open area " + Percent(f.Slats.OpenArea());
      break;
    case TAbsorber::taPerforated: {
      std::string spacing = Mm(f.Perfs.D);
      if (f.Perfs.PerfPattern == PPerfPattern::DiamondRectangle) {
        spacing = MmNumber(f.Perfs.D) + " x " + Mm(f.Perfs.d2);
      }
      text = "Perforated board, " + PatternName(f.Perfs.PerfPattern) +
             " pattern: " + Mm(2 * f.Perfs.R) + " holes at " + spacing + ", " + Mm(f.Perfs.Dl) +
             " thick, open area " + Percent(f.Perfs.OpenArea());
      break;
    }
    case TAbsorber::taSlot:
      text = "Slotted board: slots " + MmNumber(f.Slots.dx1) + " x " + Mm(f.Slots.dy1) + " at " +
             MmNumber(f.Slots.Dx2) + " x " + Mm(f.Slots.Dy2) + ", " + Mm(f.Slots.Dl) +
             " thick, open area " + Percent(f.Slots.OpenArea());
      break;
    case TAbsorber::taPanel:
      text = "Panel: " + Num(f.ThePanel.MSurf) + Unit(UnitKind::SurfaceMass) + ", span " +
             Num(f.ThePanel.Span) + Unit(UnitKind::Span) + ", EI " + Num(f.ThePanel.EI) + " N.m, " +
             (f.ThePanel.MaterialType == MatType::ElasticCore ? "elastic core" : "isotropic");
      break;
  }
  if (f.IsPorCloth && m.Absorber() != TAbsorber::taPanel) {
    text += ", porous cloth " + Num(f.Cloth.FlowRes) + Unit(UnitKind::FlowResistance);
  }
  return text;
}

}  // namespace

std::vector<std::string> DescribeConstruction(const Construction& m) {
  std::string layers =
      m.TwoLayers() ? Layer(m.Layer(1)) + " in front of " + Layer(m.Layer(0)) : Layer(m.Layer(0));
  const TLightWall& w = m.LightWall();
  const std::string backing = m.OnLightWall()
                                  ? "a light wall (" + Mm(w.Thickness) + " cavity, " +
                                        (w.IsPorous ? "insulated" : "empty") + ", " + Num(w.MSurf) +
                                        Unit(UnitKind::SurfaceMass) + " lining)"
                                  : "a rigid wall";
  std::vector<std::string> lines = {AbsorberName(m.Absorber()) + ": " + layers + " on " + backing +
                                        "; " + PropagationModelName(m.PropagationModel()) +
                                        " model",
                                    Facing(m)};
  if (const SpecimenSize s = m.Specimen(); !s.isStandard()) {
    lines.push_back("Specimen " + Num(s.width) + " x " + Num(s.length) + Unit(UnitKind::Span));
  }
  return lines;
}

}  // namespace orvik
