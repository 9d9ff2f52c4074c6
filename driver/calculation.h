// Evaluation of a construction: the surface impedance from the backing through each element
// to the room, the spectra, the octave values and the ratings. A construction of the five
// fixed types is evaluated as the stack it is — inner layer, outer layer when there are two,
// the cloth (not behind a panel), the facing of its type — so that it and the same stack of
// layers give the same numbers to the last digit. The construction comes in as a constant
// model or stack and the results go out; nothing else is read or written, so any number of
// constructions can be evaluated side by side, with or without a window.
#pragma once

#include "calc/layer_stack.h"
#include "calculation_results.h"
#include "model/construction.h"

namespace orvik {

// The facing type that belongs to an absorber type.
PFacingType FacingTypeOf(TAbsorber absorber);

// Fills `results` for a stack that FirstStackProblem accepts, in this order: the surface
// impedance from the backing (rigid, or the light wall with its cavity) through each element,
// with the characteristic impedance and propagation constant of the two porous layers nearest
// the backing as they are reached (zero where there is no such layer); the admittance, the
// transmission loss of the porous layer nearest the backing (its own, not the construction's;
// zero without one), the normal- and random-incidence absorption (of a specimen of the given
// size, as measured in a reverberation room; enlarged around the band of largest reactance of
// the light wall, and of the whole construction when it holds a panel); the octave means,
// rounded octave values, NRC, SAA and αw with shape indicators and class.
//
// Raises DivisionByZero when the complex division check stops the calculation; the result
// fields written before it keep their new values. Allocates nothing.
void EvaluateStack(const LayerStack& stack, CalculationResults& results, SpecimenSize specimen);

// The same for a construction of the five fixed types, with one difference: the outer layer's
// characteristic impedance and propagation constant are computed from its inputs even when
// the construction has one layer (first, before anything else). The open-area fractions are
// taken from the facing's dimensions, never from values held in the model.
void Evaluate(const Construction& model, CalculationResults& results, SpecimenSize specimen);
// The same for the specimen the model describes.
void Evaluate(const Construction& model, CalculationResults& results);

// The stack a construction is evaluated as.
LayerStack StackOf(const Construction& model);

}  // namespace orvik
