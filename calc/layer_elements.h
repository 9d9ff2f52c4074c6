// The elements that only layered constructions have: the air space, the limp membrane and the
// micro-perforated plate. Each turns the impedance behind it into the impedance in front of
// it, in place, for bands 1 to 27. Lengths in metres; impedances normalised by 404.74 Pa·s/m.
#pragma once

#include "bands.h"

namespace orvik {

struct AirSpace {
  double thickness = 0;  // m

  // The air space on the rigid wall: -i·cot(kd), from nothing behind it.
  void OnRigidWall(Cpx_Spectrum& Zn) const;
  // The air space in front of the impedance Zn.
  void Impedance(Cpx_Spectrum& Zn) const;
};

// A foil without stiffness or resistance: its mass reactance adds to what is behind it.
struct Membrane {
  double mass = 0;  // kg/m²

  void Impedance(Cpx_Spectrum& Zn) const;
};

// A sheet with sub-millimetre holes whose own resistance and mass end the construction (Maa).
// Valid for 0 < openArea < 1, thickness > 0 and holeDiameter > 0.
struct MicroPerforatedPlate {
  double thickness = 0;     // t, m
  double holeDiameter = 0;  // dh, m
  double openArea = 0;      // ε, fraction of the sheet

  void Impedance(Cpx_Spectrum& Zn) const;
};

}  // namespace orvik
