// The third-octave band table and the fixed-size containers that hold one value per band
// (complex and real spectra) or per octave.
#pragma once

#include <array>

#include "complex.h"

namespace orvik {

inline constexpr int kBandCount = 28;         // index 0 = 20 Hz ... index 27 = 10 kHz
inline constexpr int kFirstComputedBand = 1;  // the library never computes index 0
inline constexpr int kLastBand = 27;
inline constexpr int kOctaveCount = 11;  // 16 Hz ... 16 kHz

inline constexpr std::array<double, kBandCount> ThirdOctaveFrequencies = {
    20,  25,  31.5, 40,   50,   63,   80,   100,  125,  160,  200,  250,  315,  400,
    500, 630, 800,  1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000};

using Cpx_Spectrum = std::array<TComplex, kBandCount>;
using spectrum = std::array<double, kBandCount>;
using OctSpectrum = std::array<double, kOctaveCount>;

// Index of the largest real (imaginary) part over indexes 0 to 27; ties keep the lower index.
int MaxRealIndex(const Cpx_Spectrum& z);
int MaxImagIndex(const Cpx_Spectrum& z);

}  // namespace orvik
