// Octave values and single-number ratings of an absorption spectrum: octave means, rounding
// to steps of 0.05, the weighted sound absorption coefficient αw (ISO 11654) with shape
// indicators and class, the noise reduction coefficient NRC and the sound absorption
// average SAA.
#pragma once

#include <string>

#include "bands.h"

namespace orvik {

// Offsets of the ISO reference curve from its 500 Hz value, for 250 ... 4000 Hz.
inline constexpr std::array<double, 5> AlphaWReferenceOffsets = {-0.20, 0, 0, 0, -0.10};

// The absorption class of an αw as AlphaW_Evaluate finds it: 'A' to 'E', or '-' (not
// classified).
char AbsorptionClassOf(double alphaW);

// Rounds to a multiple of 0.05, ties to the even multiple.
double RoundTo005(double x);

struct OctSpectra {
  OctSpectrum level{};  // octave absorption, indexes 3 to 9 filled

  // RoundSpec[i] = level[i] rounded to 0.05 for i = 1 to 9; 0 and 10 are not written.
  void round005(OctSpectrum& RoundSpec) const;
  // αw on its grid of 0.05 (found by stepping the reference curve down 0.05 at a time; never
  // negative), shape indicators ("" or letters of "LMH" in order) and class 'A' to 'E' or '-'.
  void AlphaW_Evaluate(double& Aw, std::string& ShapeIndicator, char& AClass) const;
};

// level[i] = mean of third-octave bands 3i-2 .. 3i, for octaves 3 (125 Hz) to 9 (8 kHz).
void OctaveAverages(const spectrum& AlphaR, OctSpectra& Spectra);

// Mean of the 250 ... 2000 Hz octaves rounded to 0.05, ties to even.
double NoiseReductionCoefficient(const OctSpectra& Spectra);

// Third-octave bands of the sound absorption average: 200 Hz (index 10) to 2500 Hz (21).
inline constexpr BandRange kSAABands{10, 21};

// SAA (ASTM C423): the mean of the twelve third-octave values from 200 Hz to 2500 Hz, not
// limited to 1, rounded to the nearest 0.01 with halves up. NaN when a band is NaN.
double SoundAbsorptionAverage(const spectrum& AlphaR);

}  // namespace orvik
