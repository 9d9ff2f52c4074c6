// Complex arithmetic: the cleaning rule, checked divisions, square root branches,
// hyperbolic functions, the Bessel ratio's two branches, extremum look-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "calc/bands.h"
#include "calc/complex.h"
#include "calc/kelvin_functions.h"
#include "support/tolerance.h"

namespace orvik {
namespace {

using testing::ComplexNear;

// TComplex::From cleans its components: a magnitude of at most 1e-12 becomes zero. The case b
// shows that exactly 1e-12 is cleaned, while 1.1e-12 survives.
TEST(ComplexClean, SmallComponentsBecomeExactZero) {
  const TComplex a = TComplex::From(1e-13, 5);
  EXPECT_EQ(a.Real, 0.0);
  EXPECT_EQ(a.Imaginary, 5.0);
  const TComplex b = TComplex::From(-1e-12, 0);
  EXPECT_EQ(b.Real, 0.0);
  // The cleaned component is +0.0; the negative input does not leave a negative zero behind.
  EXPECT_FALSE(std::signbit(b.Real));
  EXPECT_EQ(TComplex::From(1.1e-12, 0).Real, 1.1e-12);
  // A plain real converts without the rule.
  const TComplex c = 1e-13;
  EXPECT_EQ(c.Real, 1e-13);
  // Operators clean their results.
  const TComplex d = TComplex::From(1, 1) - TComplex::From(1 - 1e-13, 1);
  EXPECT_EQ(d.Real, 0.0);
}

TEST(ComplexClean, IsZeroUsesTheSameLimit) {
  // Raw builds without cleaning, so IsZero applies the 1e-12 limit itself: both components exactly
  // at the limit still count as zero.
  EXPECT_TRUE(IsZero(TComplex::Raw(1e-12, -1e-12)));
  EXPECT_FALSE(IsZero(TComplex::Raw(1.1e-12, 0)));
  EXPECT_FALSE(IsZero(TComplex::ComplexInfinity()));
}

TEST(ComplexArithmetic, RealOperandsActOnComponents) {
  const TComplex b = TComplex::From(2, 3);
  EXPECT_TRUE(ComplexNear(5 - b, 3, -3, 0));
  EXPECT_TRUE(ComplexNear(b - 5, -3, 3, 0));
  EXPECT_TRUE(ComplexNear(2 * b, 4, 6, 0));
  EXPECT_TRUE(ComplexNear(b * TComplex::From(0, 1), -3, 2, 0));
  // 1/(2i) = −i/2, which is 0 − 0.5i.
  EXPECT_TRUE(ComplexNear(1 / TComplex::From(0, 2), 0, -0.5, 0));
  // (1 + i)/(1 − i) = (1 + i)²/2 = 2i/2 = i.
  EXPECT_TRUE(ComplexNear(TComplex::From(1, 1) / TComplex::From(1, -1), 0, 1, 0));
  EXPECT_TRUE(ComplexNear(Inverse(TComplex::From(0, 4)), 0, -0.25, 0));
  EXPECT_DOUBLE_EQ(AbsSqr(TComplex::From(3, 4)), 25);
  EXPECT_DOUBLE_EQ(Abs(TComplex::From(3, 4)), 5);
  EXPECT_TRUE(ComplexNear(Sqr(TComplex::From(1, 2)), -3, 4, 0));
}

// A complex divisor is refused when its squared modulus falls under the limit. (1e-7)² = 1e-14 is
// below 1e-12 and throws, while (1e-5)² = 1e-10 is above it and divides.
TEST(ComplexDivision, TestsTheSquaredModulusOfAComplexDivisor) {
  const TComplex a = TComplex::From(1, 1);
  EXPECT_THROW(a / TComplex::From(1e-7, 0), DivisionByZero);
  EXPECT_THROW(2.0 / TComplex::From(1e-7, 0), DivisionByZero);
  EXPECT_THROW(Inverse(TComplex::From(0, 1e-7)), DivisionByZero);
  EXPECT_NO_THROW(a / TComplex::From(1e-5, 0));
  // A real divisor is tested itself, not squared.
  EXPECT_NO_THROW(a / 1e-7);
  EXPECT_THROW(a / 1e-12, DivisionByZero);
  try {
    // The quotient is thrown away; only whether it throws and the text of the exception are
    // checked.
    a / TComplex::Zero();
    FAIL() << "no error";
  } catch (const DivisionByZero& e) {
    EXPECT_STREQ(e.what(), "Division by zero");
  }
}

TEST(ComplexSqrt, PrincipalBranch) {
  EXPECT_TRUE(ComplexNear(Sqrt(TComplex::From(-4, 0)), 0, 2, 0));
  // A negative zero in the imaginary part gives +2i just as +0 does, so the sign of zero does not
  // choose the branch. A small negative imaginary part does put the root below the real axis.
  EXPECT_TRUE(ComplexNear(Sqrt(TComplex::Raw(-4, -0.0)), 0, 2, 0));
  EXPECT_LT(Sqrt(TComplex::From(-4, -0.000001)).Imaginary, 0);
  // (2 + i)² = 4 + 4i − 1 = 3 + 4i.
  EXPECT_TRUE(ComplexNear(Sqrt(TComplex::From(3, 4)), 2, 1, 1e-15));
  // (1 + i)² = 2i.
  EXPECT_TRUE(ComplexNear(Sqrt(TComplex::From(0, 2)), 1, 1, 1e-15));
  // The zero case returns its argument unchanged, uncleaned.
  const TComplex tiny = TComplex::Raw(1e-13, 0);
  // A zero-cleaned argument comes back as it is, 1e-13, not as √1e-13 ≈ 3.2e-7.
  EXPECT_EQ(Sqrt(tiny).Real, 1e-13);
}

TEST(ComplexHyperbolic, ZeroArgumentCases) {
  const TComplex tiny = TComplex::Raw(1e-13, -1e-13);
  EXPECT_TRUE(ComplexNear(TanH(tiny), 0, 0, 0));
  const TComplex c = CotH(tiny);
  // At zero, CotH yields NaN in both components; it does not throw DivisionByZero.
  EXPECT_TRUE(std::isnan(c.Real) && std::isnan(c.Imaginary));
}

TEST(ComplexHyperbolic, AgreesWithTheStandardLibrary) {
  const std::complex<double> z(0.7, -1.3);
  const TComplex t = TComplex::From(0.7, -1.3);
  const auto check = [](const TComplex& a, std::complex<double> b) {
    return ComplexNear(a, b.real(), b.imag(), 1e-14);
  };
  EXPECT_TRUE(check(CosH(t), std::cosh(z)));
  EXPECT_TRUE(check(SinH(t), std::sinh(z)));
  EXPECT_TRUE(check(TanH(t), std::tanh(z)));
  // The standard library has no coth, so CotH is compared with the reciprocal of tanh.
  EXPECT_TRUE(check(CotH(t), 1.0 / std::tanh(z)));
}

TEST(BesselRatio, PolynomialBranchAndFitStepAtEight) {
  // The values at 7.999 and 8 lie on either side of the switch of formula at 8. Their real parts,
  // 0.02038 and 0.04663, differ in the second digit, which shows the step.
  EXPECT_TRUE(ComplexNear(BesselRatio(1), 0.30344, -0.38936, testing::DigitsTolerance(5)));
  EXPECT_TRUE(ComplexNear(BesselRatio(7.999), 0.02038, -0.96774, testing::DigitsTolerance(5)));
  EXPECT_TRUE(ComplexNear(BesselRatio(8), 0.04663, -0.95615, testing::DigitsTolerance(5)));
}

TEST(BesselRatio, SmallArgumentsMatchTheSeriesOfTheBesselFunctions) {
  // J1(z)/J0(z) with z = x·e^(-iπ/4), from the power series, for x well inside the range
  // where the shortened derivative series is accurate.
  const auto ratio = [](double x) {
    // e^(−iπ/4) is built as exp of the purely imaginary −iπ/4.
    const std::complex<double> z = x * std::exp(std::complex<double>(0, -M_PI / 4));
    std::complex<double> j0 = 0, j1 = 0, term0 = 1, term1 = z / 2.0;
    for (int k = 0; k < 40; ++k) {
      j0 += term0;
      j1 += term1;
      // Each J0 term is the previous one times −(z²/4)/(k+1)². J1 starts at z/2, and its ratio has
      // (k+1)(k+2) in the denominator. Forty terms go far beyond what |z| ≤ 2 needs.
      term0 *= -(z * z / 4.0) / double((k + 1) * (k + 1));
      term1 *= -(z * z / 4.0) / double((k + 1) * (k + 2));
    }
    return j1 / j0;
  };
  for (double x : {0.5, 1.0, 2.0}) {
    const std::complex<double> expected = ratio(x);
    EXPECT_TRUE(ComplexNear(BesselRatio(x), expected.real(), expected.imag(), 1e-6)) << x;
  }
}

TEST(SpectrumExtremum, TiesAndIndexZero) {
  Cpx_Spectrum z{};
  // Every band but 0 is set below zero and band 0 stays zero, so index 0 is the maximum in both
  // components.
  for (int i = 1; i < kBandCount; ++i) z[i] = TComplex::From(-i, -i);
  EXPECT_EQ(MaxRealIndex(z), 0);
  EXPECT_EQ(MaxImagIndex(z), 0);
  // Equal maxima at 5 and 9: the lower index wins the tie.
  z[5] = TComplex::From(3, 7);
  z[9] = TComplex::From(3, 7);
  EXPECT_EQ(MaxRealIndex(z), 5);
  EXPECT_EQ(MaxImagIndex(z), 5);
}

}  // namespace
}  // namespace orvik
