// Extremum look-ups over complex spectra.
#include "bands.h"

namespace orvik {

int MaxRealIndex(const Cpx_Spectrum& z) {
  int best = 0;
  double value = z[0].Real;
  for (int i = 1; i < kBandCount; ++i) {
    if (z[i].Real > value) {
      best = i;
      value = z[i].Real;
    }
  }
  return best;
}

int MaxImagIndex(const Cpx_Spectrum& z) {
  int best = 0;
  double value = z[0].Imaginary;
  for (int i = 1; i < kBandCount; ++i) {
    if (z[i].Imaginary > value) {
      best = i;
      value = z[i].Imaginary;
    }
  }
  return best;
}

}  // namespace orvik
