// TDialogSpecimen: the test specimen's two side lengths in metres or feet (following the unit
// system), with a note on what the size means and a button for the standard size. The dialog
// only records the size; the command that shows it applies it.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

#include "model/sample_size.h"
#include "model/units.h"

namespace Ui {
class TDialogSpecimen;
}

namespace orvik {

class TDialogSpecimen : public QDialog {
  Q_OBJECT

 public:
  explicit TDialogSpecimen(QWidget* parent = nullptr);
  ~TDialogSpecimen() override;

  // Shows a size in the display unit of the conversion state.
  void setSize(const SpecimenSize& size, const ConversionState& conversion);
  // The size the edits describe, in metres; a side whose text was not changed keeps the
  // exact value it was shown from (so that no round trip through feet moves it). Nothing
  // when a side is not a positive number; `problem` says which and why.
  std::optional<SpecimenSize> size(QString& problem) const;

 private:
  // A limit of the sides in the unit shown.
  QString Limit(double metres, bool lower) const;

  std::unique_ptr<Ui::TDialogSpecimen> ui_;
  SpecimenSize shown_;
  QString shownWidth_;
  QString shownLength_;
  ConversionState conversion_;
};

}  // namespace orvik
