// The third-octave band table and the fixed-size containers that hold one value per band
// (complex and real spectra) or per octave.
#pragma once

#include <array>

#include "complex.h"

namespace orvik {

inline constexpr int kBandCount = 28;    // index 0 = 20 Hz ... index 27 = 10 kHz
inline constexpr int kOctaveCount = 11;  // 16 Hz ... 16 kHz

// An inclusive range of band (or octave) indexes, iterable: for (int band : kScreenBands).
struct BandRange {
  int first;
  int last;

  struct iterator {
    int i;
    constexpr int operator*() const { return i; }
    constexpr iterator& operator++() {
      ++i;
      return *this;
    }
    constexpr bool operator==(const iterator&) const = default;
  };
  constexpr iterator begin() const { return {first}; }
  constexpr iterator end() const { return {last + 1}; }
  constexpr int size() const { return last - first + 1; }
  constexpr bool contains(int i) const { return i >= first && i <= last; }
};

// What the library computes: 25 Hz to 10 kHz. Index 0 (20 Hz) is never computed and stays 0.
inline constexpr BandRange kCalculatedBands{1, 27};
// What the window's charts and the tool's text and CSV output show: 50 Hz to 10 kHz.
inline constexpr BandRange kScreenBands{4, 27};
// What the spectral table, job files, the report and the clipboard carry: 50 Hz to 5 kHz;
// also the bands of the admittance.
inline constexpr BandRange kFileBands{4, 24};
// Octaves the calculation fills: 125 Hz (index 3) to 8 kHz (index 9).
inline constexpr BandRange kCalculatedOctaves{3, 9};
// Octaves of the practical absorption coefficients printed and copied: 125 Hz to 4 kHz.
inline constexpr BandRange kRatedOctaves{3, 8};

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
