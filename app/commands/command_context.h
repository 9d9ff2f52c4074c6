// What a command of the main window works with: the document, the program-wide objects, the
// dialog seam, the window that parents its dialogs, and "calculate now" — never the window's
// views or controls.
#pragma once

#include <functional>

class QWidget;

namespace orvik {

struct AppContext;
class Document;
class UserDialogs;

struct CommandContext {
  Document& document;
  AppContext& app;
  UserDialogs& dialogs;
  // The parent of the command's dialogs and message boxes.
  QWidget& window;
  // Reads the inputs into the document and evaluates it; false when a field is not a
  // number or the calculation stopped (the user has been told).
  std::function<bool()> calculate;
  // Reads the Ref column into the document's reference values; false when a cell is not a
  // number (the user has been told).
  std::function<bool()> readReference;
};

}  // namespace orvik
