// Backings and layer stacks: the light wall, a porous layer on a rigid wall or in front of
// another impedance, and the spectra derived from a surface impedance (normal-incidence
// absorption, admittance, and the porous layer's transmission loss).
#pragma once

#include "bands.h"
#include "porous_models.h"

namespace orvik {

// A board of surface mass MSurf on an air cavity of depth Thickness.
struct TLightWall {
  double Thickness = 0;   // m
  bool IsPorous = false;  // cavity filled with porous material
  double MSurf = 0;       // kg/m²

  void Init() {
    Thickness = 0.08;
    IsPorous = false;
    MSurf = 6.5;
  }
  // Normalised (404.74 Pa·s/m) impedance of the wall, bands 1 to 27.
  void Impedance(Cpx_Spectrum& Zn) const;
};

// Surface impedance of the layer on a rigid backing.
void RigidBackedLayer(const Cpx_Spectrum& Zc, const Cpx_Spectrum& Gamma,
                      const TModelParameters& Sample, Cpx_Spectrum& Zn);
// Replaces Zn (the impedance behind the layer) by the impedance in front of it.
void LayerOnBacking(const Cpx_Spectrum& Zc, const Cpx_Spectrum& Gamma,
                    const TModelParameters& Sample, Cpx_Spectrum& Zn);
// 1 - |(Zn - 1)/(Zn + 1)|², not clipped.
void NormalAbsorption(const Cpx_Spectrum& Zn, spectrum& AlphaN);
// Yn = 1/Zn for bands 4 to 24 (50 Hz to 5 kHz) only.
void AdmittanceSpectrum(const Cpx_Spectrum& Zn, Cpx_Spectrum& Yn);
// Transmission loss of the porous layer in dB, bands 1 to 27: a limp-mass formula for
// thin bands, attenuation plus two interface losses for thick ones, linear in between.
void LayerTransmissionLoss(const Cpx_Spectrum& Zc, const Cpx_Spectrum& Gamma,
                           const TModelParameters& Sample, spectrum& TL);

}  // namespace orvik
