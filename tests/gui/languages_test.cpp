// The program in the user's language: every text of every window and dialog changes from
// English in the four other languages (names of models, products, units and symbols aside),
// every run-time message has a text in each language, the boxes' buttons and title follow
// the language, menu items that open a dialog end with "…" and each has an Alt-letter.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <map>

#include "app/commands/file_commands.h"
#include "app/commands/sample_size_commands.h"
#include "app/commands/tool_commands.h"
#include "app/variants/variant_commands.h"
#include "app/window/command_registry.h"
#include "app/window/user_dialogs.h"
#include "gui/window_fixture.h"
#include "i18n/about_texts.h"
#include "i18n/language.h"
#include "i18n/message_texts.h"
#include "i18n/translation_tables.h"
#include "model/model_names.h"
#include "settings/update_check.h"
#include "tools/about_box.h"
#include "tools/flow_resistivity_calculator.h"
#include "tools/sample_size_dialog.h"
#include "tools/settings_dialog.h"
#include "tools/surface_mass_calculator.h"
#include "tools/version_window.h"

namespace orvik::testing {
namespace {

using Texts = std::map<QString, QString>;  // where a text is shown → the text

// Where a widget is, the same in every window made alike: its objectName, or its class and
// place among its parent's children, up to the window; the part after '@' says which text.
QString Key(const QWidget* w, const char* what, int index = 0) {
  QString path;
  for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget()) {
    QString step = p->objectName();
    if (step.isEmpty() && p->parentWidget()) {
      step = QString::fromLatin1(p->metaObject()->className()) + QLatin1Char('#') +
             QString::number(p->parentWidget()->children().indexOf(const_cast<QWidget*>(p)));
    }
    path.prepend(QLatin1Char('/') + step);
  }
  return path.mid(1) + QLatin1Char('@') + QLatin1String(what) + QString::number(index);
}

void Add(Texts& texts, const QString& key, const QString& text) {
  QString plain = text;
  plain.remove(QLatin1Char('&'));
  if (!plain.trimmed().isEmpty()) texts[key] = plain;
}

// A control hidden for good, or inside one that is: not a page that waits behind another in
// a stack of pages (those of tab widgets).
bool NeverShown(const QWidget* w) {
  for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
    if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget())) return true;
  }
  return false;
}

// Every text a person can read in the windows: captions, tool tips, tab and column titles,
// menu items.
Texts ShownTexts(const QList<QWidget*>& windows) {
  Texts texts;
  for (QWidget* window : windows) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
      if (w->objectName().startsWith(QLatin1String("qt_")) || NeverShown(w)) continue;
      if (w->isWindow()) Add(texts, Key(w, "title"), w->windowTitle());
      Add(texts, Key(w, "tip"), w->toolTip());
      if (auto* b = qobject_cast<QAbstractButton*>(w)) Add(texts, Key(w, "text"), b->text());
      if (auto* l = qobject_cast<QLabel*>(w)) Add(texts, Key(w, "text"), l->text());
      if (auto* g = qobject_cast<QGroupBox*>(w)) Add(texts, Key(w, "text"), g->title());
      if (auto* e = qobject_cast<QLineEdit*>(w)) Add(texts, Key(w, "hint"), e->placeholderText());
      if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
          Add(texts, Key(w, "tab", i), tabs->tabText(i));
          Add(texts, Key(w, "tabtip", i), tabs->tabToolTip(i));
        }
      }
      if (auto* table = qobject_cast<QTableWidget*>(w)) {
        for (int i = 0; i < table->columnCount(); ++i) {
          if (QTableWidgetItem* item = table->horizontalHeaderItem(i)) {
            Add(texts, Key(w, "column", i), item->text());
            Add(texts, Key(w, "columntip", i), item->toolTip());
          }
        }
        for (int i = 0; i < table->rowCount(); ++i) {
          if (QTableWidgetItem* item = table->verticalHeaderItem(i)) {
            Add(texts, Key(w, "row", i), item->text());
          }
        }
      }
      int i = 0;
      for (QAction* a : w->actions()) {
        Add(texts, Key(w, "action", i), a->text());
        Add(texts, Key(w, "actiontip", i++), a->toolTip());
      }
    }
  }
  return texts;
}

