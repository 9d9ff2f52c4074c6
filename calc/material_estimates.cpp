// Material estimates of the calculators.
#include "material_estimates.h"

#include <cmath>

namespace orvik {
namespace {

// One fitted coefficient per material; the exponent is the same for all of them.
constexpr std::array<double, kFibreMaterialCount> kCoefficients = {70.0, 69.8, 24.7, 30.0, 22.0};
constexpr double kDensityExponent = 1.44;

}  // namespace

double FlowResistivityCoefficient(FibreMaterial material) {
  return kCoefficients[static_cast<int>(material)];
}

double EstimatedFlowResistivity(FibreMaterial material, double density) {
  if (density == 0) return 0;
  return FlowResistivityCoefficient(material) * std::exp(kDensityExponent * std::log(density));
}

double ScaledBendingStiffness(double listedEI, double listedThickness, double thickness) {
  const double ratio = thickness / listedThickness;
  return listedEI * ratio * ratio * ratio;
}

}  // namespace orvik
