// Panel facing impedance.
#include "panel.h"

#include <numbers>

namespace orvik {

void TAPanel::Impedance(Cpx_Spectrum& Zn) const {
  const double C = Span * Span * Span / EI / 49;  // compliance of the board over its span
  for (int i : kCalculatedBands) {
    const double omega = 2 * std::numbers::pi * ThirdOctaveFrequencies[i];
    const TComplex stiffness = TComplex::From(0, -1 / (omega * C) / 404.74);
    if (MaterialType == MatType::Isotropic) {
      Zn[i] = Zn[i] + TComplex::From(0, omega * MSurf / 404.74) + stiffness + Rbeam;
    } else {
      // Two half masses, coupled through the elastic core.
      const TComplex A = TComplex::From(0, omega * MSurf / 809.48);
      const TComplex Zface = A + stiffness + Rbeam;
      const TComplex Zcore = A + Rcore + TComplex::From(0, -1 / (omega * Ccore) / 404.74);
      Zn[i] = Zn[i] + 1 / (1 / Zcore + 1 / Zface);
    }
  }
}

}  // namespace orvik
