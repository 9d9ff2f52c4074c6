// The panel facing: a closed board (isotropic, or a sandwich with an elastic core) whose
// mass, bending stiffness over its span and resistance add to the cavity impedance.
#pragma once

#include "bands.h"

namespace orvik {

enum class MatType : int { Isotropic, ElasticCore };
inline constexpr int kMatTypeCount = 2;

struct TAPanel {
  double MSurf = 0;  // kg/m²
  double EI = 0;     // bending stiffness, N·m per metre width
  double Span = 0;   // m between supports
  double Rbeam = 0;  // added to the normalised impedance as it is
  double Ccore = 0;  // core compliance, m/Pa
  double Rcore = 0;  // core resistance, added as it is
  MatType MaterialType = MatType::Isotropic;

  void init() {
    MSurf = 1.2;
    EI = 100;
    Span = 2.45;
    Rbeam = 1.0;
    Ccore = 6.5e-9;
    Rcore = 31;
    MaterialType = MatType::Isotropic;
  }
  // Adds the panel impedance (normalised by 404.74 Pa·s/m) to Zn, bands 1 to 27.
  void Impedance(Cpx_Spectrum& Zn) const;
};

}  // namespace orvik
