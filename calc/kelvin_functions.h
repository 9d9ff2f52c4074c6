// Kelvin-function approximations and the Bessel-function ratio used by the circular-pore
// porous model.
#pragma once

#include "complex.h"

namespace orvik {

// Polynomial approximations for 0 <= x <= 8 (t = x/8).
double KelvinBer(double x);
double KelvinBei(double x);
// (ber'x - bei'x)/sqrt 2 and (ber'x + bei'x)/sqrt 2, series cut after the t^15 term.
double KelvinDerivDiff(double x);
double KelvinDerivSum(double x);

// J1(x·sqrt(-i)) / J0(x·sqrt(-i)). Below 8 it comes from the polynomials above; from 8
// upwards from a fit of modulus and phase. The two branches do not meet: the value steps
// at x = 8.
TComplex BesselRatio(double x);

}  // namespace orvik
