// The main window's title.
#include "app/window/window_title.h"

#include <QWidget>

#include "app/document/document.h"
#include "i18n/message_texts.h"

namespace orvik {

WindowTitle::WindowTitle(QWidget& window, const Document& document,
                         std::function<bool()> unsavedChanges)
    : QObject(&window),
      window_(window),
      document_(document),
      unsavedChanges_(std::move(unsavedChanges)) {
  // The title is made by Qt from the file path, with "[*]" where the mark goes, and the
  // platform adds the application's display name.
  window_.setWindowTitle(QString());
  connect(&document_, &Document::changed, this, &WindowTitle::update);
  update();
}

void WindowTitle::update() {
  const QString& file = document_.fileName();
  window_.setWindowFilePath(file.isEmpty() ? i18n::Say(i18n::Message::Untitled) : file);
  window_.setWindowModified(unsavedChanges_());
}

}  // namespace orvik
