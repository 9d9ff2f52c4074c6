// The main window's title as desktop programs show it: the job's file name, or "Untitled" in
// the user's language for a job that has none, with the modified mark while there are
// unsaved changes; the desktop adds the program's name ("lecture_hall.abs* — Orvik").
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace orvik {

class Document;

class WindowTitle : public QObject {
  Q_OBJECT

 public:
  // `unsavedChanges` says whether the job differs from the one last opened or saved.
  WindowTitle(QWidget& window, const Document& document, std::function<bool()> unsavedChanges);

  // Shows the file name and the mark as they are now; the document's changes call it, and
  // so must edits the document does not hold yet and a change of language.
  void update();

 private:
  QWidget& window_;
  const Document& document_;
  std::function<bool()> unsavedChanges_;
};

}  // namespace orvik
