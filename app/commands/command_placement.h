// Where the command families that came after the window's own put their tool buttons and
// menu items: beside the existing ones, found by objectName, so that the window's own
// tool bar and menus stay as they are built.
#pragma once

#include <QString>

class QAction;
class QKeySequence;
class QMainWindow;
class QMenu;
class QToolButton;

namespace orvik::placement {

// The menu of the main window that holds the item of that objectName, or nullptr.
QMenu* MenuHolding(QMainWindow& window, const char* itemName);

// A new item in the menu that holds `after`, placed right after it (at the end when it is
// not found).
QAction* AddMenuItemAfter(QMainWindow& window, const char* after, const char* name,
                          const QString& text, const QKeySequence& shortcut);

// A new tool button on the window's tool bar, placed right after the button `after`.
QToolButton* AddToolButtonAfter(QMainWindow& window, const char* after, const char* name,
                                const char* icon, const QString& hint);

}  // namespace orvik::placement