// Words that stay as they are in every language: units, symbols, names of models,
// standards, file formats and products.
bool Neutral(const QString& word) {
  static const QSet<QString> kWords = {
      "mm", "m", "in", "ft", "Hz", "kHz", "Rayl", "kg", "lb", "Pa", "EI", "NRC", "SAA", "w", "OK",
      "ASTM", "ISO", "CSV", "PDF", "Orvik", "ORVIK", "Tavrenor", "F9", "Ctrl", "Strg", "dB", "An",
      "Ae", "Re", "Im", "TL", "G", "Z", "Cl", "Kl", "abs", "No", "Nr", "nº", "Ref", "µm", "αw",
      // Each language is named in its own words in the language dialog.
      "English", "Français", "Deutsch", "Español", "Svenska"};
  if (kWords.contains(word)) return true;
  for (int m = 0; m < kAbsorberModelCount; ++m) {
    if (QString::fromStdString(PropagationModelName(static_cast<TAbsorberModel>(m)))
            .contains(word)) {
      return true;
    }
  }
  static const QSet<QString> kModelItems = {"Allard", "Champoux", "Delany",     "Bazley",
                                            "Dunn",   "Davey",    "Wassilieff", "modified"};
  return kModelItems.contains(word);
}

// Words a language writes as English does.
bool SameInLanguage(Language language, const QString& word) {
  static const std::map<Language, QSet<QString>> kSame = {
      {Language::Francais,
       {"Absorption", "Notes", "Initiales", "Variante", "Contact", "Version", "Copyright",
        "Standard", "Panneau", "polyester"}},
      {Language::Deutsch,
       {"Absorption", "Material", "Panel", "Variante", "Version", "Release", "Build", "Copyright",
        "Standard", "Polyester", "Start"}},
      {Language::Spanish, {"Material", "Panel", "Variante", "Copyright"}},
      {Language::Swedish,
       {"Absorption", "Material", "Variant", "Version", "Copyright", "Standard", "polyester",
        "Start", "Residual"}},
  };
  return kSame.at(language).contains(word);
}

// The texts a language leaves as English has them.
QStringList EnglishLeft(Language language, const Texts& english, const Texts& shown) {
  static const QRegularExpression kWord(QStringLiteral("\\p{L}{2,}"));
  // Addresses and markup are no words of a language.
  static const QRegularExpression kNotWords(QStringLiteral("<[^>]*>|https?://\\S*|www\\.\\S*"));
  QStringList left;
  for (const auto& [key, text] : shown) {
    const auto e = english.find(key);
    if (e == english.end() || e->second != text) continue;
    const QString words = QString(text).remove(kNotWords);
    for (auto m = kWord.globalMatch(words); m.hasNext();) {
      const QString word = m.next().captured();
      if (!Neutral(word) && !SameInLanguage(language, word)) {
        left.append(key + QStringLiteral(": ") + text);
        break;
      }
    }
  }
  return left;
}

class Languages : public WindowTest, public ::testing::WithParamInterface<Language> {
 protected:
  // The windows of the program in the state the commands show them: the main window, its
  // dialogs made once, and the about box and version window, which are made anew for each
  // showing (so in the language of the moment).
  Texts textsIn(Language language) {
    app->state.setLanguage(language);
    window->onActivate();
    ToolCommands& tools = window->tools();
    tools.settingsDialog().FormShow(app->state.getUnits());
    tools.flowResistivityCalculator().FormShow();
    tools.flowResistivityCalculator().BitBtn1Click();
    tools.panelMassCalculator().FormShow();
    tools.panelMassCalculator().PanelMaterialListChange(8);  // a board with a core
    tools.lightWallMassCalculator().FormShow();
    window->specimen().dialog()->setSize({2.4, 2.7}, app->conversion);
    TfmAbout about(app->updates, window.get());
    about.FormShow();
    const updates::VersionNotice notice =
        *updates::NoticeFor(updates::CheckMode::Automatic, "3.1.0", "3.0.4", app->updates);
    TfmVersion version(notice, window.get());
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    windows.removeAll(nullptr);
    return ShownTexts(windows);
  }
};

TEST_P(Languages, NoEnglishIsLeftInAnyWindow) {
  start();
  // Every part of the construction, so that every input shows.
  find<QCheckBox>("CBdoublelayers")->setChecked(true);
  find<QCheckBox>("CBPorousCloth")->setChecked(true);
  find<QCheckBox>("CBWallType")->setChecked(true);
  const Texts english = textsIn(Language::English);
  const Texts shown = textsIn(GetParam());
  EXPECT_EQ(EnglishLeft(GetParam(), english, shown), QStringList());
}

