// Applying translation tables to windows by objectName.
#include "language.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "localised_texts.h"
#include "translation_tables.h"

namespace orvik::i18n {
namespace {

QWidget* FindWindow(const QList<QWidget*>& windows, const QString& name) {
  for (QWidget* w : windows) {
    if (w && w->objectName() == name) return w;
  }
  return nullptr;
}

QObject* FindTarget(QWidget* window, const QString& name) {
  if (window->objectName() == name) return window;
  return window->findChild<QObject*>(name);
}

void SetText(QObject* target, const QString& text) {
  if (auto* button = qobject_cast<QAbstractButton*>(target)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(target)) {
    label->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(target)) {
    group->setTitle(text);
  } else if (auto* action = qobject_cast<QAction*>(target)) {
    // A short-cut shown after a tab (one the item only displays) stays with the new text.
    const QString old = action->text();
    const qsizetype tab = old.indexOf(QLatin1Char('\t'));
    action->setText(tab < 0 ? text : text + old.mid(tab));
  }
}

void SetRadioItem(QObject* target, int index, const QString& text) {
  const QList<QRadioButton*> items =
      target->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (index >= 0 && index < items.size()) items[index]->setText(text);
}

void SetTopMenu(QObject* target, int index, const QString& text) {
  auto* bar = qobject_cast<QMenuBar*>(target);
  if (!bar) return;
  const QList<QAction*> menus = bar->actions();
  if (index >= 0 && index < menus.size()) menus[index]->setText(text);
}

void Apply(const Entry& e, QWidget* window, const QString& text) {
  QObject* target = FindTarget(window, QString::fromUtf8(e.object));
  if (!target) return;
  switch (e.kind) {
    case TargetKind::Text:
      SetText(target, text);
      break;
    case TargetKind::WindowTitle:
      if (auto* w = qobject_cast<QWidget*>(target)) w->setWindowTitle(text);
      break;
    case TargetKind::Hint:
      if (auto* w = qobject_cast<QWidget*>(target)) {
        w->setToolTip(text);
      } else if (auto* a = qobject_cast<QAction*>(target)) {
        a->setToolTip(text);
      }
      break;
    case TargetKind::MenuCaption:
      SetText(target, text);
      break;
    case TargetKind::TopMenu:
      SetTopMenu(target, e.index, text);
      break;
    case TargetKind::TabText:
      if (auto* tabs = qobject_cast<QTabWidget*>(target); tabs && e.index < tabs->count()) {
        tabs->setTabText(e.index, text);
        tabs->setTabToolTip(e.index, text);
      }
      break;
    case TargetKind::RadioItem:
      SetRadioItem(target, e.index, text);
      break;
    case TargetKind::TabFontSize:
      if (auto* tabs = qobject_cast<QTabWidget*>(target)) {
        QFont font = tabs->tabBar()->font();
        font.setPointSize(text.toInt());
        tabs->tabBar()->setFont(font);
      }
      break;
    case TargetKind::ChartTitle:
    case TargetKind::ChartLeftAxis:
    case TargetKind::ChartBottomAxis:
    case TargetKind::SeriesTitle:
      if (auto* chart = dynamic_cast<TranslatableChart*>(target)) {
        if (e.kind == TargetKind::ChartTitle) chart->setTitleLine0(text);
        if (e.kind == TargetKind::ChartLeftAxis) chart->setLeftAxisTitle(text);
        if (e.kind == TargetKind::ChartBottomAxis) chart->setBottomAxisTitle(text);
        if (e.kind == TargetKind::SeriesTitle) chart->setSeriesTitle(e.index, text);
      }
      break;
    case TargetKind::Variable:
      break;
  }
}

// Controls of the main window that show a variable; set after the variables.
void ShowVariables(const QList<QWidget*>& windows) {
  QWidget* main = FindWindow(windows, QStringLiteral("TfmOrvik"));
  if (!main) return;
  const LocalisedTexts& t = Texts();
  const auto text = [&](const char* name, const QString& value) {
    if (QObject* o = main->findChild<QObject*>(QString::fromLatin1(name))) SetText(o, value);
  };
  text("CBWallType", t.LangLightWall);
  text("CBLWIsPorous", t.LangInsulation);
  text("LbPercentageOpenArea", t.LangOpenArea);
  text("LbPercentageOpenAreaPerf", t.LangOpenArea);
  text("LbPercentOpenAreaSlotted", t.LangOpenArea);
  if (auto* chart = dynamic_cast<TranslatableChart*>(main->findChild<QObject*>("Chart1"))) {
    chart->setLeftAxisTitle(t.LangAlphaAxisTitle);
    chart->setBottomAxisTitle(t.LangFrequencyAxisTitle);
  }
}

}  // namespace

void ChangeLanguage(int language, const QList<QWidget*>& windows) {
  if (language < 0 || language >= kLanguageCount) return;
  for (const Entry& e : Table(static_cast<Language>(language))) {
    const QString text = QString::fromUtf8(e.text);
    if (e.kind == TargetKind::Variable) {
      if (QString* variable = Texts().byName(QString::fromUtf8(e.object))) *variable = text;
      continue;
    }
    if (QWidget* window = FindWindow(windows, QString::fromUtf8(e.window))) Apply(e, window, text);
  }
  ShowVariables(windows);
}

}  // namespace orvik::i18n
