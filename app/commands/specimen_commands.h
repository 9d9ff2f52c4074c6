// The test specimen's size: Tools ▸ "Specimen size…" opens a dialog with the two side
// lengths in metres or feet (following the unit system), and a short label at the right of
// the status bar, under the results ("Specimen 2.4 × 2.7 m"), shows the size whenever it is
// not the standard 3.6 m × 3.6 m; a click on it opens the dialog too.
#pragma once

#include <QDialog>
#include <QObject>
#include <optional>

#include "model/specimen.h"
#include "model/units.h"

class QLabel;
class QLineEdit;

namespace orvik {

class TfmOrvik;

// The dialog: two edits with their unit labels, a note, "Standard size", OK and Cancel.
class TDialogSpecimen : public QDialog {
  Q_OBJECT

 public:
  explicit TDialogSpecimen(QWidget* parent = nullptr);

  // Shows a size in the display unit of the conversion state.
  void setSize(const SpecimenSize& size, const ConversionState& conversion);
  // The size the edits describe, in metres; a side whose text was not changed keeps the
  // exact value it was shown from (so that no round trip through feet moves it). Nothing
  // when a side is not a positive number; `problem` says which and why.
  std::optional<SpecimenSize> size(QString& problem) const;

 private:
  QLineEdit* width_ = nullptr;
  QLineEdit* length_ = nullptr;
  QLabel* widthUnit_ = nullptr;
  QLabel* lengthUnit_ = nullptr;
  SpecimenSize shown_;
  QString shownWidth_;
  QString shownLength_;
  ConversionState conversion_;
};

class SpecimenCommands : public QObject {
  Q_OBJECT

 public:
  explicit SpecimenCommands(TfmOrvik& window);

  // Runs the dialog; on OK with a valid size, stores it and recalculates.
  void SetSpecimenSize();
  QLabel* label() const { return label_; }
  TDialogSpecimen* dialog() const { return dialog_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowLabel();

  TfmOrvik& window_;
  QLabel* label_ = nullptr;
  TDialogSpecimen* dialog_ = nullptr;
};

}  // namespace orvik
