// The propagation-model dialog.
#include "model_dialog.h"

#include <QButtonGroup>

#include "tools/caption_fit.h"
#include "ui_model_dialog.h"

namespace orvik {

TModelDialog::TModelDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TModelDialog>()) {
  ui_->setupUi(this);
  items_ = new QButtonGroup(this);
  // Ids 0 to 8 follow this order; itemIndex and setItemIndex pass these ids, so reordering the
  // list changes what every stored index means.
  int id = 0;
  for (QRadioButton* b :
       {ui_->rbAllardChampoux, ui_->rbDelanyBazley, ui_->rbMechel, ui_->rbDunnDavey, ui_->rbStinson,
        ui_->rbBeranek, ui_->rbRayleigh, ui_->rbAllardChampouxModified, ui_->rbWassilieff}) {
    items_->addButton(b, id++);
  }
  ui_->rbAllardChampoux->setChecked(true);
  connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // No least size: the window takes its content's size, widened for the caption as needed.
  tools::FitCaption(this);
}

TModelDialog::~TModelDialog() = default;

int TModelDialog::itemIndex() const {
  // Returns −1 when no button is checked.
  return items_->checkedId();
}

void TModelDialog::setItemIndex(int index) {
  // An index without a button is ignored, and the current choice stays.
  if (QAbstractButton* b = items_->button(index)) b->setChecked(true);
}

QGroupBox* TModelDialog::radioGroup() const {
  return ui_->RadioGroup1;
}

QVBoxLayout* TModelDialog::dialogLayout() const {
  return ui_->dialogLayout;
}

}  // namespace orvik
