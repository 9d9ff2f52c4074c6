// Applying translation tables to windows by objectName.
#include "language.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QWidget>
#include <array>
#include <span>

#include "fit_texts.h"
#include "layer_texts.h"
#include "localised_texts.h"
#include "translation_tables.h"
#include "variant_texts.h"

namespace orvik::i18n {
namespace {

// The tables of a language: the window's own, and those of the variant commands, the fit and
// the Layers page.
std::array<std::span<const Entry>, 4> TablesOf(Language language) {
  // ChangeLanguage applies these in this order. Where two tables set the same thing on one
  // control, the later table's text stays.
  return {Table(language), VariantTable(language), FitTable(language), LayerTable(language)};
}

// Qt's own texts in the language: those of the file and print dialogs, of the edits'
// context menus and of the standard buttons, where the system has Qt's translations.
void LoadQtTranslations(Language language) {
  // Parented to the application, which owns and deletes it. It is kept across calls, so one
  // translator serves every language.
  static QTranslator* translator = nullptr;
  // With no translator yet, the first call never returns early, whatever this holds.
  static Language loaded = Language::English;
  // The translator needs the application as its parent and is installed into it.
  if (!QCoreApplication::instance()) return;
  // Applied at every activation of the window; a new translator only when the language
  // changes, since each one makes every widget handle a change of language.
  if (translator && loaded == language) return;
  if (!translator) translator = new QTranslator(QCoreApplication::instance());
  loaded = language;
  // The old translation goes before anything loads. English, and any language whose Qt file is
  // missing, are left with Qt's built-in English texts.
  QCoreApplication::removeTranslator(translator);
  // Indexed by the enumerator's value, so this order must follow the Language enumeration.
  // ChangeLanguage checks the range before calling.
  static const char* const kCodes[kLanguageCount] = {"en", "fr", "de", "es", "sv"};
  const QString code = QString::fromLatin1(kCodes[static_cast<int>(language)]);
  // load looks in Qt's translations directory for qtbase, an underscore and one of the locale's
  // names, such as qtbase_fr for French. It returns false when no such file exists.
  if (language != Language::English &&
      translator->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

// The tab widget that shows `page`, with the page's index in it.
QTabWidget* TabsOf(QObject* page, int& index) {
  // Walks up past the direct parent, because a page added to a QTabWidget sits inside the tab
  // widget's own stack. The first tab widget found decides. If the page is not one of its pages,
  // the result is null and index holds -1.
  auto* widget = qobject_cast<QWidget*>(page);
  for (QObject* o = widget ? widget->parent() : nullptr; o; o = o->parent()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(o)) {
      index = tabs->indexOf(widget);
      return index >= 0 ? tabs : nullptr;
    }
  }
  // No tab widget above the page, so index keeps the caller's value.
  return nullptr;
}

// The first window with the name wins. Null entries in the list are skipped.
QWidget* FindWindow(const QList<QWidget*>& windows, const QString& name) {
  for (QWidget* w : windows) {
    if (w && w->objectName() == name) return w;
  }
  return nullptr;
}

// Lets a row name the window itself, as WindowTitle rows do. findChild searches all descendants,
// QActions included. With duplicate names, which object is found is not fixed.
QObject* FindTarget(QWidget* window, const QString& name) {
  if (window->objectName() == name) return window;
  return window->findChild<QObject*>(name);
}

// Objects of any other type are left as they are. Check boxes and radio buttons arrive here as
// QAbstractButtons.
void SetText(QObject* target, const QString& text) {
  if (auto* button = qobject_cast<QAbstractButton*>(target)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(target)) {
    label->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(target)) {
    group->setTitle(text);
  } else if (auto* action = qobject_cast<QAction*>(target)) {
    action->setText(text);
  }
}

// Counts only radio buttons that are direct children, in the order they were added. Index 2 on a
// group of three renames the third, and an index out of range does nothing.
void SetRadioItem(QObject* target, int index, const QString& text) {
  const QList<QRadioButton*> items =
      target->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (index >= 0 && index < items.size()) items[index]->setText(text);
}

// Each menu of the bar is one of its actions, so index 0 is the bar's first menu.
void SetTopMenu(QObject* target, int index, const QString& text) {
  auto* bar = qobject_cast<QMenuBar*>(target);
  if (!bar) return;
  const QList<QAction*> menus = bar->actions();
  if (index >= 0 && index < menus.size()) menus[index]->setText(text);
}

// A missing object, or one whose type the kind does not serve, changes nothing. Such rows show up
// only in UnresolvedEntries.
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
      // The comparison must come before setToolTip, since afterwards the tooltip would already
      // hold the new text. When name and tip both hold the old hint, both become the new one, so
      // they match again at the next change.
      if (auto* w = qobject_cast<QWidget*>(target)) {
        // A button named after its hint is spoken as the hint reads.
        if (w->accessibleName() == w->toolTip()) w->setAccessibleName(text);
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
      // The tab's tooltip gets the same text as its caption. An index past the last tab changes
      // nothing.
      if (auto* tabs = qobject_cast<QTabWidget*>(target); tabs && e.index < tabs->count()) {
        tabs->setTabText(e.index, text);
        tabs->setTabToolTip(e.index, text);
      }
      break;
    case TargetKind::RadioItem:
      SetRadioItem(target, e.index, text);
      break;
    // The row's text carries the point size as digits, read with toInt. Only the tab bar's font
    // changes, not the pages'.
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
      // Uses dynamic_cast rather than qobject_cast, so any object deriving from TranslatableChart
      // is reached. For series, the index picks which series.
      if (auto* chart = dynamic_cast<TranslatableChart*>(target)) {
        if (e.kind == TargetKind::ChartTitle) chart->setTitleLine0(text);
        if (e.kind == TargetKind::ChartLeftAxis) chart->setLeftAxisTitle(text);
        if (e.kind == TargetKind::ChartBottomAxis) chart->setBottomAxisTitle(text);
        if (e.kind == TargetKind::SeriesTitle) chart->setSeriesTitle(e.index, text);
      }
      break;
    case TargetKind::ColumnTitle:
      if (auto* table = qobject_cast<QTableWidget*>(target)) {
        // Only columns that already have a header item are renamed.
        if (QTableWidgetItem* item = table->horizontalHeaderItem(e.index)) item->setText(text);
      }
      break;
    case TargetKind::ColumnToolTip:
      if (auto* table = qobject_cast<QTableWidget*>(target)) {
        if (QTableWidgetItem* item = table->horizontalHeaderItem(e.index)) item->setToolTip(text);
      }
      break;
    case TargetKind::PageTitle: {
      int index = -1;
      if (QTabWidget* tabs = TabsOf(target, index)) tabs->setTabText(index, text);
      break;
    }
    // Variables hold no widget. ChangeLanguage stores them in Texts() and never passes them here.
    case TargetKind::Variable:
      break;
  }
}

// Controls of the main window that show a variable; set after the variables.
void ShowVariables(const QList<QWidget*>& windows) {
  // Runs after every table, so these controls show the variables just stored and overwrite any
  // table text for them.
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
  // The main chart's axis titles come from the variables, not from ChartLeftAxis or
  // ChartBottomAxis rows.
  if (auto* chart = dynamic_cast<TranslatableChart*>(main->findChild<QObject*>("Chart1"))) {
    chart->setLeftAxisTitle(t.LangAlphaAxisTitle);
    chart->setBottomAxisTitle(t.LangFrequencyAxisTitle);
  }
}

}  // namespace

// Translates a chart outside the open windows without changing the program's language. Axis titles
// come straight from the main table's variable rows rather than Texts(), and series titles from
// rows aimed at Chart1. The variant, fit and Layers tables are not read. An out-of-range language
// leaves the chart as it is.
void TranslateAbsorptionChart(int language, TranslatableChart& chart) {
  if (language < 0 || language >= kLanguageCount) return;
  for (const Entry& e : Table(static_cast<Language>(language))) {
    const std::string_view object = e.object;
    const QString text = QString::fromUtf8(e.text);
    if (e.kind == TargetKind::Variable && object == "LangAlphaAxisTitle") {
      chart.setLeftAxisTitle(text);
    } else if (e.kind == TargetKind::Variable && object == "LangFrequencyAxisTitle") {
      chart.setBottomAxisTitle(text);
    } else if (e.kind == TargetKind::SeriesTitle && object == "Chart1") {
      chart.setSeriesTitle(e.index, text);
    }
  }
}

namespace {

// The English accessible name a control was given by SetAccessibleName.
const char* const kAccessibleKey = "orvikAccessibleName";

// The stored English name stays fixed whatever the accessible name shows, so each translation is
// looked up from English. An empty result marks a widget never passed to SetAccessibleName.
QString AccessibleKey(const QWidget* w) {
  return w->property(kAccessibleKey).toString();
}

// Searches the main, variant and fit lists in that order and returns the first exact match, so a
// name repeated in a later list is never reached.
const AccessibleNameEntry* AccessibleEntry(const QString& english) {
  for (const auto& names : {AccessibleNames(), VariantAccessibleNames(), FitAccessibleNames()}) {
    for (const AccessibleNameEntry& e : names) {
      if (english == QString::fromUtf8(e.english)) return &e;
    }
  }
  return nullptr;
}

// Each window followed by all its descendant widgets, at any depth.
QList<QWidget*> WidgetsOf(const QList<QWidget*>& windows) {
  QList<QWidget*> widgets;
  for (QWidget* window : windows) {
    if (!window) continue;
    widgets.append(window);
    widgets.append(window->findChildren<QWidget*>());
  }
  return widgets;
}

// Widgets with no stored name, or a name without an entry, keep their accessible name. The
// language is range-checked by ChangeLanguage, not here.
void ApplyAccessibleNames(Language language, const QList<QWidget*>& windows) {
  for (QWidget* w : WidgetsOf(windows)) {
    const QString key = AccessibleKey(w);
    if (key.isEmpty()) continue;
    if (const AccessibleNameEntry* e = AccessibleEntry(key)) {
      w->setAccessibleName(QString::fromUtf8(e->texts[static_cast<int>(language)]));
    }
  }
}

// Whether an entry's target exists, with the item it names.
bool Resolves(const Entry& e, QWidget* window) {
  // Tells, kind by kind, whether Apply would find something to change for this row.
  QObject* target = FindTarget(window, QString::fromUtf8(e.object));
  if (!target) return false;
  switch (e.kind) {
    case TargetKind::TopMenu:
      if (auto* bar = qobject_cast<QMenuBar*>(target)) return e.index < bar->actions().size();
      return false;
    case TargetKind::TabText:
    case TargetKind::TabFontSize:
      if (auto* tabs = qobject_cast<QTabWidget*>(target)) return e.index < tabs->count();
      return false;
    case TargetKind::RadioItem:
      return e.index <
             target->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly).size();
    case TargetKind::ChartTitle:
    case TargetKind::ChartLeftAxis:
    case TargetKind::ChartBottomAxis:
    case TargetKind::SeriesTitle:
      return dynamic_cast<TranslatableChart*>(target) != nullptr;
    case TargetKind::Text:
    case TargetKind::MenuCaption:
      return qobject_cast<QAbstractButton*>(target) || qobject_cast<QLabel*>(target) ||
             qobject_cast<QGroupBox*>(target) || qobject_cast<QAction*>(target);
    case TargetKind::WindowTitle:
    case TargetKind::Hint:
      return qobject_cast<QWidget*>(target) || qobject_cast<QAction*>(target);
    case TargetKind::ColumnTitle:
    case TargetKind::ColumnToolTip:
      if (auto* table = qobject_cast<QTableWidget*>(target)) {
        return table->horizontalHeaderItem(e.index) != nullptr;
      }
      return false;
    case TargetKind::PageTitle: {
      int index = -1;
      return TabsOf(target, index) != nullptr;
    }
    case TargetKind::Variable:
      return true;
  }
  // Reached only for a kind outside the listed enumerators.
  return false;
}

}  // namespace

