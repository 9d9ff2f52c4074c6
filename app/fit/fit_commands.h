// Tools ▸ "Fit to measurement…": the fit window run on the construction as the inputs hold it
// and on the reference curve while it is shown; its Apply puts the fitted construction into
// the document (a change like any other, which makes the job unsaved and is calculated at
// once), and its Keep as variant keeps the fitted construction with its results beside the
// others. Closing the window before Apply changes nothing.
#pragma once

#include <QObject>

#include "app/commands/command_context.h"
#include "driver/calculation_results.h"
#include "model/construction.h"

namespace orvik {

class TFitWindow;

class FitCommands : public QObject {
  Q_OBJECT

 public:
  explicit FitCommands(const CommandContext& context, QObject* parent = nullptr);

  // Reads the inputs and calculates, then runs the window; nothing when a field is not a
  // number (said).
  void fitToMeasurement();
  TFitWindow* window() const { return window_; }

 private:
  void Apply(const Construction& fitted);
  void Keep(const Construction& fitted, const CalculationResults& results);

  CommandContext context_;
  TFitWindow* window_ = nullptr;
};

}  // namespace orvik
