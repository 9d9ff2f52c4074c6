// The version window of the update check.
#include "version_window.h"

#include "i18n/language.h"
#include "ui_version_window.h"

namespace orvik {

TfmVersion::TfmVersion(const updates::VersionNotice& notice, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfmVersion>()) {
  ui_->setupUi(this);
  ui_->lbCurrentVersion->setText(QString::fromStdString(notice.currentVersion));
  ui_->lbLatestVersion->setText(QString::fromStdString(notice.latestVersion));
  ui_->lbDownload->setText(QString::fromStdString(notice.download));
  ui_->cbDoNotCheckLatest->setChecked(notice.doNotShowAgain);
  i18n::SetAccessibleName(ui_->cbDoNotCheckLatest,
                          QStringLiteral("Do not show this message again"));
  connect(ui_->OKButton, &QPushButton::clicked, this, &QDialog::accept);
  setFixedSize(sizeHint().expandedTo(QSize(400, 239)));
}

TfmVersion::~TfmVersion() = default;

bool TfmVersion::doNotShowAgain() const {
  return ui_->cbDoNotCheckLatest->isChecked();
}

void TfmVersion::setDoNotShowAgain(bool on) {
  ui_->cbDoNotCheckLatest->setChecked(on);
}

QString TfmVersion::currentVersionText() const {
  return ui_->lbCurrentVersion->text();
}

QString TfmVersion::latestVersionText() const {
  return ui_->lbLatestVersion->text();
}

QString TfmVersion::downloadText() const {
  return ui_->lbDownload->text();
}

}  // namespace orvik
