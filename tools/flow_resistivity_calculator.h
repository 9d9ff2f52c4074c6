// TFmCalculator: estimates the airflow resistivity of a fibrous material from its bulk
// density, for the flow-resistivity fields of the main window. Built on the propagation-model
// dialog's window, whose model group plays no part here.
#pragma once

#include <QString>
#include <memory>

#include "calc/material_estimates.h"
#include "model/orvik_state.h"
#include "model/units.h"
#include "tools/model_dialog.h"

namespace Ui {
class TFmCalculator;
}

namespace orvik {

class TFmCalculator : public TModelDialog {
  Q_OBJECT

 public:
  // The unit system and its density factor and label are read at every showing.
  TFmCalculator(const IOrvikState& state, const ConversionState& conversion,
                QWidget* parent = nullptr);
  ~TFmCalculator() override;

  // Before each showing: the density caption with its unit, and the density reset to 45
  // kg/m3 (2.8 lbs/ft3, in the user's regional format). The result and the material stay as
  // they were.
  void FormShow();
  // The estimate: the density in the user's unit and regional format → the flow
  // resistivity in Rayl/m in EdFlowR. A density that is not a number (or has no power,
  // being negative) is reported through errorOccurred and leaves EdFlowR alone.
  void BitBtn1Click();

  FibreMaterial material() const;
  void setMaterial(FibreMaterial material);
  // What OK hands to the main window: the text of EdFlowR as it stands.
  QString flowResistivityText() const;

 signals:
  void errorOccurred(const QString& message);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<Ui::TFmCalculator> ui_;
  const IOrvikState& state_;
  const ConversionState& conversion_;
  QButtonGroup* materials_;
};

}  // namespace orvik
