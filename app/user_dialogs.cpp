// The real modal dialogs.
#include "user_dialogs.h"

#include "app/startup.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace orvik {

void QtUserDialogs::errorBox(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, QString::fromLatin1(kApplicationTitle), message);
}

void QtUserDialogs::messageBox(QWidget* parent, const QString& message, Kind kind) {
  if (kind == Kind::Warning) {
    QMessageBox::warning(parent, QString::fromLatin1(kApplicationTitle), message);
  } else {
    QMessageBox::information(parent, QString::fromLatin1(kApplicationTitle), message);
  }
}

bool QtUserDialogs::askYesNo(QWidget* parent, const QString& question) {
  return QMessageBox::question(parent, QString::fromLatin1(kApplicationTitle), question,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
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

}  // namespace orvik
