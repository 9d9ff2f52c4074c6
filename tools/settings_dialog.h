// TOKBottomDlgSettings: the units of measurement (applied at the click, whatever button
// closes the dialog) and whether the normal-incidence curve is shown (kept only with OK).
#pragma once

#include <QDialog>
#include <memory>

#include "model/orvik_types.h"

namespace Ui {
class TOKBottomDlgSettings;
}
class QButtonGroup;

namespace orvik {

class TOKBottomDlgSettings : public QDialog {
  Q_OBJECT

 public:
  explicit TOKBottomDlgSettings(QWidget* parent = nullptr);
  ~TOKBottomDlgSettings() override;

  // Before each showing: the radio item of the units in use.
  void FormShow(Units units);

  bool showAlphaNormal() const;
  void SetShowAlphaNormal(bool on);
  // The selected units item (0 metric, 1 US), -1 when none is.
  int unitsIndex() const;

 signals:
  // A units item was clicked: 0 metric, 1 US.
  void unitsChosen(Units units);

 private:
  std::unique_ptr<Ui::TOKBottomDlgSettings> ui_;
  QButtonGroup* units_;
};

}  // namespace orvik
