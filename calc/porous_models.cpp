// The porous propagation models. Densities and bulk moduli are complex, in kg/m³ and Pa; the
// density/bulk-modulus models of the fixed types normalise Zc by porosity × 418.46 Pa·s/m,
// while the JCA model's density and modulus are already those of the equivalent fluid.
#include "porous_models.h"

#include <cmath>
#include <numbers>

#include "air.h"
#include "kelvin_functions.h"

namespace orvik {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kZ0 = 418.46;             // 1.22 × 343
constexpr double kKAdiabatic = 142057.65;  // 1.402 × 101325

// Angular frequency 2πf of a band, which indexes ThirdOctaveFrequencies; a band at 1000 Hz gives
// about 6283 rad/s.
double Omega(int band) {
  return 2 * kPi * ThirdOctaveFrequencies[band];
}
// The dimensionless variable 1.22·f/R1: a band at 1000 Hz with R1 = 10000 Rayl/m gives X = 0.122.
// An R1 of zero gives an infinite X by floating-point division.
double FrequencyParameter(int band, double R1) {
  return ThirdOctaveFrequencies[band] * 1.22 / R1;
}
// x^p through exp and log, so x must be positive: x = 0 with the negative exponents the models use
// gives infinity, and a negative x gives NaN.
double Power(double x, double p) {
  return std::exp(p * std::log(x));
}

// Zc and Gamma from an effective density and bulk modulus.
void FromDensityAndModulus(const TModelParameters& s, double omega, const TComplex& rho,
                           const TComplex& K, TComplex& Zc, TComplex& Gamma) {
  // Zc = √(ρK) normalised by porosity × kZ0; with Poros = 0.95 the divisor is about 397.5.
  Zc = Sqrt(rho * K) / (s.Poros * kZ0);
  Gamma = TComplex::From(0, omega) * Sqrt(rho / K);
}

// Low-frequency values shared by Delany-Bazley (X < 0.01) and Mechel.
void LowFrequencyValues(double omega, double X, TComplex& Zc, TComplex& Gamma) {
  // Wavenumber in air, with the same 343 m/s that kZ0 is built from.
  const double k = omega / 343;
  Gamma = TComplex::From(0, k) * Sqrt(TComplex::From(1.4664, -(0.2115 / X)));
  // Zc is derived from Gamma, so both use the same X; at very small X the 1/(2πX) term of the real
  // part dominates.
  Zc = (k * TComplex::From(1 / (2 * kPi * X), 1.4035)) / Gamma;
}

// Stinson-Champoux: circular pores.
TComplex StinsonShapeFunction(double s) {
  // q = s(1 − i)·0.7071, the same diagonal direction that the Wassilief model uses.
  const TComplex q = (0.7071 * s) * TComplex::From(1, -1);
  const TComplex F = BesselRatio(s);
  return (-0.25 * q * F) / (1 - (2 * F) / q);
}
TComplex StinsonDensity(const TModelParameters& p, double omega) {
  // s grows with √ω, so quadrupling the band frequency doubles it; SF scales it directly.
  const double s = p.SF * std::sqrt(omega * 9.76 * p.Tort / p.Poros / p.R1);
  return 1.22 * p.Tort - StinsonShapeFunction(s) * TComplex::From(0, p.R1 * p.Poros / omega);
}
TComplex StinsonBulkModulus(const TModelParameters& p, double omega) {
  // The modulus evaluates the same density function at 0.702·ω, so it shares StinsonShapeFunction
  // with the density.
  const TComplex rho = StinsonDensity(p, 0.702 * omega);
  return kKAdiabatic / (1.402 - 0.402 / (1.22 * rho));
}

}  // namespace

