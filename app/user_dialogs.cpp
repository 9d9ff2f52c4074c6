// The real modal dialogs.
#include "user_dialogs.h"

#include "app/startup.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace orvik {

// Shows a modal critical box titled with the program's title and returns once the user closes it;
// start-up calls it with a null parent, before any window exists.
void QtUserDialogs::errorBox(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, QString::fromLatin1(kApplicationTitle), message);
}

// Every kind other than Warning gets an information box, so a new kind falls back to information.
void QtUserDialogs::messageBox(QWidget* parent, const QString& message, Kind kind) {
  if (kind == Kind::Warning) {
    QMessageBox::warning(parent, QString::fromLatin1(kApplicationTitle), message);
  } else {
    QMessageBox::information(parent, QString::fromLatin1(kApplicationTitle), message);
  }
}

// Only an explicit Yes gives true; No, or dismissing the box, gives false.
bool QtUserDialogs::askYesNo(QWidget* parent, const QString& question) {
  return QMessageBox::question(parent, QString::fromLatin1(kApplicationTitle), question,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Returns no value when the dialog is cancelled, so the caller can tell a cancel from an accepted
// empty answer.
std::optional<QString> QtUserDialogs::inputBox(QWidget* parent, const QString& caption,
                                               const QString& prompt, const QString& text) {
  bool ok = false;
  const QString answer =
      QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, text, &ok);
  if (!ok) return std::nullopt;
  return answer;
}

// Runs the dialog modally and hands back its result code, Accepted, Rejected or whatever value it
// was closed with.
int QtUserDialogs::exec(QDialog& dialog) {
  return dialog.exec();
}

// Opens in the process's current directory and accepts only a file that exists.
std::optional<QString> QtUserDialogs::openFileName(QWidget* parent, const QString& filter) {
  QFileDialog dialog(parent, QString(), QDir::currentPath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("abs"));
  // A cancel or an empty selection gives no value; otherwise the first selected file.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

// Preselects `fileName` when one is given; a name typed without a suffix gets "abs" appended.
std::optional<QString> QtUserDialogs::saveFileName(QWidget* parent, const QString& filter,
                                                   const QString& fileName) {
  QFileDialog dialog(parent, QString(), QDir::currentPath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("abs"));
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

// Returns whether the desktop could open the address.
bool QtUserDialogs::openUrl(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}

}  // namespace orvik
