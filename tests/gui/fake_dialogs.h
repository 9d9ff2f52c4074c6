// UserDialogs for tests: records what the program asks and answers from a script.
#pragma once

#include <QDialog>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>

#include "app/window/user_dialogs.h"

namespace orvik::testing {

class FakeDialogs : public UserDialogs {
 public:
  void errorBox(QWidget*, const QString& message) override { errors.append(message); }
  void messageBox(QWidget*, const QString& message, Kind) override { messages.append(message); }
  bool askYesNo(QWidget*, const QString& question) override {
    questions.append(question);
    return yes;
  }
  Answer askYesNoCancel(QWidget*, const QString& question) override {
    questions.append(question);
    if (answers.empty()) return Answer::Cancel;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<QString> inputBox(QWidget*, const QString& caption, const QString& prompt,
                                  const QString& text) override {
    inputCaptions.append(caption);
    inputPrompts.append(prompt);
    inputDefaults.append(text);
    return TakeFront(inputAnswers);
  }
  // The next dialog is answered by `answer`, which may change the dialog's controls and
  // returns its result.
  int exec(QDialog& dialog) override {
    executed.append(dialog.objectName());
    if (dialogAnswers.empty()) return QDialog::Rejected;
    auto answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer(dialog);
  }

  std::optional<QString> openFileName(QWidget*, const QString& filter) override {
    fileFilters.append(filter);
    return TakeFront(fileAnswers);
  }
  QStringList openFileNames(QWidget*, const QString& filter) override {
    fileFilters.append(filter);
    if (fileListAnswers.empty()) return {};
    QStringList answer = fileListAnswers.front();
    fileListAnswers.pop_front();
    return answer;
  }
  std::optional<QString> saveFileName(QWidget*, const QString& filter,
                                      const QString& fileName) override {
    fileFilters.append(filter);
    savePresets.append(fileName);
    return TakeFront(fileAnswers);
  }
  // Records the address; no browser is started.
  bool openUrl(const QUrl& url) override {
    openedUrls.append(url);
    return urlOpens;
  }

  QStringList errors;
  QStringList messages;
  QStringList questions;
  bool yes = false;
  std::deque<Answer> answers;  // for the Yes/No/Cancel questions; Cancel when none is left
  QStringList inputCaptions, inputPrompts, inputDefaults;
  std::deque<std::optional<QString>> inputAnswers;  // nullopt = cancelled
  QStringList executed;
  std::deque<std::function<int(QDialog&)>> dialogAnswers;
  std::deque<std::optional<QString>> fileAnswers;  // nullopt = cancelled
  std::deque<QStringList> fileListAnswers;         // several files; empty = cancelled
  QStringList fileFilters;
  QStringList savePresets;
  QList<QUrl> openedUrls;
  bool urlOpens = true;

 private:
  // The first answer, taken from the queue; none when the queue is empty. The text is moved
  // out on its own: a copy of the whole optional draws a false "may be used uninitialized"
  // from GCC's optimiser.
  static std::optional<QString> TakeFront(std::deque<std::optional<QString>>& queue) {
    if (queue.empty()) return std::nullopt;
    const bool given = queue.front().has_value();
    QString text = given ? std::move(*queue.front()) : QString();
    queue.pop_front();
    if (!given) return std::nullopt;
    return text;
  }
};

}  // namespace orvik::testing