// Any language applied after another replaces every text of the one before: each table has
// an entry for every target the others have.
TEST(TranslationTables, EveryLanguageNamesTheSameTargets) {
  const auto targets = [](Language language) {
    QStringList keys;
    for (const i18n::Entry& e : i18n::Table(language)) {
      keys << QStringLiteral("%1/%2/%3/%4")
                  .arg(QString::fromUtf8(e.window), QString::fromUtf8(e.object))
                  .arg(static_cast<int>(e.kind))
                  .arg(e.index);
    }
    keys.sort();
    return keys;
  };
  const QStringList english = targets(Language::English);
  for (int language = 1; language < kLanguageCount; ++language) {
    EXPECT_EQ(targets(static_cast<Language>(language)), english) << language;
  }
}

// Each run-time message is said in every language, with the same places for what the
// program fills in (a missing %2 would leave a file name out, an extra one would show "%2").
TEST(MessageTexts, EveryMessageInEveryLanguageWithItsPlaceholders) {
  static const QRegularExpression kPlaceholder(QStringLiteral("%\\d"));
  const auto placeholders = [](const QString& text) {
    QStringList found;
    for (auto m = kPlaceholder.globalMatch(text); m.hasNext();) found << m.next().captured();
    found.sort();
    return found;
  };
  int index = 0;
  for (const i18n::MessageEntry& m : i18n::Messages()) {
    EXPECT_EQ(static_cast<int>(m.id), index++);
    const QString english = QString::fromUtf8(m.texts[0]);
    for (int language = 1; language < kLanguageCount; ++language) {
      const QString text = QString::fromUtf8(m.texts[language]);
      EXPECT_FALSE(text.trimmed().isEmpty()) << english.toStdString() << " " << language;
      EXPECT_EQ(placeholders(text), placeholders(english)) << text.toStdString();
    }
  }
  for (int language = 0; language < kLanguageCount; ++language) {
    const i18n::AboutWords& w = i18n::AboutWordsOf(static_cast<Language>(language));
    EXPECT_EQ(placeholders(QString::fromUtf8(w.updatesNote)), QStringList{"%1"});
    EXPECT_EQ(placeholders(QString::fromUtf8(w.release)), QStringList({"%1", "%2", "%3"}));
    EXPECT_EQ(placeholders(QString::fromUtf8(w.libraries[0])), QStringList{"%1"});
    EXPECT_EQ(placeholders(QString::fromUtf8(w.download)), QStringList{"%1"});
  }
}

// The boxes the program asks and tells with: the title, the buttons and the question all in
// the language of the window, and wide enough that the title bar does not cut the title.
TEST_F(WindowTest, MessageBoxesAndTheInputBoxSpeakTheLanguageOfTheWindow) {
  writeIni("[Settings]\nLanguage=4\n");
  start();
  const std::unique_ptr<QMessageBox> box =
      MakeMessageBox(window.get(), QMessageBox::Question, i18n::Say(i18n::Message::SaveChanges),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  EXPECT_EQ(box->windowTitle(), "Program för beräkning av ljudabsorption");
  EXPECT_EQ(box->text(), "Vill du spara ändringarna?");
  EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "&Ja");
  EXPECT_EQ(box->button(QMessageBox::No)->text(), "N&ej");
  EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), "Avbryt");
  QFont bold = box->font();
  bold.setBold(true);
  EXPECT_GT(box->sizeHint().width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()));

  const QString name(60, QLatin1Char('n'));
  const std::unique_ptr<QInputDialog> input =
      MakeInputBox(window.get(), "Byt namn på varianten", "Namn:", name);
  EXPECT_EQ(input->okButtonText(), "OK");
  EXPECT_EQ(input->cancelButtonText(), "Avbryt");
  EXPECT_EQ(input->textValue(), name);
  EXPECT_GT(input->minimumWidth(), QFontMetrics(bold).horizontalAdvance(input->windowTitle()));
  EXPECT_GT(input->minimumWidth(), input->fontMetrics().horizontalAdvance(name));

  // The save question of the closing window is asked in Swedish too.
  edit("EdInnerR1")->setText("9000");
  dialogs.answers.push_back(UserDialogs::Answer::Cancel);
  window->close();
  EXPECT_EQ(dialogs.questions, QStringList{"Vill du spara ändringarna?"});
}

