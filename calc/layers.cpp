// Layer stacks and the spectra derived from surface impedances.
#include "layers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvik {
namespace {

constexpr double kPi = std::numbers::pi;

double Omega(int band) {
  return 2 * kPi * ThirdOctaveFrequencies[band];
}

// Loss in dB of one interface between air and a medium of normalised impedance Z.
double InterfaceLoss(const TComplex& Z) {
  return -10 * std::log10(1 - AbsSqr((Z - 1) / (Z + 1)));
}

}  // namespace

void TLightWall::Impedance(Cpx_Spectrum& Zn) const {
  // The cavity is a spring, isothermal when filled and adiabatic when empty.
  const double gamma = IsPorous ? 1.0 : 1.401;
  const double c2 = gamma * 101325 / 1.18;
  const double R = 3.23 * std::sqrt(c2);
  for (int i = kFirstComputedBand; i <= kLastBand; ++i) {
    const double omega = Omega(i);
    const double X = omega * MSurf - c2 * 1.18 / (omega * Thickness);
    Zn[i] = TComplex::From(R, X) / 404.74;
  }
}

void RigidBackedLayer(const Cpx_Spectrum& Zc, const Cpx_Spectrum& Gamma,
                      const TModelParameters& Sample, Cpx_Spectrum& Zn) {
  const double d = Sample.Thickness;
  for (int i = kFirstComputedBand; i <= kLastBand; ++i) Zn[i] = Zc[i] * CotH(Gamma[i] * d);
}

void LayerOnBacking(const Cpx_Spectrum& Zc, const Cpx_Spectrum& Gamma,
                    const TModelParameters& Sample, Cpx_Spectrum& Zn) {
  const double d = Sample.Thickness;
  for (int i = kFirstComputedBand; i <= kLastBand; ++i) {
    const ComplexHyperbolic h = CosHSinH(Gamma[i] * d);
    const TComplex& C = h.cosh;
    const TComplex& S = h.sinh;
    const TComplex Zb = Zn[i];
    Zn[i] = Zc[i] * ((Zb * C + Zc[i] * S) / (Zb * S + Zc[i] * C));
  }
}

void NormalAbsorption(const Cpx_Spectrum& Zn, spectrum& AlphaN) {
  for (int i = kFirstComputedBand; i <= kLastBand; ++i) {
    AlphaN[i] = 1 - AbsSqr((Zn[i] - 1) / (Zn[i] + 1));
  }
}

void AdmittanceSpectrum(const Cpx_Spectrum& Zn, Cpx_Spectrum& Yn) {
  for (int i = 4; i <= 24; ++i) Yn[i] = 1 / Zn[i];
}

void LayerTransmissionLoss(const Cpx_Spectrum& Zc, const Cpx_Spectrum& Gamma,
                           const TModelParameters& Sample, spectrum& TL) {
  const double d = Sample.Thickness;
  // L: the highest band in which the layer is thinner than a tenth of a wavelength.
  int L = 1;
  for (int i = kFirstComputedBand; i <= kLastBand; ++i) {
    if (0.6283185307179586 / Gamma[i].Imaginary > d) L = i;
  }
  // H: the lowest band with more than one neper of attenuation through the layer.
  int H = kLastBand;
  for (int i = kLastBand; i >= kFirstComputedBand; --i) {
    if (Gamma[i].Real * d > 1) H = i;
  }
  L = std::clamp(L, 1, kLastBand);
  H = std::clamp(H, 1, kLastBand);

  // Thin layer: a limp mass of 36 kg/m³ × d with flow resistance R1·d.
  const double a = Sample.R1 * d / 418.46;
  for (int i = kFirstComputedBand; i <= L; ++i) {
    const double m = 1 + 2 * kPi * ThirdOctaveFrequencies[i] * (36 * d) / 418.46;
    TL[i] = 10 * std::log10(1 + a * m * m * (a + 4) / (4 * (a * a + m * m)));
  }
  // Thick layer, written second so it wins where the ranges overlap.
  for (int i = H; i <= kLastBand; ++i) {
    TL[i] = Gamma[i].Real * 8.69 * d + 2 * InterfaceLoss(Zc[i]);
  }
  for (int j = L + 1; j <= H - 1; ++j) {
    TL[j] = (TL[H] - TL[L]) / (H - L) * (j - L) + TL[L];
  }
}

}  // namespace orvik
