// Random-incidence (diffuse-field) absorption of a finite specimen, as measured in a
// reverberation room: the surface impedance is integrated over the angle of incidence with
// a radiation impedance that depends on the specimen size, enlarged around the band where a
// light wall or panel reacts most.
#pragma once

#include "bands.h"

namespace orvik {

// Normalised radiation impedance for ka = 2^((n-3)/2), n = 1..17 (rows), and θ = m·15°,
// m = 0..6 (columns).
extern const TComplex RadiationImpedanceTable[17][7];

// Radiation impedance at angle theta (rad) for the given ka: closed form below 0.5 and from
// 128 upwards, the nearest table entry in between.
TComplex RadiationImpedance(double theta, double ka);

// Highest |imaginary part| over bands 1..27; ties keep the lower band.
int PeakReactanceBand(const Cpx_Spectrum& Z);

// AlphaR at bands 1 to 27 for a Lx × Ly specimen (m). ZWall is read only when
// IsLightWeight is set. Values are not clipped.
void RandomAbsorption(bool IsLightWeight, bool IsPanel, const Cpx_Spectrum& Zn,
                      const Cpx_Spectrum& ZWall, double Lx, double Ly, spectrum& AlphaR);

}  // namespace orvik
