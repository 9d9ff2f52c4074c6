// Octave means and ratings.
#include "ratings.h"

#include <cmath>
#include <limits>

namespace orvik {
namespace {

// From 1.05 down to about -8.9: far below any coefficient a construction can have.
constexpr int kMaxAlphaWSteps = 200;

}  // namespace

char AbsorptionClassOf(double alphaW) {
  // αw is found a hair below its nominal value: the limits lie between the steps.
  if (alphaW > 0.85) return 'A';
  if (alphaW > 0.75) return 'B';
  if (alphaW > 0.55) return 'C';
  if (alphaW > 0.25) return 'D';
  if (alphaW > 0.1) return 'E';
  return '-';
}

double RoundTo005(double x) {
  return std::nearbyint(x / 0.05) * 0.05;
}

void OctSpectra::round005(OctSpectrum& RoundSpec) const {
  for (int i = 1; i <= 9; ++i) RoundSpec[i] = RoundTo005(level[i]);
}

void OctSpectra::AlphaW_Evaluate(double& Aw, std::string& ShapeIndicator, char& AClass) const {
  double p[5];
  for (int j = 0; j < 5; ++j) {
    p[j] = RoundTo005(level[j + 4]);
    if (p[j] > 1) p[j] = 1;
  }
  // A spectrum without a meaningful value (NaN) or one so negative that the reference
  // curve would have to slide without end has no rating: αw is NaN and the class '-'.
  bool rateable = true;
  for (double v : p) rateable = rateable && !std::isnan(v);
  double dev[5] = {};
  Aw = 1.1;
  int steps = 0;
  double sum = 0;
  if (rateable) {
    do {
      Aw = Aw - 0.05;
      sum = 0;
      for (int j = 0; j < 5; ++j) {
        dev[j] = (Aw + AlphaWReferenceOffsets[j]) - p[j];
        if (dev[j] >= 0) sum += dev[j];
      }
    } while (!(sum <= 0.1) && ++steps < kMaxAlphaWSteps);
    rateable = sum <= 0.1;
  }
  if (!rateable) {
    Aw = std::numeric_limits<double>::quiet_NaN();
    ShapeIndicator.clear();
    AClass = '-';
    return;
  }

  ShapeIndicator.clear();
  if (dev[0] <= -0.25) ShapeIndicator += 'L';
  if (dev[1] <= -0.25 || dev[2] <= -0.25) ShapeIndicator += 'M';
  if (dev[3] <= -0.25 || dev[4] <= -0.25) ShapeIndicator += 'H';

  AClass = AbsorptionClassOf(Aw);
  // The steps of 0.05 from 1.1 leave the value a little below its grid point (0.6499999999999997
  // for 0.65, -3.2e-16 for 0): every output shows the grid point itself.
  Aw = std::nearbyint(Aw * 20) / 20;
  if (Aw <= 0) Aw = 0;
}

void OctaveAverages(const spectrum& AlphaR, OctSpectra& Spectra) {
  for (int i : kCalculatedOctaves) {
    Spectra.level[i] = (AlphaR[3 * i - 2] + AlphaR[3 * i - 1] + AlphaR[3 * i]) / 3;
  }
}

double NoiseReductionCoefficient(const OctSpectra& Spectra) {
  const OctSpectrum& l = Spectra.level;
  const double m = (l[4] + l[5] + l[6] + l[7]) / 4;
  return std::nearbyint(m * 20) / 20;
}

double SoundAbsorptionAverage(const spectrum& AlphaR) {
  double sum = 0;
  for (int band : kSAABands) sum += AlphaR[band];
  const double mean = sum / kSAABands.size();
  // The mean of decimal values that lands on a half (0.445) is computed a few units in the
  // last place beside it; such a mean counts as the half and is rounded up, as a person
  // rounding the printed values would.
  constexpr double kHalfTolerance = 1e-9;
  return std::floor(mean * 100 + 0.5 + kHalfTolerance) / 100;
}

}  // namespace orvik
