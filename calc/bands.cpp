// Extremum look-ups over complex spectra.
#include "bands.h"

namespace orvik {
namespace {

// Scans all 28 bands, index 0 included. The pointer to member picks the real or imaginary part, so
// both look-ups share one loop.
int MaxIndex(const Cpx_Spectrum& z, double TComplex::*part) {
  int best = 0;
  double value = z[0].*part;
  for (int i = 1; i < kBandCount; ++i) {
    // The strict comparison keeps the lowest index when values tie.
    if (z[i].*part > value) {
      best = i;
      value = z[i].*part;
    }
  }
  return best;
}

}  // namespace

int MaxRealIndex(const Cpx_Spectrum& z) {
  return MaxIndex(z, &TComplex::Real);
}
int MaxImagIndex(const Cpx_Spectrum& z) {
  return MaxIndex(z, &TComplex::Imaginary);
}

}  // namespace orvik
