// TModelDialog: the choice of the propagation model of the porous material, one radio item
// per model in the order of TAbsorberModel. The dialog only records the choice; the command
// that shows it applies it. The flow-resistivity calculator is built on this window.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TModelDialog;
}
class QButtonGroup;
class QGroupBox;
class QVBoxLayout;

namespace orvik {

class TModelDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TModelDialog(QWidget* parent = nullptr);
  ~TModelDialog() override;

  // The selected item of RadioGroup1, -1 when none is.
  int itemIndex() const;
  void setItemIndex(int index);

 protected:
  // For windows built on this one: the model group and the layout that holds it above the
  // buttons.
  QGroupBox* radioGroup() const;
  QVBoxLayout* dialogLayout() const;

 private:
  std::unique_ptr<Ui::TModelDialog> ui_;
  QButtonGroup* items_;
};

}  // namespace orvik