// As X grows, W tends to 0, so ρ tends to 1.2 and K to 101325 × 29.64/21.17 ≈ 1.4 × 101325 Pa.
void AllardChampouxModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma) {
  for (int i : kCalculatedBands) {
    const double X = FrequencyParameter(i, Sample.R1);
    const double X2 = X * X;
    const TComplex rho = 1.2 + Sqrt(TComplex::From(-0.0364 / X2, -0.1144 / X));
    const TComplex W = Sqrt(TComplex::From(2.82 / X2, 24.9 / X));
    const TComplex K = 101325 * (TComplex::From(0, 29.64) + W) / (TComplex::From(0, 21.17) + W);
    FromDensityAndModulus(Sample, Omega(i), rho, K, Zc[i], Gamma[i]);
  }
}

void DelanyBazleyModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma) {
  for (int i : kCalculatedBands) {
    const double omega = Omega(i);
    const double X = FrequencyParameter(i, Sample.R1);
    // From X = 0.01 upward the power laws apply: at X = 0.122 the real part of Zc is about 1 +
    // 0.0489 × 4.89 ≈ 1.24.
    if (X >= 0.01) {
      Gamma[i] =
          (omega / 343) * TComplex::From(0.189 * Power(X, -0.618), 1 + 0.0978 * Power(X, -0.693));
      Zc[i] = TComplex::From(1 + 0.0489 * Power(X, -0.754), -0.087 * Power(X, -0.731));
    } else {
      LowFrequencyValues(omega, X, Zc[i], Gamma[i]);
    }
  }
}

void MechelModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma) {
  for (int i : kCalculatedBands) {
    const double omega = Omega(i);
    const double X = FrequencyParameter(i, Sample.R1);
    TComplex z, g;
    // Every band first gets the low-frequency values, so a component whose threshold X does not
    // pass keeps them: at X = 0.005 only the imaginary part of Zc is replaced.
    LowFrequencyValues(omega, X, z, g);
    // The fitted components replace the low-frequency ones one by one, each above its own
    // threshold and without the cleaning rule.
    if (X > 0.04) g.Real = (omega / 343) * Power(X, -0.6193) * 0.2082;
    if (X > 0.008) g.Imaginary = (omega / 343) * (1 + 0.1087 * Power(X, -0.6731));
    if (X > 0.006) z.Real = 1 + 0.0608 * Power(X, -0.7173);
    if (X > 0.002) z.Imaginary = -0.1323 * Power(X, -0.6601);
    Zc[i] = z;
    Gamma[i] = g;
  }
}

void DunnDaveyModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma) {
  for (int i : kCalculatedBands) {
    const double X = FrequencyParameter(i, Sample.R1);
    // The form matches Delany-Bazley's fit, with its own coefficients and no low-frequency branch,
    // so every X goes through the power laws.
    Gamma[i] =
        (Omega(i) / 343) * TComplex::From(0.168 * Power(X, -0.715), 1 + 0.136 * Power(X, -0.491));
    Zc[i] = TComplex::From(1 + 0.114 * Power(X, -0.369), -0.0985 * Power(X, -0.758));
  }
}

void StinsonChampouxModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma) {
  for (int i : kCalculatedBands) {
    const double omega = Omega(i);
    const TComplex rho = StinsonDensity(Sample, omega);
    const TComplex K = StinsonBulkModulus(Sample, omega);
    FromDensityAndModulus(Sample, omega, rho, K, Zc[i], Gamma[i]);
  }
}

void BeranekModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma) {
  const TModelParameters& p = Sample;
  for (int i : kCalculatedBands) {
    const double omega = Omega(i);
    // For large ω both u and the imaginary term vanish, so ρ tends to 1.22·Tort.
    const double u = p.R1 * 1.2 / 2000 / omega;
    const double u2 = u * u;
    const TComplex rho =
        (1.22 * p.Tort / (1 + u2)) * TComplex::From(1 + u2 * (p.Poros + 2000 / (1.22 * p.Tort)),
                                                    -(1.2 * p.R1 / (1.22 * p.Tort * omega)));
    // K is S × 101325 with an imaginary part of 1 Pa; S = 1, Init's default, gives 101325 Pa.
    const TComplex K = TComplex::From(p.S * 101325, 1);
    FromDensityAndModulus(p, omega, rho, K, Zc[i], Gamma[i]);
  }
}

void RayleighModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma) {
  // The modulus depends on no band, so it is built once outside the loop.
  const TComplex K = TComplex::From(kKAdiabatic, 1);
  for (int i : kCalculatedBands) {
    const double X = FrequencyParameter(i, Sample.R1);
    // ρ = 1.22(1 − i/(2πX)): the loss term falls as X grows; at X = 0.122 it is about −1.30i
    // before the factor 1.22.
    const TComplex rho = 1.22 * TComplex::From(1, -(1 / (2 * kPi * X)));
    FromDensityAndModulus(Sample, Omega(i), rho, K, Zc[i], Gamma[i]);
  }
}

void AllardChampouxModifiedModel(const TModelParameters& Sample, Cpx_Spectrum& Zc,
                                 Cpx_Spectrum& Gamma) {
  const TModelParameters& p = Sample;
  const double S2 = p.S * p.S;
  for (int i : kCalculatedBands) {
    const double X = FrequencyParameter(i, p.R1);
    // The argument scales with X·Tort/(S²·Poros); with S = 1, Tort = 1 and Poros = 0.95 it is
    // X·π/0.95.
    const TComplex G1 = Sqrt(TComplex::From(1, X * kPi * p.Tort / S2 / p.Poros));
    const TComplex rho =
        (1.22 * p.Tort) * (1 + G1 / TComplex::From(0, 2 * kPi * X * p.Tort / p.Poros));
    const TComplex G2 = Sqrt(TComplex::From(1, kPi * X * 2.808 * p.Tort * S2 / p.Poros));
    const double b = 17.64318434256028 * X * p.Tort * S2 / p.Poros;
    // For large X, G2 grows like √X while b grows like X, so G2/(ib) tends to 0 and K to
    // kKAdiabatic/(1.4 − 0.4) = kKAdiabatic.
    const TComplex K = kKAdiabatic / (1.4 - 0.4 / (1 + G2 / TComplex::From(0, b)));
    FromDensityAndModulus(p, Omega(i), rho, K, Zc[i], Gamma[i]);
  }
}

void WassiliefModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma) {
  const TModelParameters& p = Sample;
  for (int i : kCalculatedBands) {
    const double X = FrequencyParameter(i, p.R1);
    // λ grows with √X, and z = λ(1 + i)·0.7071 keeps the argument of TanH on the complex diagonal.
    const double lambda = std::sqrt(X * 18.84955592153876 * p.Tort / p.Poros);
    const TComplex z = TComplex::From(0.7071 * lambda, 0.7071 * lambda);
    const TComplex rho = 1.22 * p.Tort / (1 - TanH(z) / z);
    const double lambdaK = std::sqrt(X * 13.232388256920208 * p.Tort / p.Poros);
    const TComplex zK = TComplex::From(0.7071 * lambdaK, 0.7071 * lambdaK);
    // tanh(zK)/zK tends to 1 for small λK, giving kKAdiabatic/1.402 = 101325 Pa, and to 0 for
    // large λK, giving kKAdiabatic.
    const TComplex K = kKAdiabatic / (1 + 0.402 * TanH(zK) / zK);
    FromDensityAndModulus(p, Omega(i), rho, K, Zc[i], Gamma[i]);
  }
}

void MikiModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma) {
  for (int i : kCalculatedBands) {
    // Example: f = 1000 Hz and R1 = 10000 Rayl/m give X = 0.1, z ≈ 4.29 and Zc ≈ 1.30 − 0.459i.
    const double X = ThirdOctaveFrequencies[i] / Sample.R1;
    const double z = Power(X, -0.632);
    const double g = Power(X, -0.618);
    Zc[i] = TComplex::From(1 + 0.070 * z, -(0.107 * z));
    // The wavenumber uses air::kSoundSpeed, where the other empirical models write 343.
    Gamma[i] = (Omega(i) / air::kSoundSpeed) * TComplex::From(0.160 * g, 1 + 0.109 * g);
  }
}

