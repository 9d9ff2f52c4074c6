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
  for (int i : kCalculatedBands) {
    const double omega = Omega(i);
    const double X = omega * MSurf - c2 * 1.18 / (omega * Thickness);
    Zn[i] = TComplex::From(R, X) / 404.74;
  }
}

void RigidBackedLayer(const Cpx_Spectrum& Zc, const Cpx_Spectrum& Gamma,
                      const TModelParameters& Sample, Cpx_Spectrum& Zn) {
  const double d = Sample.Thickness;
  for (int i : kCalculatedBands) Zn[i] = Zc[i] * CotH(Gamma[i] * d);
}

void LayerOnBacking(const Cpx_Spectrum& Zc, const Cpx_Spectrum& Gamma,
                    const TModelParameters& Sample, Cpx_Spectrum& Zn) {
  const double d = Sample.Thickness;
  for (int i : kCalculatedBands) {
    const ComplexHyperbolic h = CosHSinH(Gamma[i] * d);
    const TComplex& C = h.cosh;
    const TComplex& S = h.sinh;
    const TComplex Zb = Zn[i];
    Zn[i] = Zc[i] * ((Zb * C + Zc[i] * S) / (Zb * S + Zc[i] * C));
  }
}

void NormalAbsorption(const Cpx_Spectrum& Zn, spectrum& AlphaN) {
  for (int i : kCalculatedBands) {
    AlphaN[i] = 1 - AbsSqr((Zn[i] - 1) / (Zn[i] + 1));
  }
}

void AdmittanceSpectrum(const Cpx_Spectrum& Zn, Cpx_Spectrum& Yn) {
  for (int i : kFileBands) Yn[i] = 1 / Zn[i];
}

void LayerTransmissionLoss(const Cpx_Spectrum& Zc, const Cpx_Spectrum& Gamma,
                           const TModelParameters& Sample, spectrum& TL) {
  const double d = Sample.Thickness;
  // L: the highest band in which the layer is thinner than a tenth of a wavelength.
  int L = 1;
  for (int i : kCalculatedBands) {
    if (0.6283185307179586 / Gamma[i].Imaginary > d) L = i;
  }
  // H: the lowest band with more than one neper of attenuation through the layer.
  const int last = kCalculatedBands.last;
  int H = last;
  for (int i = last; i >= kCalculatedBands.first; --i) {
    if (Gamma[i].Real * d > 1) H = i;
  }
  L = std::clamp(L, kCalculatedBands.first, last);
  H = std::clamp(H, kCalculatedBands.first, last);

  // Thin layer: a limp mass of 36 kg/m³ × d with flow resistance R1·d.
  const double a = Sample.R1 * d / 418.46;
  for (int i = kCalculatedBands.first; i <= L; ++i) {
    const double m = 1 + 2 * kPi * ThirdOctaveFrequencies[i] * (36 * d) / 418.46;
    TL[i] = 10 * std::log10(1 + a * m * m * (a + 4) / (4 * (a * a + m * m)));
  }
  // Thick layer, written second so it wins where the ranges overlap.
  for (int i = H; i <= last; ++i) {
    TL[i] = Gamma[i].Real * 8.69 * d + 2 * InterfaceLoss(Zc[i]);
  }
  for (int j = L + 1; j <= H - 1; ++j) {
    TL[j] = (TL[H] - TL[L]) / (H - L) * (j - L) + TL[L];
  }
}

}  // namespace orvik
