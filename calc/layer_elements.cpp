// The air space, the membrane and the micro-perforated plate.
#include "layer_elements.h"

#include <cmath>
#include <numbers>

#include "air.h"
#include "facing.h"

namespace orvik {
namespace {

// Angular frequency of a band index into ThirdOctaveFrequencies.
double Omega(int band) {
  return 2 * std::numbers::pi * ThirdOctaveFrequencies[band];
}

}  // namespace

// The incoming values of Zn are not read: each calculated band is overwritten with -i/t, where t =
// tan(kd) of this thickness.
void AirSpace::OnRigidWall(Cpx_Spectrum& Zn) const {
  for (int i : kCalculatedBands) {
    const double t = AirChannelTan(ThirdOctaveFrequencies[i], thickness);
    Zn[i] = TComplex::From(0, -(1 / t));
  }
}

void AirSpace::Impedance(Cpx_Spectrum& Zn) const {
  for (int i : kCalculatedBands)
    Zn[i] = AirGapTransfer(Zn[i], ThirdOctaveFrequencies[i], thickness);
}

void Membrane::Impedance(Cpx_Spectrum& Zn) const {
  for (int i : kCalculatedBands) {
    // Only the imaginary part grows, by ωm normalised by air::kImpedance; the resistance behind
    // the membrane passes through unchanged.
    Zn[i] = Zn[i] + TComplex::From(0, Omega(i) * mass / air::kImpedance);
  }
}

void MicroPerforatedPlate::Impedance(Cpx_Spectrum& Zn) const {
  using namespace air;
  const double t = thickness;
  const double dh = holeDiameter;
  const double e = openArea;
  for (int i : kCalculatedBands) {
    const double omega = Omega(i);
    // The hole radius over the viscous boundary layer √(η/(ωρ0)).
    const double x = dh * std::sqrt(omega * kDensity / (4 * kViscosity));
    // Both the resistance r and the mass reactance wm are divided by ε, so halving the open area
    // doubles both; both are added to Zn.
    const double r = (32 * kViscosity * t / (e * kDensity * kSoundSpeed * dh * dh)) *
                     (std::sqrt(1 + x * x / 32) + (std::numbers::sqrt2 / 32) * x * dh / t);
    const double wm =
        (omega * t / (e * kSoundSpeed)) * (1 + 1 / std::sqrt(9 + x * x / 2) + 0.85 * dh / t);
    Zn[i] = Zn[i] + TComplex::From(r, wm);
  }
}

}  // namespace orvik
