// The two surface-mass calculators: a board's surface mass from a material list, its density
// and its thickness. TCalcMSurfForm serves the panel facing and also shows the chosen
// board's bending stiffness (and core compliance for sandwich boards), whose listed values
// it hands to the panel; TCalcLWMSurfForm serves the lining of a light wall. Both are made
// once and keep their entries between uses.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "calc/panel_material.h"
#include "model/units.h"

namespace Ui {
class TCalcMSurfForm;
class TCalcLWMSurfForm;
}  // namespace Ui
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvik {

class SurfaceMassCalculator : public QDialog {
  Q_OBJECT

 public:
  ~SurfaceMassCalculator() override;

  // Before each showing: the unit labels of the unit system in use. The entries stay.
  void FormShow();
  // Density and thickness from the edits (user's units and regional format), then the
  // result labels. Raises ConversionError when an edit holds no number; nothing changes then.
  void CalcMSurf();
  // The surface mass of the last calculation in kg/m², and as text in the user's unit.
  double GetsurfaceMass() const;
  QString GetsurfaceMassString() const;

  // The list entry whose name the material box shows, -1 when it shows none.
  int selectedIndex() const;
  // Chooses a list entry as the user does: its density and thickness, then the calculation.
  void PanelMaterialListChange(int index);

 signals:
  // A calculation started in the window failed; the message is for the error box.
  void errorOccurred(const QString& message);

 protected:
  // The controls both windows have, from their forms.
  struct Controls {
    QComboBox* list;
    QLineEdit* density;
    QLineEdit* thickness;
    QLabel* densityUnit;
    QLabel* lengthUnit;
    QLabel* result;
    QPushButton* calculate;
    QPushButton* ok;
    QPushButton* cancel;
  };
  SurfaceMassCalculator(const PanelMaterialList& materials, const ConversionState& conversion,
                        QWidget* parent);
  // Fills the list and shows entry 0 with its result; `selectFirst` also selects it (else
  // only its name stands in the box).
  void FormCreate(const Controls& controls, bool selectFirst);
  // After each calculation: what a window shows beyond the surface mass.
  virtual void ShowMaterialData() {}

  const PanelMaterialList& materials_;
  const ConversionState& conversion_;
  double fDensity = 0;    // kg/m³
  double fThickness = 0;  // m

 private:
  void Calculate();
  void TypedName();

  Controls c_{};
  bool keepSelection_ = false;
};

class TCalcMSurfForm : public SurfaceMassCalculator {
  Q_OBJECT

 public:
  TCalcMSurfForm(const PanelMaterialList& materials, const ConversionState& conversion,
                 QWidget* parent = nullptr);
  ~TCalcMSurfForm() override;

  // The board chosen in the material box, whose stiffness data the panel receives; the
  // window always has one (nullptr only when the list holds no entry).
  const TPanelMaterial* selectedMaterial() const;
  QString selectedMaterialName() const;

 protected:
  void ShowMaterialData() override;

 private:
  std::unique_ptr<Ui::TCalcMSurfForm> ui_;
};

class TCalcLWMSurfForm : public SurfaceMassCalculator {
  Q_OBJECT

 public:
  TCalcLWMSurfForm(const PanelMaterialList& materials, const ConversionState& conversion,
                   QWidget* parent = nullptr);
  ~TCalcLWMSurfForm() override;

 private:
  std::unique_ptr<Ui::TCalcLWMSurfForm> ui_;
};

}  // namespace orvik
