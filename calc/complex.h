// TComplex: the complex value type of the acoustic library. Every result built by an
// operator or function passes through From, which sets components of magnitude at most
// 1e-12 to exactly zero; divisions raise DivisionByZero when the tested magnitude is at
// most 1e-12. Floating-point traps stay off, so infinities and NaNs flow through.
#pragma once

#include <cmath>
#include <limits>

#include "errors.h"

namespace orvik {

inline constexpr double kCleanLimit = 1e-12;

struct TComplex {
  double Real = 0;
  double Imaginary = 0;

  constexpr TComplex() = default;
  // Implicit conversion of a real: (x, 0), deliberately not cleaned.
  constexpr TComplex(double x) : Real(x), Imaginary(0) {}  // NOLINT(google-explicit-constructor)

  static constexpr double Clean(double v) { return (v < 0 ? -v : v) <= kCleanLimit ? 0.0 : v; }
  static constexpr TComplex From(double re) { return Raw(Clean(re), 0); }
  static constexpr TComplex From(double re, double im) { return Raw(Clean(re), Clean(im)); }
  static constexpr TComplex Zero() { return Raw(0, 0); }
  static constexpr TComplex ComplexInfinity() {
    return Raw(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());
  }
  // Builds a value without the cleaning rule; only for constants and the few places that
  // are documented to bypass it.
  static constexpr TComplex Raw(double re, double im) {
    TComplex z;
    z.Real = re;
    z.Imaginary = im;
    return z;
  }
};

constexpr bool IsZero(const TComplex& z) {
  return TComplex::Clean(z.Real) == 0 && TComplex::Clean(z.Imaginary) == 0;
}

inline void CheckDivisor(double tested) {
  if (std::fabs(tested) <= kCleanLimit) throw DivisionByZero();
}

// Arithmetic. A real operand on either side acts on the components as documented, which is
// not always what promoting it to (x, 0) would give with infinities or signed zeros.
inline TComplex operator+(const TComplex& a, const TComplex& b) {
  return TComplex::From(a.Real + b.Real, a.Imaginary + b.Imaginary);
}
inline TComplex operator+(double x, const TComplex& b) {
  return TComplex::From(x + b.Real, b.Imaginary);
}
inline TComplex operator+(const TComplex& a, double x) {
  return TComplex::From(a.Real + x, a.Imaginary);
}
inline TComplex operator-(const TComplex& a, const TComplex& b) {
  return TComplex::From(a.Real - b.Real, a.Imaginary - b.Imaginary);
}
inline TComplex operator-(const TComplex& a, double x) {
  return TComplex::From(a.Real - x, a.Imaginary);
}
inline TComplex operator-(double x, const TComplex& b) {
  return TComplex::From(x - b.Real, -b.Imaginary);
}
inline TComplex operator*(const TComplex& a, const TComplex& b) {
  return TComplex::From(a.Real * b.Real - a.Imaginary * b.Imaginary,
                        a.Real * b.Imaginary + a.Imaginary * b.Real);
}
inline TComplex operator*(double x, const TComplex& b) {
  return TComplex::From(x * b.Real, x * b.Imaginary);
}
inline TComplex operator*(const TComplex& a, double x) {
  return TComplex::From(a.Real * x, a.Imaginary * x);
}
inline TComplex operator/(const TComplex& a, const TComplex& b) {
  const double d = b.Real * b.Real + b.Imaginary * b.Imaginary;
  CheckDivisor(d);
  return TComplex::From((a.Real * b.Real + a.Imaginary * b.Imaginary) / d,
                        (a.Imaginary * b.Real - a.Real * b.Imaginary) / d);
}
inline TComplex operator/(double x, const TComplex& b) {
  const double d = b.Real * b.Real + b.Imaginary * b.Imaginary;
  CheckDivisor(d);
  return TComplex::From(x * b.Real / d, -(x * b.Imaginary) / d);
}
inline TComplex operator/(const TComplex& a, double x) {
  CheckDivisor(x);
  return TComplex::From(a.Real / x, a.Imaginary / x);
}

inline double AbsSqr(const TComplex& a) {
  return a.Real * a.Real + a.Imaginary * a.Imaginary;
}
inline double Abs(const TComplex& a) {
  return std::sqrt(AbsSqr(a));
}
inline TComplex Sqr(const TComplex& a) {
  return TComplex::From(a.Real * a.Real - a.Imaginary * a.Imaginary, 2 * a.Real * a.Imaginary);
}
inline TComplex Inverse(const TComplex& a) {
  const double d = AbsSqr(a);
  CheckDivisor(d);
  return TComplex::From(a.Real / d, -a.Imaginary / d);
}

// Principal square root; the result never has a negative real part, and on the negative
// real axis it is +i·sqrt(|re|) (also for an imaginary part of -0).
inline TComplex Sqrt(const TComplex& a) {
  if (IsZero(a)) return a;
  const double m = Abs(a);
  if (a.Real > 0) {
    return TComplex::From(std::sqrt((m + a.Real) / 2), a.Imaginary / std::sqrt(2 * (m + a.Real)));
  }
  const double t = m - a.Real;
  const double s = a.Imaginary < 0 ? -1.0 : 1.0;
  return TComplex::From(std::fabs(a.Imaginary) / std::sqrt(2 * t), s * std::sqrt(t / 2));
}

// cosh and sinh of a real, with the library's rule for tiny arguments.
struct RealHyperbolic {
  double cosh;
  double sinh;
};
inline RealHyperbolic HyperbolicOf(double x) {
  if (std::fabs(x) <= kCleanLimit) return {1.0, 0.0};
  const double ep = std::exp(x);
  const double em = std::exp(-x);
  return {(ep + em) / 2, (ep - em) / 2};
}

// CosH and SinH of the same argument share their exponentials and trigonometry.
struct ComplexHyperbolic {
  TComplex cosh;
  TComplex sinh;
};
inline ComplexHyperbolic CosHSinH(const TComplex& a) {
  const RealHyperbolic h = HyperbolicOf(a.Real);
  const double c = std::cos(a.Imaginary);
  const double s = std::sin(a.Imaginary);
  return {TComplex::From(h.cosh * c, h.sinh * s), TComplex::From(h.sinh * c, h.cosh * s)};
}
inline TComplex CosH(const TComplex& a) {
  return CosHSinH(a).cosh;
}
inline TComplex SinH(const TComplex& a) {
  return CosHSinH(a).sinh;
}
inline TComplex TanH(const TComplex& a) {
  if (IsZero(a)) return TComplex::Zero();
  const ComplexHyperbolic h = CosHSinH(a);
  return h.sinh / h.cosh;
}
inline TComplex CotH(const TComplex& a) {
  if (IsZero(a)) return TComplex::ComplexInfinity();
  return Inverse(TanH(a));
}

}  // namespace orvik
