// The calculators' estimates: flow resistivity from density, surface mass, stiffness at
// another thickness.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/material_estimates.h"

namespace orvik {
namespace {

// Each coefficient must come back exactly. Raising the density by 2^(1/1.44) doubles the estimate,
// which holds when σ = c·ρ^1.44. For fibreglass at 45 that gives about 16816.05.
TEST(FlowResistivityEstimate, CoefficientsAndTheWorkedValue) {
  const struct {
    FibreMaterial material;
    double c;
  } table[] = {{FibreMaterial::Fibreglass, 70.0},
               {FibreMaterial::Rockwool, 69.8},
               {FibreMaterial::Polyester35um, 24.7},
               {FibreMaterial::Polyester15um, 30.0},
               {FibreMaterial::Wool, 22.0}};
  for (const auto& row : table) {
    EXPECT_EQ(FlowResistivityCoefficient(row.material), row.c);
    // σ doubles when ρ grows by 2^(1/1.44).
    EXPECT_NEAR(EstimatedFlowResistivity(row.material, std::pow(2.0, 1 / 1.44)), 2 * row.c, 1e-9);
  }
  // Fibreglass at 45 kg/m3: about 16 800 Rayls/m.
  EXPECT_NEAR(EstimatedFlowResistivity(FibreMaterial::Fibreglass, 45), 16816.0527, 1e-3);
}

// The estimate is not checked for its density. Zero gives 0, and a negative density gives NaN, as
// a negative base raised to a non-integer power does.
TEST(FlowResistivityEstimate, DensitiesWithoutAPower) {
  EXPECT_EQ(EstimatedFlowResistivity(FibreMaterial::Wool, 0), 0);
  EXPECT_TRUE(std::isnan(EstimatedFlowResistivity(FibreMaterial::Wool, -1)));
}

// SurfaceMass is density times thickness: 641 · 0.01 = 6.41. Stiffness scales by the thickness
// ratio cubed: 336000 · (0.1/0.05)³ = 2688000, and 125 · 0.5³ = 15.625. An equal thickness returns
// the input exactly.
TEST(BoardEstimates, SurfaceMassAndStiffnessGrowingWithTheCubeOfTheThickness) {
  EXPECT_DOUBLE_EQ(SurfaceMass(641, 0.01), 6.41);
  EXPECT_DOUBLE_EQ(ScaledBendingStiffness(336000, 0.05, 0.1), 2688000);
  EXPECT_DOUBLE_EQ(ScaledBendingStiffness(125, 0.01, 0.005), 15.625);
  EXPECT_EQ(ScaledBendingStiffness(125, 0.01, 0.01), 125);
}

}  // namespace
}  // namespace orvik
