// Placing further commands on the tool bar and in the menus.
#include "app/commands/command_placement.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "app/window/artwork.h"

namespace orvik::placement {

// Looks one level deep only: the items of each menu on the menu bar, not the items of their
// submenus. The first menu that holds a match wins.
QMenu* MenuHolding(QMainWindow& window, const char* itemName) {
  for (QAction* top : window.menuBar()->actions()) {
    QMenu* menu = top->menu();
    if (!menu) continue;
    for (QAction* a : menu->actions()) {
      if (a->objectName() == QLatin1String(itemName)) return menu;
    }
  }
  return nullptr;
}

QAction* AddMenuItemAfter(QMainWindow& window, const char* after, const char* name,
                          const QString& text, const QKeySequence& shortcut) {
  QMenu* menu = MenuHolding(window, after);
  // When no menu holds `after`, the item goes to the end of a new, untitled menu added to the menu
  // bar.
  if (!menu) menu = window.menuBar()->addMenu(QString());
  auto* action = new QAction(text, menu);
  action->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  const QList<QAction*> items = menu->actions();
  QAction* before = nullptr;
  // Every match sets `before` to the item that follows it. When `after` is the last item or is
  // absent, `before` stays null, and insertAction then appends.
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (items[i]->objectName() == QLatin1String(after) && i + 1 < items.size()) {
      before = items[i + 1];
    }
  }
  menu->insertAction(before, action);
  return action;
}

QToolButton* AddToolButtonAfter(QMainWindow& window, const char* after, const char* name,
                                const char* icon, const QString& hint) {
  // The window owns the button even when no tool bar is found to put it on.
  auto* button = new QToolButton(&window);
  // Like the window's own tool buttons: the keyboard reaches the command by its menu item.
  button->setFocusPolicy(Qt::NoFocus);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(artwork::Icon(QString::fromLatin1(icon)));
  button->setIconSize(QSize(24, 24));
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  button->setAutoRaise(true);
  // Without a tool bar named "ToolBar", the button is returned parented to the window but placed
  // on no bar.
  QToolBar* bar = window.findChild<QToolBar*>(QStringLiteral("ToolBar"));
  if (!bar) return button;
  const QList<QAction*> actions = bar->actions();
  QAction* before = nullptr;
  for (qsizetype i = 0; i < actions.size(); ++i) {
    // Compares the objectName of the widget behind each tool bar action, because `after` names a
    // button, not an action.
    QWidget* w = bar->widgetForAction(actions[i]);
    if (w && w->objectName() == QLatin1String(after) && i + 1 < actions.size()) {
      before = actions[i + 1];
    }
  }
  // A null `before`, where `after` is missing or last, adds the button at the end of the bar.
  bar->insertWidget(before, button);
  return button;
}

}  // namespace orvik::placement