void JohnsonChampouxAllardModel(const TModelParameters& Sample, const JcaParameters& frame,
                                Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma) {
  using namespace air;
  const double sigma = Sample.R1;
  const double phi = frame.porosity;
  const double alpha = frame.tortuosity;
  const double L = frame.viscousLength;
  const double Lt = frame.thermalLength;
  for (int i : kCalculatedBands) {
    const double omega = Omega(i);
    // Viscous effects: the dynamic density.
    const TComplex G = Sqrt(TComplex::From(1, 4 * alpha * alpha * kViscosity * kDensity * omega /
                                                  (sigma * sigma * L * L * phi * phi)));
    // G tends to 1 at low ω, so ρ approaches α·ρ0/φ − iσ/ω; at high ω the correction term falls
    // like 1/√ω and ρ tends to α·ρ0/φ.
    const TComplex rho = (alpha * kDensity / phi) *
                         (1 + TComplex::From(0, -(sigma * phi / (omega * kDensity * alpha))) * G);
    // Thermal effects: the dynamic bulk modulus.
    const TComplex Gt =
        Sqrt(TComplex::From(1, kDensity * omega * kPrandtlNumber * Lt * Lt / (16 * kViscosity)));
    // At low ω the fraction's denominator grows without bound, so K tends to
    // kBulkModulus/(φ·kHeatCapacityRatio); at high ω it tends to 1, so K tends to kBulkModulus/φ.
    const TComplex K =
        (kBulkModulus / phi) /
        (kHeatCapacityRatio -
         (kHeatCapacityRatio - 1) /
             (1 +
              TComplex::From(0, -(8 * kViscosity / (Lt * Lt * kPrandtlNumber * omega * kDensity))) *
                  Gt));
    // The result is divided by kImpedance alone, not by porosity × kZ0 as FromDensityAndModulus
    // does, because the 1/φ already sits inside ρ and K.
    Zc[i] = Sqrt(rho * K) / kImpedance;
    Gamma[i] = TComplex::From(0, omega) * Sqrt(rho / K);
  }
}

void RunPorousModel(TAbsorberModel model, const TModelParameters& Sample, Cpx_Spectrum& Zc,
                    Cpx_Spectrum& Gamma) {
  // This overload passes a default-constructed JcaParameters, so the JCA model selected here
  // computes with the default frame values.
  RunPorousModel(model, Sample, JcaParameters{}, Zc, Gamma);
}

void RunPorousModel(TAbsorberModel model, const TModelParameters& Sample,
                    const JcaParameters& frame, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma) {
  // A model value outside the eleven enumerators matches no case and leaves Zc and Gamma as they
  // were.
  switch (model) {
    case TAbsorberModel::amAllardChampoux:
      AllardChampouxModel(Sample, Zc, Gamma);
      break;
    case TAbsorberModel::amDelanyBazley:
      DelanyBazleyModel(Sample, Zc, Gamma);
      break;
    case TAbsorberModel::amMechel:
      MechelModel(Sample, Zc, Gamma);
      break;
    case TAbsorberModel::amDunnDavey:
      DunnDaveyModel(Sample, Zc, Gamma);
      break;
    case TAbsorberModel::amStinsonChampoux:
      StinsonChampouxModel(Sample, Zc, Gamma);
      break;
    case TAbsorberModel::amBeranek:
      BeranekModel(Sample, Zc, Gamma);
      break;
    case TAbsorberModel::amRayleigh:
      RayleighModel(Sample, Zc, Gamma);
      break;
    case TAbsorberModel::amAllardChampouxModified:
      AllardChampouxModifiedModel(Sample, Zc, Gamma);
      break;
    case TAbsorberModel::amWassilief:
      WassiliefModel(Sample, Zc, Gamma);
      break;
    case TAbsorberModel::amMiki:
      MikiModel(Sample, Zc, Gamma);
      break;
    case TAbsorberModel::amJohnsonChampouxAllard:
      JohnsonChampouxAllardModel(Sample, frame, Zc, Gamma);
      break;
  }
}

}  // namespace orvik
