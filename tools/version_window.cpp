// The version window of the update check. Every text is plain text: the latest version is
// the server's, and no markup of its may reach the window.
#include "version_window.h"

#include <QScreen>

#include "i18n/language.h"
#include "tools/caption_fit.h"
#include "ui_version_window.h"

namespace orvik {
namespace {

// The hint as the label shows it: the address on a line of its own, so that the word wrap
// never breaks it.
QString DownloadLines(const QString& text) {
  QString lines = text;
  lines.replace(QStringLiteral(" https://"), QStringLiteral("\nhttps://"));
  return lines.replace(QStringLiteral(" \n"), QStringLiteral("\n"));
}

}  // namespace

TfmVersion::TfmVersion(const updates::VersionNotice& notice, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TfmVersion>()),
      download_(QString::fromStdString(notice.download)) {
  ui_->setupUi(this);
  ui_->lbCurrentVersion->setText(QString::fromStdString(notice.currentVersion));
  ui_->lbLatestVersion->setText(QString::fromStdString(notice.latestVersion));
  ui_->lbDownload->setText(DownloadLines(download_));
  ui_->cbDoNotCheckLatest->setChecked(notice.doNotShowAgain);
  i18n::SetAccessibleName(ui_->cbDoNotCheckLatest,
                          QStringLiteral("Do not show this message again"));
  connect(ui_->OKButton, &QPushButton::clicked, this, &QDialog::accept);
  tools::FitCaption(this, QSize(400, 239));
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

void TfmVersion::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // At start-up the main window is not on screen yet: the answer stands in the middle of the
  // screen instead, where the start-up window is.
  const QWidget* parent = parentWidget();
  if ((!parent || !parent->isVisible()) && screen()) {
    move(screen()->availableGeometry().center() - rect().center());
  }
}

QString TfmVersion::downloadText() const {
  return download_;
}

}  // namespace orvik