// Until the next ChangeLanguage the widget is spoken in English. AccessibleNameIn gives the text
// for a chosen language directly.
void SetAccessibleName(QWidget* control, const QString& english) {
  control->setProperty(kAccessibleKey, english);
  control->setAccessibleName(english);
}

// Falls back to the English text when no entry exists or the language is out of range.
QString AccessibleNameIn(Language language, const QString& english) {
  const AccessibleNameEntry* e = AccessibleEntry(english);
  const int i = static_cast<int>(language);
  if (!e || i < 0 || i >= kLanguageCount) return english;
  return QString::fromUtf8(e->texts[i]);
}

// Checks only rows whose window is in the list. A failing row is reported as window/object#index,
// e.g. TFitWindow/TblFitBands#3. A variable unknown to Texts() is reported by its bare name.
QStringList UnresolvedEntries(int language, const QList<QWidget*>& windows) {
  QStringList unresolved;
  if (language < 0 || language >= kLanguageCount) return unresolved;
  for (const auto& table : TablesOf(static_cast<Language>(language))) {
    for (const Entry& e : table) {
      if (e.kind == TargetKind::Variable) {
        if (!Texts().byName(QString::fromUtf8(e.object))) unresolved.append(e.object);
        continue;
      }
      QWidget* window = FindWindow(windows, QString::fromUtf8(e.window));
      if (window && !Resolves(e, window)) {
        unresolved.append(QString::fromUtf8(e.window) + QLatin1Char('/') +
                          QString::fromUtf8(e.object) + QLatin1Char('#') +
                          QString::number(e.index));
      }
    }
  }
  return unresolved;
}

