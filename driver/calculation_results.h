// CalculationResults: the complete result set of one evaluated construction, read by the
// display, the report, the clipboard and the command-line tool.
#pragma once

#include <string>

#include "calc/bands.h"

namespace orvik {

// "Inner" is the porous layer nearest the backing (sample 0 of the fixed types), "outer" the
// second porous layer from it (sample 1); a stack without such a layer leaves its values 0.
struct CalculationResults {
  Cpx_Spectrum ZcOuter{};     // outer layer: normalised characteristic impedance
  Cpx_Spectrum GammaOuter{};  // and propagation constant, 1/m
  Cpx_Spectrum ZcInner{};     // the same for the inner layer
  Cpx_Spectrum GammaInner{};
  Cpx_Spectrum SurfaceImpedance{};  // normalised surface impedance of the construction
  Cpx_Spectrum Admittance{};        // 1/SurfaceImpedance, kFileBands only
  spectrum LayerTL{};  // the inner layer's own transmission loss (not the construction's), dB
  spectrum AlphaNormal{};
  spectrum AlphaRandom{};
  OctSpectrum OctaveRounded{};  // octave absorption rounded to 0.05, kCalculatedOctaves
  double NRCValue = 0;
  double SAAValue = 0;  // sound absorption average (ASTM C423)
  double AlphaWValue = 0;
  char AbsorptionClass = 0;
  std::string ShapeIndicator;  // "" or letters of "LMH"
};

}  // namespace orvik
