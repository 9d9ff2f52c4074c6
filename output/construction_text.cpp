// Construction descriptions in millimetres and SI units.
#include "construction_text.h"

#include "model/model_names.h"
#include "model/number_text.h"

namespace orvik {
namespace {

std::string Mm(double metres) {
  return numtext::FormatGeneral(metres * 1000, 4) + " mm";
}
std::string Num(double v) {
  return numtext::FormatGeneral(v, 6);
}
std::string Percent(double fraction) {
  return numtext::FormatDecimals(fraction * 100, 1) + "%";
}

std::string Layer(const TModelParameters& s) {
  return Mm(s.Thickness) + " of " + Num(s.R1) + " Rayl/m";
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

std::string Facing(const IOrvikModel& m) {
  const TFacingParameter& f = m.getFacing();
  std::string text;
  switch (m.getAbsorber()) {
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
        spacing = numtext::FormatGeneral(f.Perfs.D * 1000, 4) + " x " + Mm(f.Perfs.d2);
      }
      text = "Perforated board, " + PatternName(f.Perfs.PerfPattern) +
             " pattern: " + Mm(2 * f.Perfs.R) + " holes at " + spacing + ", " + Mm(f.Perfs.Dl) +
             " thick, open area " + Percent(f.Perfs.OpenArea());
      break;
    }
    case TAbsorber::taSlot:
      text = "Slotted board: slots " + numtext::FormatGeneral(f.Slots.dx1 * 1000, 4) + " x " +
             Mm(f.Slots.dy1) + " at " + numtext::FormatGeneral(f.Slots.Dx2 * 1000, 4) + " x " +
             Mm(f.Slots.Dy2) + ", " + Mm(f.Slots.Dl) + " thick, open area " +
             Percent(f.Slots.OpenArea());
      break;
    case TAbsorber::taPanel:
      text = "Panel: " + Num(f.ThePanel.MSurf) + " kg/m2, span " + Num(f.ThePanel.Span) +
             " m, EI " + Num(f.ThePanel.EI) + " N.m, " +
             (f.ThePanel.MaterialType == MatType::ElasticCore ? "elastic core" : "isotropic");
      break;
  }
  if (f.IsPorCloth && m.getAbsorber() != TAbsorber::taPanel) {
    text += ", porous cloth " + Num(f.Cloth.FlowRes) + " Rayl";
  }
  return text;
}

}  // namespace

std::vector<std::string> DescribeConstruction(const IOrvikModel& m) {
  std::string layers = m.getIsInfillDouble()
                           ? Layer(m.getSample(1)) + " in front of " + Layer(m.getSample(0))
                           : Layer(m.getSample(0));
  const TLightWall& w = m.getLightWall();
  const std::string backing = m.getIsLightWeight()
                                  ? "a light wall (" + Mm(w.Thickness) + " cavity, " +
                                        (w.IsPorous ? "insulated" : "empty") + ", " + Num(w.MSurf) +
                                        " kg/m2 lining)"
                                  : "a rigid wall";
  std::vector<std::string> lines = {AbsorberName(m.getAbsorber()) + ": " + layers + " on " +
                                        backing + "; " +
                                        PropagationModelName(m.getAbsorberModel()) + " model",
                                    Facing(m)};
  if (const SpecimenSize s = m.getSpecimenSize(); !s.isStandard()) {
    lines.push_back("Specimen " + Num(s.width) + " x " + Num(s.length) + " m");
  }
  return lines;
}

}  // namespace orvik
