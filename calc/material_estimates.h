// Estimates for the calculators: the airflow resistivity of a fibrous material from its bulk
// density, the surface mass of a board, and a board's bending stiffness at another
// thickness than the one listed.
#pragma once

#include <array>

namespace orvik {

// The fibrous materials of the flow-resistivity estimate, in the calculator's order.
enum class FibreMaterial { Fibreglass, Rockwool, Polyester35um, Polyester15um, Wool };
inline constexpr int kFibreMaterialCount = 5;

// σ = c·ρ^1.44 with the material's coefficient c, in Rayl/m for ρ in kg/m³; 0 for ρ = 0.
// A negative density has no power and gives NaN.
double EstimatedFlowResistivity(FibreMaterial material, double density);
double FlowResistivityCoefficient(FibreMaterial material);

// Surface mass in kg/m² of a board of density kg/m³ and thickness m.
inline double SurfaceMass(double density, double thickness) {
  return density * thickness;
}

// A listed bending stiffness EI (for the listed thickness) at another thickness: EI grows
// with the cube of the thickness.
double ScaledBendingStiffness(double listedEI, double listedThickness, double thickness);

}  // namespace orvik
