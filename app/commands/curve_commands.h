// The comparison and reference commands of the main window: the frozen comparison curve
// (the tool button's latch and the Tools menu) and the reference curve read from the Ref
// column of the spectral table.
#pragma once

#include <QObject>

namespace orvik {

class TfmOrvik;

class CurveCommands : public QObject {
  Q_OBJECT

 public:
  explicit CurveCommands(TfmOrvik& window);

  // With the comparison button down, freezes the last random-incidence spectrum as the
  // comparison curve; with it up, removes the curve. Then recalculates.
  void ControlComparison();
  void SetComparison();
  void ClearComparison();

  // With the reference button down, reads the Ref column into the reference curve and shows
  // it; with it up, hides it. Then recalculates. A cell that is not a number stops it.
  void ControlReference();
  void SetReference();
  void ClearReference();
  // Writes "0" into every Ref cell, then ClearReference.
  void ClearReferenceFig();

 private:
  TfmOrvik& window_;
};

}  // namespace orvik
