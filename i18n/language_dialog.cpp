// The language dialog.
#include "language_dialog.h"

#include <QButtonGroup>

#include "ui_language_dialog.h"

namespace orvik::i18n {

// The loop below gives the radio buttons ids 0 to 4 in the order listed, and itemIndex and
// setItemIndex read and write those same ids.
TDialogSetLanguage::TDialogSetLanguage(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TDialogSetLanguage>()) {
  ui_->setupUi(this);
  items_ = new QButtonGroup(this);
  int id = 0;
  for (QRadioButton* b :
       {ui_->rbEnglish, ui_->rbFrancais, ui_->rbDeutsch, ui_->rbEspanol, ui_->rbSvenska}) {
    items_->addButton(b, id++);
  }
  // OK and Cancel only close the dialog, as accepted or rejected; nothing is applied here.
  connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TDialogSetLanguage::~TDialogSetLanguage() = default;

int TDialogSetLanguage::itemIndex() const {
  return items_->checkedId();
}

void TDialogSetLanguage::setItemIndex(int index) {
  // An index with no button, such as -1 or 5, finds nothing and leaves the current choice
  // unchanged.
  if (QAbstractButton* b = items_->button(index)) b->setChecked(true);
}

}  // namespace orvik::i18n
