// CalculationResults: the complete result set of one evaluated construction, read by the
// display, the report, the clipboard and the command-line tool.
#pragma once

#include <string>

#include "calc/bands.h"

namespace orvik {

struct CalculationResults {
  Cpx_Spectrum ZcOuter{};     // outer layer (sample 1): normalised characteristic impedance
  Cpx_Spectrum GammaOuter{};  // and propagation constant, 1/m
  Cpx_Spectrum ZcInner{};     // the same for the inner layer (sample 0)
  Cpx_Spectrum GammaInner{};
  Cpx_Spectrum SurfaceImpedance{};  // normalised surface impedance of the construction
  Cpx_Spectrum Admittance{};        // 1/SurfaceImpedance, kFileBands only
  spectrum LayerTL{};               // transmission loss of the inner layer, dB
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
