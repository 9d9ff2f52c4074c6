// The real modal dialogs.
#include "app/window/user_dialogs.h"

#include "app/startup.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

namespace orvik {
namespace {

// "csv" of "CSV files (*.csv)".
QString SuffixOf(const QString& filter) {
  const qsizetype star = filter.indexOf(QStringLiteral("*."));
  if (star < 0) return QStringLiteral("abs");
  qsizetype end = star + 2;
  while (end < filter.size() && filter[end].isLetterOrNumber()) ++end;
  return filter.mid(star + 2, end - star - 2);
}

// A message box under the program's title. A short message makes a narrow box, and window
// managers then cut the title short ("Sound Abso... Software"); the box is made wide enough
// for the title, with room for the title bar's buttons.
int AskBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preferred) {
  const QString title = QString::fromLatin1(kApplicationTitle);
  QMessageBox box(icon, title, text, buttons, parent);
  if (preferred != QMessageBox::NoButton) box.setDefaultButton(preferred);
  QFont bold = box.font();
  bold.setBold(true);
  const int titleWidth =
      QFontMetrics(bold).horizontalAdvance(title) + 8 * box.fontMetrics().height();
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  return box.exec();
}

}  // namespace

void QtUserDialogs::errorBox(QWidget* parent, const QString& message) {
  AskBox(parent, QMessageBox::Critical, message, QMessageBox::Ok, QMessageBox::Ok);
}

void QtUserDialogs::messageBox(QWidget* parent, const QString& message, Kind kind) {
  AskBox(parent, kind == Kind::Warning ? QMessageBox::Warning : QMessageBox::Information, message,
         QMessageBox::Ok, QMessageBox::Ok);
}

bool QtUserDialogs::askYesNo(QWidget* parent, const QString& question) {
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
    default:
      return Answer::Cancel;
  }
}

std::optional<QString> QtUserDialogs::inputBox(QWidget* parent, const QString& caption,
                                               const QString& prompt, const QString& text) {
  bool ok = false;
  const QString answer =
      QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, text, &ok);
  if (!ok) return std::nullopt;
  return answer;
}

int QtUserDialogs::exec(QDialog& dialog) {
  return dialog.exec();
}

std::optional<QString> QtUserDialogs::openFileName(QWidget* parent, const QString& filter) {
  QFileDialog dialog(parent, QString(), QDir::currentPath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("abs"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

QStringList QtUserDialogs::openFileNames(QWidget* parent, const QString& filter) {
  QFileDialog dialog(parent, QString(), QDir::currentPath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

std::optional<QString> QtUserDialogs::saveFileName(QWidget* parent, const QString& filter,
                                                   const QString& fileName) {
  QFileDialog dialog(parent, QString(), QDir::currentPath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(SuffixOf(filter));
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

bool QtUserDialogs::openUrl(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}

}  // namespace orvik
