// The settings dialog.
#include "settings_dialog.h"

#include <QButtonGroup>

#include "i18n/language.h"
#include "tools/caption_fit.h"
#include "ui_settings_dialog.h"

namespace orvik {

TOKBottomDlgSettings::TOKBottomDlgSettings(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TOKBottomDlgSettings>()) {
  ui_->setupUi(this);
  // The button ids are the Units values themselves. idClicked's id casts straight back to Units,
  // and checkedId() answers the same numbers.
  units_ = new QButtonGroup(this);
  units_->addButton(ui_->rbMetric, static_cast<int>(Units::mm));
  units_->addButton(ui_->rbUS, static_cast<int>(Units::inches));
  i18n::SetAccessibleName(ui_->CBShowAlphaN, QStringLiteral("Show the normal-incidence curve"));
  // Emitted at the click, before OK or Cancel closes the dialog.
  connect(units_, &QButtonGroup::idClicked, this,
          [this](int id) { emit unitsChosen(static_cast<Units>(id)); });
  connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  tools::FitCaption(this, QSize(250, 0));
}

TOKBottomDlgSettings::~TOKBottomDlgSettings() = default;

void TOKBottomDlgSettings::FormShow(Units units) {
  // A Units value that has no button leaves the checked item as it was.
  if (QAbstractButton* b = units_->button(static_cast<int>(units))) b->setChecked(true);
}

bool TOKBottomDlgSettings::showAlphaNormal() const {
  return ui_->CBShowAlphaN->isChecked();
}

void TOKBottomDlgSettings::SetShowAlphaNormal(bool on) {
  ui_->CBShowAlphaN->setChecked(on);
}

int TOKBottomDlgSettings::unitsIndex() const {
  // QButtonGroup answers -1 when no button is checked.
  return units_->checkedId();
}

}  // namespace orvik
