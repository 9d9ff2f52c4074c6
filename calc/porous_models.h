// Porous layer description and the nine propagation models. Each model fills the
// normalised characteristic impedance Zc and the propagation constant Gamma (1/m) of a
// layer's material for bands 1 to 27, leaving index 0 untouched. Time factor e^(+iωt):
// losses show as a negative imaginary part of Zc and a positive real part of Gamma.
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
};
inline constexpr int kAbsorberModelCount = 9;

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

// Runs the operation that belongs to the given model.
void RunPorousModel(TAbsorberModel model, const TModelParameters& Sample, Cpx_Spectrum& Zc,
                    Cpx_Spectrum& Gamma);

}  // namespace orvik
