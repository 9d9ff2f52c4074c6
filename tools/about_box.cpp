// The about box.
#include "about_box.h"

#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSslSocket>
#include <QSvgRenderer>
#include <QSysInfo>
#include <QTabBar>
#include <QTextDocument>
#include <QtGlobal>

#include "i18n/language.h"
#include "settings/update_check.h"
#include "settings/version.h"
#include "tools/caption_fit.h"
#include "ui_about_box.h"

namespace orvik {
namespace {

QPixmap Render(const QString& path, QSize size, qreal ratio) {
  QSvgRenderer renderer(path);
  QPixmap pixmap(size * ratio);
  pixmap.fill(Qt::transparent);
  if (renderer.isValid()) {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
  }
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

QString OpenSslVersion() {
  const QString version = QSslSocket::sslLibraryVersionString();
  return version.isEmpty() ? QStringLiteral("OpenSSL") : version;
}

// The libraries the program is built with, each with its licence and where the licence
// text lies on a Debian system (the copyright file of its package).
QStringList LibraryNotices() {
  return {
      QStringLiteral(
          "Qt %1 (Core, GUI, Widgets, Charts, SVG, Print Support, Network), the application "
          "framework. Copyright The Qt Company Ltd. and other contributors; used under "
          "the GNU Lesser General Public License version 3. Licence text: "
          "/usr/share/doc/libqt6core6/copyright and the copyright files of the other "
          "libqt6 packages.")
          .arg(QString::fromLatin1(qVersion())),
      QStringLiteral("%1, used through Qt's network module for the update check over HTTPS. "
                     "Copyright The OpenSSL Project Authors; Apache License 2.0. Licence text: "
                     "/usr/share/doc/libssl3/copyright.")
          .arg(OpenSslVersion()),
      QStringLiteral("pugixml, which reads and writes the job files. Copyright Arseny "
                     "Kapoulkine; MIT licence. Licence text: "
                     "/usr/share/doc/libpugixml1v5/copyright."),
      QStringLiteral("SimpleIni, which reads and writes the settings file. Copyright Brodie "
                     "Thiesfield; MIT licence. Licence text: "
                     "/usr/share/doc/libsimpleini1/copyright."),
      QStringLiteral("ICU, the Unicode conversion under SimpleIni. Copyright Unicode, Inc. and "
                     "others; Unicode licence. Licence text: /usr/share/doc/libicu72/copyright."),
      QStringLiteral("{fmt}, the text formatting library. Copyright Victor Zverovich and "
                     "contributors; MIT licence. Licence text: /usr/share/doc/libfmt9/copyright."),
      QStringLiteral("JSON for Modern C++, which writes results as JSON. Copyright Niels Lohmann; "
                     "MIT licence. Licence text: /usr/share/doc/nlohmann-json3-dev/copyright."),
  };
}

}  // namespace

TfmAbout::TfmAbout(UpdateSettings& updates, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::TfmAbout>()),
      updates_(updates) {
  ui_->setupUi(this);
  setWindowTitle(QStringLiteral("About"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  const qreal ratio = devicePixelRatioF();
  ui_->imAbout->setPixmap(Render(QStringLiteral(":/artwork/orvik_logo.svg"), {198, 138}, ratio));
  ui_->imLogo->setPixmap(Render(QStringLiteral(":/artwork/orvik_icon.svg"), {90, 90}, ratio));
  ui_->mmAbout->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  ui_->btCheckUpdates->setText(QStringLiteral("Check for updates..."));
  ui_->lbUpdatesNote->setText(
      QStringLiteral("When this is on, Orvik asks %1 for the latest version each time it "
                     "starts. It is off until you switch it on; the button below asks at once.")
          .arg(QUrl(QString::fromLatin1(updates::kLatestVersionUrl)).host()));
  ui_->lbContact->setText(
      QStringLiteral("Tavrenor\nSoftware for acoustic consultants\n\nQuestions, suggestions and "
                     "reports of faults are welcome, with the job file (.abs) when a result "
                     "looks wrong."));
  ui_->lbContactLink->setText(
      QStringLiteral("<a href=\"%1\">%2</a>")
          .arg(ContactUrl().toString(), ContactUrl().toString(QUrl::RemoveScheme).mid(2)));
  ui_->lbContactLink->setCursor(Qt::PointingHandCursor);
  i18n::SetAccessibleName(ui_->CbAutoCheckUpdates,
                          QStringLiteral("Automatically check for updates"));

  connect(ui_->btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->btExitOrvik, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  connect(ui_->CbAutoCheckUpdates, &QCheckBox::clicked, this, [this](bool on) {
    fAutoCheckUpdates = on;
    updates_.AutoCheckUpdates = on;
  });
  connect(ui_->btCheckUpdates, &QPushButton::clicked, this, &TfmAbout::checkForUpdatesRequested);
  connect(ui_->lbContactLink, &QLabel::linkActivated, this,
          [this](const QString& link) { emit contactLinkActivated(QUrl(link)); });
  tools::FitCaption(this, QSize(460, 600));
}

TfmAbout::~TfmAbout() = default;

QUrl TfmAbout::ContactUrl() {
  return QUrl(QStringLiteral("https://www.tavrenor.com/contact"));
}

void TfmAbout::reject() {}

void TfmAbout::FormShow() {
  layout()->activate();
  const int tabs = ui_->pcAbout->count();
  const int width = qRound(static_cast<double>(ui_->pcAbout->width()) / tabs) - 2;
  ui_->pcAbout->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; }").arg(width));
  ui_->pcAbout->setCurrentIndex(0);

  {
    const QSignalBlocker quiet(ui_->CbAutoCheckUpdates);
    ui_->CbAutoCheckUpdates->setChecked(updates_.AutoCheckUpdates);
  }
  fAutoCheckUpdates = updates_.AutoCheckUpdates;

  // A version of its own, with the month in the user's language.
  const TVersion version([](int month) {
    return QLocale().standaloneMonthName(month, QLocale::LongFormat).toStdString();
  });
  const auto q = [](const std::string& s) { return QString::fromStdString(s); };
  QStringList lines = {QString(), QString(),
                       QStringLiteral("ORVIK - Sound Absorption Prediction software"), QString(),
                       QString()};
  lines << QStringLiteral("Version ") + q(version.getVersionMajorMinorString()) +
               QStringLiteral(", ") + q(version.getVersionBitString());
  lines << QStringLiteral("Release ") + q(version.getVersionReleaseString()) +
               QStringLiteral(", Build ") + q(version.getVersionBuildString()) +
               QStringLiteral(", ") + q(version.getVersionDateString());
  lines << QStringLiteral("Operating system: ") + QSysInfo::prettyProductName() << QString()
        << QString();
  lines << QStringLiteral("Copyright %1 Tavrenor. All rights reserved.")
               .arg(q(version.getCopyrightYear()))
        << QString();
  lines << QStringLiteral(
               "Orvik predicts the absorption of a construction from its "
               "description; a measurement of the built construction remains the "
               "reference.")
        << QString();
  lines << QString() << QString() << QString();
  lines << LibraryNotices().join(QStringLiteral("\n\n"));
  ui_->mmAbout->setPlainText(lines.join(QLatin1Char('\n')));
}

QStringList TfmAbout::aboutLines() const {
  return ui_->mmAbout->toPlainText().split(QLatin1Char('\n'));
}

}  // namespace orvik
