// Comparison and reference curves.
#include "app/commands/curve_commands.h"

#include <limits>

#include "app/document/document.h"

namespace orvik {

CurveCommands::CurveCommands(const CommandContext& context, QObject* parent)
    : QObject(parent), context_(context) {}

void CurveCommands::setComparison() {
  // Freezes the results as they stand, without calculating first, so the comparison is the curve
  // last shown. The calculation that follows draws it.
  context_.document.setComparison(context_.document.results().AlphaRandom);
  context_.calculate();
}

void CurveCommands::clearComparison() {
  context_.document.setComparison(std::nullopt);
  context_.calculate();
}

void CurveCommands::toggleComparison() {
  // The toggle follows whether the document holds a comparison curve now.
  if (context_.document.comparison()) {
    clearComparison();
  } else {
    setComparison();
  }
}

void CurveCommands::setReference() {
  // False when a Ref cell is not a number; the reference then stays as it was.
  if (!context_.readReference()) return;
  context_.document.setShowReference(true);
  context_.calculate();
}

void CurveCommands::clearReference() {
  context_.document.setShowReference(false);
  context_.calculate();
}

void CurveCommands::toggleReference() {
  if (context_.document.construction().ShowReference()) {
    clearReference();
  } else {
    setReference();
  }
}

void CurveCommands::clearReferenceValues() {
  // Sets every band to NaN, so no reference point is left to draw. clearReference() then hides the
  // curve and recalculates.
  spectrum none;
  none.fill(std::numeric_limits<double>::quiet_NaN());
  context_.document.setReferenceValues(none);
  clearReference();
}

}  // namespace orvik