// A refused input is named and explained in the user's words and language.
TEST_F(WindowTest, RefusalsOfTheInputsAreInTheUsersLanguage) {
  writeIni("[Settings]\nLanguage=2\n");
  start();
  edit("EdInnerR1")->setText("5o");
  EXPECT_FALSE(window->calculate());
  edit("EdInnerR1")->setText("8000");
  edit("EdInnerThickness")->setText("-5");
  EXPECT_FALSE(window->calculate());
  EXPECT_EQ(dialogs.errors,
            QStringList({"Längenbezogener Strömungswiderstand der inneren Schicht: '5o' ist "
                         "keine Zahl",
                         "Dicke der inneren Schicht: Der Wert -5 darf nicht negativ sein."}));
}

// The window's title is the job's file name, or "Untitled" in the user's language, marked
// while there are changes not yet saved; the desktop adds the program's name.
TEST_F(WindowTest, TheTitleNamesTheJobAndMarksUnsavedChanges) {
  start();
  EXPECT_EQ(window->windowFilePath(), "Untitled");
  EXPECT_FALSE(window->isWindowModified());
  edit("EdInnerR1")->setText("9000");  // typed, not yet calculated
  EXPECT_TRUE(window->isWindowModified());
  dialogs.fileAnswers.push_back(file("lecture_hall.abs"));
  window->files().saveAs();
  EXPECT_EQ(window->windowFilePath(), file("lecture_hall.abs"));
  EXPECT_EQ(window->windowTitle(), "lecture_hall.abs[*]");
  EXPECT_FALSE(window->isWindowModified());
  find<QCheckBox>("CBPorousCloth")->click();
  EXPECT_TRUE(window->isWindowModified());
  ASSERT_TRUE(window->files().save());
  EXPECT_FALSE(window->isWindowModified());
  app->state.setLanguage(Language::Francais);
  window->files().open();  // cancelled: the job stays
  window->onActivate();
  EXPECT_EQ(window->windowFilePath(), file("lecture_hall.abs"));
  window.reset();
  writeIni("[Settings]\nLanguage=3\n");
  start();
  EXPECT_EQ(window->windowFilePath(), QStringLiteral("Sin título"));
}

// Menu items that open a dialog end with "…", and every item of a menu has an Alt-letter of
// its own, in every language.
TEST_F(WindowTest, MenuItemsThatOpenADialogEndWithAnEllipsisAndEachHasItsOwnKey) {
  start();
  const QSet<QString> opensADialog = {
      "miOpen",        "miSaveAs",   "miAddJobAsVariant", "miExportCsv",    "miPrint",
      "miExportPdf",   "miSettings", "miModel",           "miSpecimenSize", "miFitToMeasurement",
      "miSetLanguage", "miAbout",    "miExplore"};
  for (int language = 0; language < kLanguageCount; ++language) {
    app->state.setLanguage(static_cast<Language>(language));
    window->onActivate();
    for (QAction* top : window->menuBar()->actions()) {
      QSet<QChar> keys;
      QList<QAction*> items = top->menu()->actions();
      items.prepend(top);
      for (QAction* a : items) {
        if (a->isSeparator()) continue;
        const QString text = a->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        ASSERT_TRUE(amp >= 0 && amp + 1 < text.size()) << text.toStdString();
        if (a != top) {
          EXPECT_FALSE(keys.contains(text[amp + 1].toLower())) << text.toStdString();
          keys.insert(text[amp + 1].toLower());
        }
        EXPECT_EQ(text.endsWith(QChar(0x2026)), opensADialog.contains(a->objectName()))
            << language << " " << text.toStdString();
        EXPECT_FALSE(text.endsWith(QLatin1String("..."))) << text.toStdString();
      }
    }
  }
}

// The test above would pass if nothing changed the texts at all (every window in English):
// it finds a text left in English.
TEST_F(WindowTest, AnEnglishTextLeftIsFound) {
  const Texts english = {{"w/b@text0", "Show Alpha Normal"}, {"w/c@text0", "kg/m²"}};
  EXPECT_EQ(EnglishLeft(Language::Deutsch, english, english),
            QStringList{"w/b@text0: Show Alpha Normal"});
}

std::string LanguageName(const ::testing::TestParamInfo<Language>& language) {
  static const char* const kNames[kLanguageCount] = {"English", "French", "German", "Spanish",
                                                     "Swedish"};
  return kNames[static_cast<int>(language.param)];
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, Languages,
                         ::testing::Values(Language::Francais, Language::Deutsch, Language::Spanish,
                                           Language::Swedish),
                         LanguageName);

}  // namespace
}  // namespace orvik::testing
