// The report page's rules in device pixels, written out from the layout's definition, for
// the tests to check the layout and the printed page against: [v] rounds ties to even.
#pragma once

#include <cmath>

namespace orvik::testing {

struct Rules {
  explicit Rules(int height) : u(height / 286.5) {}
  static int R(double v) { return static_cast<int>(std::nearbyint(v)); }
  int U(double v) const { return R(v * u); }
  int L() const { return U(8); }
  int X0() const { return U(18); }
  int XR() const { return X0() + U(90); }
  int BX() const { return 12 * L(); }
  int BY() const { return 5 * L(); }
  int B() const { return 10 * L(); }
  int x(double f) const { return R(BX() + B() * f); }
  int y(double f) const { return R(BY() + B() * f); }
  int above(double f) const { return R(BY() - B() * f); }
  double u;
};

}  // namespace orvik::testing
