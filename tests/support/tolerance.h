// Comparisons of computed values with published or independently known values, with the
// tolerance that the number of digits given implies.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "calc/complex.h"

namespace orvik::testing {

// Half a unit in the last place of a value given with `decimals` decimals, plus a hair for
// the binary representation.
inline double DigitsTolerance(int decimals) {
  return 0.5 * std::pow(10.0, -decimals) * 1.0001;
}

inline ::testing::AssertionResult ComplexNear(const TComplex& actual, double re, double im,
                                              double tolerance) {
  if (std::fabs(actual.Real - re) <= tolerance && std::fabs(actual.Imaginary - im) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "got (" << actual.Real << ", " << actual.Imaginary << "), expected (" << re << ", "
         << im << ") within " << tolerance;
}

// Both components within max(absolute, relative × |expected|) of the expected value.
inline ::testing::AssertionResult ComplexNear(const TComplex& actual, const TComplex& expected,
                                              double absolute, double relative) {
  const double tolerance = std::fmax(absolute, relative * Abs(expected));
  return ComplexNear(actual, expected.Real, expected.Imaginary, tolerance);
}

}  // namespace orvik::testing
