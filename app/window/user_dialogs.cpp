// The real modal dialogs.
#include "app/window/user_dialogs.h"

#include "i18n/message_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <algorithm>
#include <utility>

namespace orvik {
namespace {

// "csv" of "CSV files (*.csv)".
QString SuffixOf(const QString& filter) {
  // Only the first "*." counts. For "CSV files (*.csv)" the star is at 11, the scan stops at ")"
  // with end 16, and mid(13, 3) gives "csv". Any later patterns are ignored.
  const qsizetype star = filter.indexOf(QStringLiteral("*."));
  // A filter with no "*." pattern falls back to the suffix "abs".
  if (star < 0) return QStringLiteral("abs");
  qsizetype end = star + 2;
  while (end < filter.size() && filter[end].isLetterOrNumber()) ++end;
  return filter.mid(star + 2, end - star - 2);
}

// The title bar's icon, buttons and margins beside a caption, generously: window managers
// differ.
int TitleBarRoom(const QWidget& box) {
  // The allowance scales with the font, so a larger system font widens it too. With a 16 px line
  // height it is 128 px.
  return 8 * box.fontMetrics().height();
}

// This is the minimum width a box needs so that its title bar shows the whole caption.
int CaptionWidth(const QWidget& box, const QString& caption) {
  QFont bold = box.font();
  bold.setBold(true);  // as most title bars draw it
  return QFontMetrics(bold).horizontalAdvance(caption) + TitleBarRoom(box);
}

// Builds, runs and drops a message box in one call. exec returns the standard button that closed
// it, and the temporary pointer deletes the box once exec has returned.
int AskBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preferred) {
  return MakeMessageBox(parent, icon, text, buttons, preferred)->exec();
}

}  // namespace

// The box is returned unshown, so callers can inspect or drive it before running it.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                            const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton preferred) {
  const QString title = i18n::Say(i18n::Message::ApplicationTitle);
  auto box = std::make_unique<QMessageBox>(icon, title, text, buttons, parent);
  box->setObjectName(QStringLiteral("MessageBox"));
  // With NoButton, no default is set here and Qt chooses its own.
  if (preferred != QMessageBox::NoButton) box->setDefaultButton(preferred);
  // The buttons in the program's language, whatever translations of Qt the system has.
  const std::pair<QMessageBox::StandardButton, i18n::Message> captions[] = {
      {QMessageBox::Ok, i18n::Message::Ok},
      {QMessageBox::Cancel, i18n::Message::Cancel},
      {QMessageBox::Yes, i18n::Message::Yes},
      {QMessageBox::No, i18n::Message::No}};
  for (const auto& [button, caption] : captions) {
    // button() yields null for a standard button the box was not given, so only the buttons
    // present are renamed.
    if (QAbstractButton* b = box->button(button)) b->setText(i18n::Say(caption));
  }
  // A short message makes a narrow box, and window managers then cut the title short
  // ("Sound Abso... Software"): the box is made wide enough for the title.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    // The spacer goes in a new row spanning every column, so its minimum width widens the whole
    // grid without moving the icon or text. It is only added when the box's layout is a
    // QGridLayout; otherwise the box keeps Qt's width.
    grid->addItem(
        new QSpacerItem(CaptionWidth(*box, title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
  }
  return box;
}

std::unique_ptr<QInputDialog> MakeInputBox(QWidget* parent, const QString& caption,
                                           const QString& prompt, const QString& text) {
  auto box = std::make_unique<QInputDialog>(parent);
  box->setObjectName(QStringLiteral("InputBox"));
  box->setWindowTitle(caption);
  box->setLabelText(prompt);
  box->setTextValue(text);
  box->setOkButtonText(i18n::Say(i18n::Message::Ok));
  box->setCancelButtonText(i18n::Say(i18n::Message::Cancel));
  // Wide enough for its caption in the title bar and for a long name in the field, so that
  // neither is cut.
  const QFontMetrics metrics = box->fontMetrics();
  // The field fits at least 32 average characters, or the default text if that is longer. A 7 px
  // average and a 16 px line height give 224 + 64 = 288 px.
  const int field = std::max(metrics.horizontalAdvance(text), 32 * metrics.averageCharWidth());
  // The minimum width is whichever is wider: the caption or the field with its margin.
  box->setMinimumWidth(std::max(CaptionWidth(*box, caption), field + 4 * metrics.height()));
  return box;
}

void QtUserDialogs::errorBox(QWidget* parent, const QString& message) {
  AskBox(parent, QMessageBox::Critical, message, QMessageBox::Ok, QMessageBox::Ok);
}

void QtUserDialogs::messageBox(QWidget* parent, const QString& message, Kind kind) {
  AskBox(parent, kind == Kind::Warning ? QMessageBox::Warning : QMessageBox::Information, message,
         QMessageBox::Ok, QMessageBox::Ok);
}

bool QtUserDialogs::askYesNo(QWidget* parent, const QString& question) {
  // Any result other than Yes, including one from closing the box, counts as false.
  return AskBox(parent, QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::NoButton) == QMessageBox::Yes;
}

UserDialogs::Answer QtUserDialogs::askYesNoCancel(QWidget* parent, const QString& question) {
  switch (AskBox(parent, QMessageBox::Question, question,
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    // Cancel and any other result map to Answer::Cancel.
    default:
      return Answer::Cancel;
  }
}

std::optional<QString> QtUserDialogs::inputBox(QWidget* parent, const QString& caption,
                                               const QString& prompt, const QString& text) {
  const std::unique_ptr<QInputDialog> box = MakeInputBox(parent, caption, prompt, text);
  // A rejected dialog gives nothing. The text is read while the dialog still exists, because the
  // unique_ptr deletes it when this function returns.
  if (box->exec() != QDialog::Accepted) return std::nullopt;
  return box->textValue();
}

int QtUserDialogs::exec(QDialog& dialog) {
  return dialog.exec();
}

std::optional<QString> QtUserDialogs::openFileName(QWidget* parent, const QString& filter) {
  // Each dialog starts in the process's current directory, not in the last folder used.
  QFileDialog dialog(parent, QString(), QDir::currentPath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // A name typed without a suffix gets "abs" appended.
  dialog.setDefaultSuffix(QStringLiteral("abs"));
  // Both checks are needed, since an accepted dialog with no selected file also yields nothing.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

QStringList QtUserDialogs::openFileNames(QWidget* parent, const QString& filter) {
  QFileDialog dialog(parent, QString(), QDir::currentPath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  // A cancelled dialog gives an empty list.
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

std::optional<QString> QtUserDialogs::saveFileName(QWidget* parent, const QString& filter,
                                                   const QString& fileName) {
  QFileDialog dialog(parent, QString(), QDir::currentPath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The default suffix comes from the filter's first pattern, so "CSV files (*.csv)" gives "csv".
  dialog.setDefaultSuffix(SuffixOf(filter));
  // An empty name leaves the field as Qt starts it.
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

bool QtUserDialogs::openUrl(const QUrl& url) {
  // Returns false when the desktop opened nothing for the URL.
  return QDesktopServices::openUrl(url);
}

}  // namespace orvik
