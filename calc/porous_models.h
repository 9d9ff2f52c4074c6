// Porous layer description and the propagation models: the nine of the fixed absorber types
// and two more that only layers use (Miki, and Johnson-Champoux-Allard with the frame
// parameters of its own). Each model fills the normalised characteristic impedance Zc and the
// propagation constant Gamma (1/m) of a layer's material for bands 1 to 27, leaving index 0
// untouched. Time factor e^(+iωt): losses show as a negative imaginary part of Zc and a
// positive real part of Gamma.
#pragma once

#include <cstdint>

#include "bands.h"

namespace orvik {

enum class TAbsorberModel : int {
  amAllardChampoux,
  amDelanyBazley,
  amMechel,
  amDunnDavey,
  amStinsonChampoux,
  amBeranek,
  amRayleigh,
  amAllardChampouxModified,
  amWassilief,
  amMiki,
  amJohnsonChampouxAllard,
};
// The models of the fixed absorber types (codes 0 to 8): the job file's model code and the
// propagation model dialog take no other.
inline constexpr int kAbsorberModelCount = 9;
// Every model a porous layer of a layered construction may use (codes 0 to 10).
inline constexpr int kLayerModelCount = 11;

// One porous layer, SI units.
struct TModelParameters {
  double R1 = 0;                 // airflow resistivity, Rayl/m
  double Tort = 0;               // tortuosity
  double Poros = 0;              // porosity
  double SF = 0;                 // pore shape factor
  double S = 0;                  // structure factor
  double Thickness = 0;          // m
  std::uint16_t WhichModel = 0;  // carried with the layer; no calculation reads it

  void Init(double VeThickness, double VeFlowRes) {
    R1 = VeFlowRes;
    Tort = 1.0;
    Poros = 0.95;
    SF = 1.0;
    S = 1.0;
    Thickness = VeThickness;
    WhichModel = 1;
  }
};

// The frame of a Johnson-Champoux-Allard layer. Only that model reads it; the other models
// keep the porosity, tortuosity and factors of TModelParameters. The defaults are those of a
// typical glass wool of about 10000 Rayl/m, and the values a new layer starts with.
struct JcaParameters {
  double porosity = 0.97;         // φ, 0 < φ <= 1
  double tortuosity = 1.03;       // α∞ >= 1
  double viscousLength = 1.2e-4;  // Λ, m
  double thermalLength = 2.4e-4;  // Λ', m, >= Λ
};

void AllardChampouxModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma);
void DelanyBazleyModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma);
void MechelModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma);
void DunnDaveyModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma);
void StinsonChampouxModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma);
void BeranekModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma);
void RayleighModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma);
void AllardChampouxModifiedModel(const TModelParameters& Sample, Cpx_Spectrum& Zc,
                                 Cpx_Spectrum& Gamma);
void WassiliefModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma);
// Miki's variable is f/σ, without the air density of Delany and Bazley's. Reads R1 only.
void MikiModel(const TModelParameters& Sample, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma);
// Rigid frame, equivalent fluid. Reads R1 of the sample and everything else from the frame;
// σ must be positive.
void JohnsonChampouxAllardModel(const TModelParameters& Sample, const JcaParameters& frame,
                                Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma);

// Runs the operation that belongs to the given model; frame is read by the JCA model only.
void RunPorousModel(TAbsorberModel model, const TModelParameters& Sample,
                    const JcaParameters& frame, Cpx_Spectrum& Zc, Cpx_Spectrum& Gamma);
// The same with the default frame, for the models that read nothing but the sample.
void RunPorousModel(TAbsorberModel model, const TModelParameters& Sample, Cpx_Spectrum& Zc,
                    Cpx_Spectrum& Gamma);

}  // namespace orvik
