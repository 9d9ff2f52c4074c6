// Every modal question the program asks a person goes through UserDialogs, so that tests
// can answer in their place.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QDialog;
class QInputDialog;
class QUrl;
class QWidget;

namespace orvik {

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // The application's standard error box: the message and an OK button.
  virtual void errorBox(QWidget* parent, const QString& message) = 0;
  // A plain information or warning box with an OK button.
  enum class Kind { Information, Warning };
  virtual void messageBox(QWidget* parent, const QString& message, Kind kind) = 0;
  // A confirmation with Yes and No; true for Yes.
  virtual bool askYesNo(QWidget* parent, const QString& question) = 0;
  // A question with Yes, No and Cancel; closing the box is Cancel.
  enum class Answer { Yes, No, Cancel };
  virtual Answer askYesNoCancel(QWidget* parent, const QString& question) = 0;
  // An input box with a default text; nothing when cancelled.
  virtual std::optional<QString> inputBox(QWidget* parent, const QString& caption,
                                          const QString& prompt, const QString& text) = 0;
  // Runs a dialog modally and returns its result (QDialog::Accepted or Rejected).
  virtual int exec(QDialog& dialog) = 0;
  // The file dialogs; nothing when cancelled. The save dialog starts with `fileName`, adds
  // the default suffix (that of the filter's first pattern) to a name without one, and asks
  // before replacing a file.
  virtual std::optional<QString> openFileName(QWidget* parent, const QString& filter) = 0;
  // Any number of existing files; none when cancelled.
  virtual QStringList openFileNames(QWidget* parent, const QString& filter) = 0;
  virtual std::optional<QString> saveFileName(QWidget* parent, const QString& filter,
                                              const QString& fileName) = 0;
  // Opens an address with the desktop's program for it (the browser for web and help
  // pages); false when none took it.
  virtual bool openUrl(const QUrl& url) = 0;
};

// The message boxes and the input box as the real dialogs show them: under the program's
// title, with the buttons in the language last applied, and wide enough for their captions.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                            const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton preferred);
std::unique_ptr<QInputDialog> MakeInputBox(QWidget* parent, const QString& caption,
                                           const QString& prompt, const QString& text);

// The real dialogs.
class QtUserDialogs : public UserDialogs {
 public:
  void errorBox(QWidget* parent, const QString& message) override;
  void messageBox(QWidget* parent, const QString& message, Kind kind) override;
  bool askYesNo(QWidget* parent, const QString& question) override;
  Answer askYesNoCancel(QWidget* parent, const QString& question) override;
  std::optional<QString> inputBox(QWidget* parent, const QString& caption, const QString& prompt,
                                  const QString& text) override;
  int exec(QDialog& dialog) override;
  std::optional<QString> openFileName(QWidget* parent, const QString& filter) override;
  QStringList openFileNames(QWidget* parent, const QString& filter) override;
  std::optional<QString> saveFileName(QWidget* parent, const QString& filter,
                                      const QString& fileName) override;
  bool openUrl(const QUrl& url) override;
};

}  // namespace orvik
