// Construction depth.
#include "construction_depth.h"

#include "calculation.h"

namespace orvik {
namespace {

// One overload for each element kind, since std::visit needs all of them. Slats, slots and
// perforated boards add their Dl.
struct ElementDepth {
  double operator()(const PorousLayer& e) const { return e.sample.Thickness; }
  double operator()(const AirSpace& e) const { return e.thickness; }
  double operator()(const TAPorousCloth&) const { return 0; }
  double operator()(const Membrane&) const { return 0; }
  double operator()(const TSlatDimensions& e) const { return e.Dl; }
  double operator()(const TSlotDimensions& e) const { return e.Dl; }
  double operator()(const TPerfDimensions& e) const { return e.Dl; }
  double operator()(const MicroPerforatedPlate& e) const { return e.thickness; }
  double operator()(const TAPanel&) const { return 0; }
};

}  // namespace

// A light wall with a 0.1 m cavity, a 0.05 m porous layer and a 0.02 m air space give 0.17 m.
double StackDepth(const LayerStack& stack) {
  double depth = stack.lightWall ? stack.lightWall->Thickness : 0;
  for (const LayerElement& element : stack.Elements()) depth += std::visit(ElementDepth{}, element);
  return depth;
}

// Builds the stack again from the model on each call.
double TotalDepth(const Construction& model) {
  return StackDepth(StackOf(model));
}

}  // namespace orvik
