// The properties of air used by the elements that only layered constructions have: the air
// space, the membrane, the micro-perforated plate, the openings' viscous resistance behind a
// facing, and the Miki and Johnson-Champoux-Allard porous models. The nine porous models of the
// fixed absorber types, the facings' own transformation, the panel and the light wall keep the
// values they were written with, so that their results do not move.
#pragma once

namespace orvik::air {

inline constexpr double kDensity = 1.18;    // ρ0, kg/m³
inline constexpr double kSoundSpeed = 343;  // c0, m/s
// ρ0·c0 rounded as every impedance of the library is normalised (Pa·s/m).
inline constexpr double kImpedance = 404.74;
inline constexpr double kViscosity = 1.81e-5;      // η, Pa·s
inline constexpr double kHeatCapacityRatio = 1.4;  // γ
inline constexpr double kPrandtlNumber = 0.71;
// Adiabatic bulk modulus ρ0·c0² (Pa), not γ·P0: a JCA material with the properties of air
// then tends to exactly the air space.
inline constexpr double kBulkModulus = kDensity * kSoundSpeed * kSoundSpeed;

}  // namespace orvik::air
