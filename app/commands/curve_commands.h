// The comparison and reference commands: the frozen comparison curve (the tool button's latch
// and the Tools menu) and the reference curve read from the Ref column of the spectral table.
#pragma once

#include <QObject>

#include "app/commands/command_context.h"

namespace orvik {

class CurveCommands : public QObject {
  Q_OBJECT

 public:
  explicit CurveCommands(const CommandContext& context, QObject* parent = nullptr);

  // Freezes the last random-incidence spectrum as the comparison curve, or removes it; then
  // recalculates.
  void setComparison();
  void clearComparison();
  void toggleComparison();

  // Reads the Ref column into the reference curve and shows it, or hides it; then
  // recalculates. A cell that is not a number stops it.
  void setReference();
  void clearReference();
  void toggleReference();
  // Takes every reference value away, then clears the reference.
  void clearReferenceValues();

 private:
  CommandContext context_;
};

}  // namespace orvik
