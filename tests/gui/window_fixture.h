// A main window on the offscreen platform with its own configuration folder and a folder for
// the files a test opens and saves, answered by FakeDialogs; the first show has run.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/app_context.h"
#include "app/commands/curve_commands.h"
#include "app/commands/file_commands.h"
#include "app/document/document.h"
#include "app/inputs/input_pages.h"
#include "app/results/results_view.h"
#include "app/startup.h"
#include "app/window/main_window.h"
#include "gui/fake_dialogs.h"
#include "i18n/localised_texts.h"

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
  *os << '{' << texts.join(QStringLiteral("; ")).toStdString() << '}';
}

namespace orvik::testing {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    i18n::Texts() = i18n::LocalisedTexts{};
    ASSERT_TRUE(configDir_.isValid());
    ASSERT_TRUE(files_.isValid());
    setenv("XDG_CONFIG_HOME", configDir_.path().toLocal8Bit().constData(), 1);
  }
  void TearDown() override {
    window.reset();
    document.reset();
    app.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  // A file in a folder of this test's own, for the files it opens and saves.
  QString file(const QString& name) const { return files_.path() + "/" + name; }

  // The configuration file of this test.
  QString iniPath() const { return configDir_.path() + "/Tavrenor/Orvik30/Orvik30.ini"; }
  void writeIni(const QByteArray& contents) {
    QDir().mkpath(configDir_.path() + "/Tavrenor/Orvik30");
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
  }

  // Start-up as the program does it: configuration, main window, first show, activation.
  void start() {
    app = std::make_unique<AppContext>();
    ReadConfiguration(*app, dialogs);
    document = std::make_unique<Document>(app->state);
    window = std::make_unique<MainWindow>(*app, *document, dialogs, MainWindow::Options{0});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();  // the first show's work is queued behind the show
    window->onActivate();
  }

  template <typename T>
  T* find(const char* name) const {
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
  QLabel* label(const char* name) const { return find<QLabel>(name); }

  // The octave table's values are emptied by any input change and filled by a calculation.
  bool stale() const { return window->resultsView()->octaveTable()->item(1, 1)->text().isEmpty(); }
  void makeStale() {
    QLineEdit* r1 = edit("EdInnerR1");
    r1->setText(r1->text() == "8000" ? "9000" : "8000");
    ASSERT_TRUE(stale());
  }

  // The construction and the results the window shows.
  const Construction& model() const { return document->construction(); }
  const CalculationResults& results() const { return document->results(); }

  FakeDialogs dialogs;
  std::unique_ptr<AppContext> app;
  std::unique_ptr<Document> document;
  std::unique_ptr<MainWindow> window;

 private:
  QTemporaryDir configDir_;
  QTemporaryDir files_;
};

}  // namespace orvik::testing
