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

#include "i18n/about_texts.h"
#include "i18n/language.h"
#include "i18n/message_texts.h"
#include "settings/update_check.h"
#include "settings/version.h"
#include "tools/caption_fit.h"
#include "ui_about_box.h"

namespace orvik {
namespace {

// Draws at size × ratio device pixels and then tags the pixmap with that ratio, so it takes `size`
// logical pixels yet stays sharp; {90, 90} at ratio 2 gives a 180×180 pixmap. An unreadable file
// leaves it transparent at the same size.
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
  // An empty version string falls back to the bare library name.
  return version.isEmpty() ? QStringLiteral("OpenSSL") : version;
}

// The libraries the program is built with, each with its licence and where the licence
// text lies on a Debian system (the copyright file of its package).
QStringList LibraryNotices(const i18n::AboutWords& words) {
  QStringList notices;
  for (const char* notice : words.libraries) notices << QString::fromUtf8(notice);
  // The first notice takes Qt's run-time version into its %1 and the second takes the TLS
  // library's version, so `words.libraries` needs at least those two entries.
  notices[0] = notices[0].arg(QString::fromLatin1(qVersion()));
  notices[1] = notices[1].arg(OpenSslVersion());
  return notices;
}

}  // namespace

// The title hint without the other customize flags gives a title bar without the usual close and
// system buttons, so only the dialog's own buttons close it.
TfmAbout::TfmAbout(UpdateSettings& updates, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::TfmAbout>()),
      updates_(updates) {
  ui_->setupUi(this);
  const i18n::AboutWords& words = i18n::AboutWordsOf(i18n::CurrentLanguage());
  const auto say = [](const char* text) { return QString::fromUtf8(text); };
  setWindowTitle(say(words.title));
  ui_->pcAbout->setTabText(0, say(words.aboutTab));
  ui_->pcAbout->setTabText(1, say(words.updatesTab));
  ui_->pcAbout->setTabText(2, say(words.contactTab));
  ui_->CbAutoCheckUpdates->setText(say(words.autoCheck));
  ui_->btExitOrvik->setText(say(words.exitOrvik));
  ui_->btOK->setText(say(words.ok));
  // Without auto-fill the palette's white Window colour would not be painted behind the widgets.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  const qreal ratio = devicePixelRatioF();
  ui_->imAbout->setPixmap(Render(QStringLiteral(":/artwork/orvik_logo.svg"), {198, 138}, ratio));
  ui_->imLogo->setPixmap(Render(QStringLiteral(":/artwork/orvik_icon.svg"), {90, 90}, ratio));
  ui_->mmAbout->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  ui_->btCheckUpdates->setText(say(words.checkNow));
  ui_->lbUpdatesNote->setText(
      say(words.updatesNote).arg(QUrl(QString::fromLatin1(updates::kLatestVersionUrl)).host()));
  ui_->lbContact->setText(say(words.contact));
  // RemoveScheme leaves "//host/path", and mid(2) drops the two slashes, so the link shows the
  // address without its scheme.
  ui_->lbContactLink->setText(
      QStringLiteral("<a href=\"%1\">%2</a>")
          .arg(ContactUrl().toString(), ContactUrl().toString(QUrl::RemoveScheme).mid(2)));
  ui_->lbContactLink->setCursor(Qt::PointingHandCursor);
  i18n::SetAccessibleName(ui_->CbAutoCheckUpdates,
                          QStringLiteral("Automatically check for updates"));

  connect(ui_->btOK, &QPushButton::clicked, this, &QDialog::accept);
  // Uses done() directly because reject() is overridden to do nothing.
  connect(ui_->btExitOrvik, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  // clicked fires only on a user's click, and it writes straight into the shared update settings
  // as well as the window's copy.
  connect(ui_->CbAutoCheckUpdates, &QCheckBox::clicked, this, [this](bool on) {
    fAutoCheckUpdates = on;
    updates_.AutoCheckUpdates = on;
  });
  connect(ui_->btCheckUpdates, &QPushButton::clicked, this, &TfmAbout::checkForUpdatesRequested);
  connect(ui_->lbContactLink, &QLabel::linkActivated, this,
          [this](const QString& link) { emit contactLinkActivated(QUrl(link)); });
  // At least 460×600, and wide enough for the translated caption.
  tools::FitCaption(this, QSize(460, 600));
}

TfmAbout::~TfmAbout() = default;

QUrl TfmAbout::ContactUrl() {
  return QUrl(QStringLiteral("https://www.tavrenor.com/contact"));
}

// Left empty so that Escape and the window's close button leave the box open.
void TfmAbout::reject() {}

void TfmAbout::FormShow() {
  // The layout is activated first so that pcAbout's width is current; with 3 tabs and a width of
  // 462, each tab gets qRound(154) − 2 = 152 px.
  layout()->activate();
  const int tabs = ui_->pcAbout->count();
  const int width = qRound(static_cast<double>(ui_->pcAbout->width()) / tabs) - 2;
  ui_->pcAbout->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; }").arg(width));
  ui_->pcAbout->setCurrentIndex(0);

  {
    // The blocker keeps this programmatic check from emitting any of the box's signals while it is
    // set from the settings.
    const QSignalBlocker quiet(ui_->CbAutoCheckUpdates);
    ui_->CbAutoCheckUpdates->setChecked(updates_.AutoCheckUpdates);
  }
  fAutoCheckUpdates = updates_.AutoCheckUpdates;

  // A version of its own, with the month in the user's language.
  const TVersion version([](int month) {
    return QLocale().standaloneMonthName(month, QLocale::LongFormat).toStdString();
  });
  const auto q = [](const std::string& s) { return QString::fromStdString(s); };
  const i18n::AboutWords& words = i18n::AboutWordsOf(i18n::CurrentLanguage());
  const auto say = [](const char* text) { return QString::fromUtf8(text); };
  // The blank entries space the text; because everything is joined by '\n', aboutLines splits it
  // back into exactly these lines, with each library notice's own lines and the blank line between
  // notices as separate entries.
  QStringList lines = {QString(), QString(), say(words.product), QString(), QString()};
  lines << say(words.version)
               .arg(q(version.getVersionMajorMinorString()), q(version.getVersionBitString()));
  lines << say(words.release)
               .arg(q(version.getVersionReleaseString()), q(version.getVersionBuildString()),
                    q(version.getVersionDateString()));
  lines << say(words.system).arg(QSysInfo::prettyProductName()) << QString() << QString();
  lines << say(words.copyright).arg(q(version.getCopyrightYear())) << QString();
  lines << say(words.disclaimer) << QString();
  lines << QString() << QString() << QString();
  lines << LibraryNotices(words).join(QStringLiteral("\n\n"));
  ui_->mmAbout->setPlainText(lines.join(QLatin1Char('\n')));
}

QStringList TfmAbout::aboutLines() const {
  return ui_->mmAbout->toPlainText().split(QLatin1Char('\n'));
}

}  // namespace orvik