// Each item reads objectName, a colon and the English name that no list translates.
QStringList UntranslatedAccessibleNames(const QList<QWidget*>& windows) {
  QStringList missing;
  for (QWidget* w : WidgetsOf(windows)) {
    const QString key = AccessibleKey(w);
    if (key.isEmpty() || AccessibleEntry(key)) continue;
    missing.append(w->objectName() + QStringLiteral(": ") + key);
  }
  return missing;
}

// The language is stored first. Variables are assigned while the tables are walked, and only then
// do ShowVariables and the accessible names read them. Windows missing from the list keep their
// old texts.
void ChangeLanguage(int language, const QList<QWidget*>& windows) {
  if (language < 0 || language >= kLanguageCount) return;
  Texts().language = static_cast<Language>(language);
  LoadQtTranslations(static_cast<Language>(language));
  for (const auto& table : TablesOf(static_cast<Language>(language))) {
    for (const Entry& e : table) {
      const QString text = QString::fromUtf8(e.text);
      if (e.kind == TargetKind::Variable) {
        // byName hands out a pointer into Texts(), so this assignment changes the stored variable.
        // An unknown name is skipped.
        if (QString* variable = Texts().byName(QString::fromUtf8(e.object))) *variable = text;
        continue;
      }
      if (QWidget* window = FindWindow(windows, QString::fromUtf8(e.window))) {
        Apply(e, window, text);
      }
    }
  }
  ShowVariables(windows);
  ApplyAccessibleNames(static_cast<Language>(language), windows);
}

}  // namespace orvik::i18n
