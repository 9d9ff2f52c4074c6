// The version window of the update check. Every text is plain text: the latest version is
// the server's, and no markup of its may reach the window.
#include "version_window.h"

#include <QScreen>

#include "i18n/about_texts.h"
#include "i18n/language.h"
#include "i18n/message_texts.h"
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

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TfmVersion::TfmVersion(const updates::VersionNotice& notice, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TfmVersion>()),
      download_(QString::fromStdString(notice.download)) {
  ui_->setupUi(this);
  const i18n::AboutWords& words = i18n::AboutWordsOf(i18n::CurrentLanguage());
  const auto say = [](const char* text) { return QString::fromUtf8(text); };
  setWindowTitle(say(words.checking));
  ui_->lbCurrentVersion->setText(say(words.currentVersion).arg(Q(notice.running)));
  ui_->lbLatestVersion->setText(say(words.latestVersion).arg(Q(notice.latest)));
  if (!notice.site.empty()) {
    ui_->lbDownload->setText(DownloadLines(say(words.download).arg(Q(notice.site))));
  }
  ui_->cbDoNotCheckLatest->setText(say(words.doNotShowAgain));
  ui_->OKButton->setText(say(words.ok));
  ui_->cbDoNotCheckLatest->setChecked(notice.doNotShowAgain);
  i18n::SetAccessibleName(ui_->cbDoNotCheckLatest,
                          QStringLiteral("Do not show this message again"));
  connect(ui_->OKButton, &QPushButton::clicked, this, &QDialog::accept);
  tools::FitCaption(this, QSize(400, 0));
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
