// Evaluation of a construction: the porous layers, the backing, the layers in front of it,
// the facing, the spectra, the octave values and the ratings. The construction comes in as
// a constant model and the results go out; nothing else is read or written, so any number
// of constructions can be evaluated side by side, with or without a window.
#pragma once

#include "calculation_results.h"
#include "model/construction.h"

namespace orvik {

// The facing type that belongs to an absorber type.
PFacingType FacingTypeOf(TAbsorber absorber);

// Fills `results` for `model`, in this order: characteristic impedance and propagation
// constant of both porous layers (the outer one first, computed with one layer too); the
// surface impedance from the backing (rigid, or the light wall with its cavity) through
// the inner layer, the outer layer when there are two, and the facing with its cloth; the
// admittance, the inner layer's transmission loss, the normal- and random-incidence
// absorption (of a specimen of the given size, as measured in a reverberation room); the
// octave means, rounded octave values, NRC, SAA and αw with shape indicators and class. The
// open-area fractions are taken from the facing's dimensions, never from values held in the model.
//
// Raises DivisionByZero when the complex division check stops the calculation; the result
// fields written before it keep their new values. Allocates nothing.
void Evaluate(const Construction& model, CalculationResults& results, SpecimenSize specimen);
// The same for the specimen the model describes.
void Evaluate(const Construction& model, CalculationResults& results);

}  // namespace orvik
