// Facings in front of the porous layers: porous cloth, slats, a slotted board, a perforated
// board in three hole patterns, and the panel. TFacingParameter turns the impedance behind
// the facing into the faced surface impedance, in place. Lengths in metres; impedances
// normalised by 404.74 Pa·s/m.
//
// Slats, slots and perforations read the flow resistivity σ of the porous layer directly
// behind them, which fills their end corrections. With air behind them instead (σ = 0) the
// openings' own viscous resistance, which the porous layer otherwise dominates, is added by
// AddViscousResistance after the transformation.
#pragma once

#include "bands.h"
#include "panel.h"
#include "porous_models.h"

namespace orvik {

enum class PFacingType : int { NoFacing, Slat, Slot, Perf, MPanel };
inline constexpr int kFacingTypeCount = 5;
enum class PPerfPattern : int { Square, DiamondSquare, DiamondRectangle };
inline constexpr int kPerfPatternCount = 3;

struct TAPorousCloth {
  double FlowRes = 0;  // flow resistance, Rayl
  void Init() { FlowRes = 100; }
  // Adds the flow resistance to Zn, bands 1 to 27.
  void Impedance(Cpx_Spectrum& Zn) const;
};

struct TSlatDimensions {
  double Dl = 0;  // slat thickness (length of the gap channel)
  double d1 = 0;  // gap between slats
  double D2 = 0;  // pitch: slat width plus gap
  double OpenAreaFraction = 0;
  double EndCorrection = 0;

  void init(double Dli, double d1i, double D2i) {
    Dl = Dli;
    d1 = d1i;
    D2 = D2i;
    OpenAreaFraction = OpenArea();
  }
  // The open-area fraction of these dimensions: gap ÷ pitch.
  double OpenArea() const { return d1 / D2; }
  void CalcEndCorrection();
  // sigma: flow resistivity (Rayl/m) in the end corrections, 0 for air.
  void Impedance(double sigma, Cpx_Spectrum& Zn);
  // The slit width takes the place of a hole radius. Reads OpenAreaFraction.
  void AddViscousResistance(Cpx_Spectrum& Zn) const;
};

struct TSlotDimensions {
  double Dl = 0;   // board thickness
  double dx1 = 0;  // slot length
  double dy1 = 0;  // slot width
  double Dx2 = 0;  // pitch along the length
  double Dy2 = 0;  // pitch across the width
  double OpenAreaFraction = 0;
  double EndCorrection = 0;

  void init(double Dli, double dx1i, double Dx2i, double dy1i, double Dy2i) {
    Dl = Dli;
    dx1 = dx1i;
    Dx2 = Dx2i;
    dy1 = dy1i;
    Dy2 = Dy2i;
    OpenAreaFraction = OpenArea();
  }
  // The open-area fraction of these dimensions: slot area ÷ the area of one pitch cell.
  double OpenArea() const { return dx1 * dy1 / (Dx2 * Dy2); }
  void CalcEndCorrection();
  void Impedance(double sigma, Cpx_Spectrum& Zn);
  // The slot width takes the place of a hole radius. Reads OpenAreaFraction.
  void AddViscousResistance(Cpx_Spectrum& Zn) const;
};

struct TPerfDimensions {
  double Dl = 0;  // board thickness
  double D = 0;   // on-centre spacing of the holes
  double R = 0;   // hole radius
  double d2 = 0;  // second spacing of the DiamondRectangle pattern
  double OpenAreaFraction = 0;
  double EndCorrection = 0;
  PPerfPattern PerfPattern = PPerfPattern::Square;

  void init(double Dli, double Ri, double Di, double d2i);
  // The open-area fraction of these dimensions and pattern; for a pattern outside the three,
  // the fraction held.
  double OpenArea() const;
  // OpenAreaFraction := OpenArea().
  void CalcOpenArea() { OpenAreaFraction = OpenArea(); }
  void CalcEndCorrection() { EndCorrection = 0.8 * R; }
  void Impedance(double sigma, Cpx_Spectrum& Zn);
  // Reads OpenAreaFraction.
  void AddViscousResistance(Cpx_Spectrum& Zn) const;
};

// tan(2πf/343·length), the phase across an air channel, as sin/cos.
double AirChannelTan(double f, double length);
// Impedance at the front of an air channel of the given length backed by Z.
TComplex AirGapTransfer(const TComplex& Z, double f, double length);

struct TFacingParameter {
  PFacingType FacingType = PFacingType::NoFacing;  // kind used by the last Impedance call
  bool IsPorCloth = false;
  TAPorousCloth Cloth;
  TSlatDimensions Slats;
  TSlotDimensions Slots;
  TPerfDimensions Perfs;
  TAPanel ThePanel;

  // Defaults of the parts; FacingType and IsPorCloth are left as they are.
  void init();
  // Zn holds the impedance behind the facing on entry and the faced impedance on return.
  // sigma is the flow resistivity of the porous layer directly behind the facing.
  void Impedance(PFacingType FacType, double sigma, Cpx_Spectrum& Zn);
  // The same with that layer.
  void Impedance(PFacingType FacType, const TModelParameters& Sample, Cpx_Spectrum& Zn) {
    Impedance(FacType, Sample.R1, Zn);
  }
  // Sets the open-area fractions of the slats, perforations and slots from their dimensions.
  void DeriveOpenAreas();
};

}  // namespace orvik
