// Copy and paste of spectra through the window: the texts on the clipboard byte for byte in
// the user's number format, and a pasted reference shown at once; the pastes that read
// nothing change nothing.
#include <QAction>
#include <cmath>

#include <QClipboard>
#include <QMimeData>

#include "app/charts/charts.h"
#include "app/commands/clipboard_commands.h"
#include "gui/window_fixture.h"
#include "output/clipboard_texts.h"

namespace orvik::testing {
namespace {

// Fixture for the clipboard tests: the two static helpers read and write the application's
// clipboard as plain text, and ref returns the text of the results view's reference cell for a
// band index.
class Clipboard : public WindowTest {
 protected:
  static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
  static void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
  QString ref(int band) const { return window->resultsView()->refCell(band); }
};

TEST_F(Clipboard, CommandsAreWired) {
  start();
  // The toolbar buttons and the menu items are checked separately, because either can reach the
  // commands without the other.
  for (const char* name : {"SBCopy", "SBCopyAdmittance", "SBPaste"}) {
    EXPECT_TRUE(find<QToolButton>(name)->isEnabled()) << name;
  }
  for (const char* name : {"miCopy", "miPaste"}) {
    EXPECT_TRUE(find<QAction>(name)->isEnabled()) << name;
  }
}

TEST_F(Clipboard, CopyPutsTheAbsorptionTextOnTheClipboard) {
  start();
  window->inputPages()->setCurrentIndex(1);
  // The clipboard is seeded with "old" so that a copy which writes nothing stays visible, as at
  // the end of this test.
  setClipboardText("old");
  QTest::mouseClick(find<QToolButton>("SBCopy"), Qt::LeftButton);
  const QString text = clipboardText();
  EXPECT_EQ(text.toStdString(), AbsorptionCopyText(results(), "."));
  // The copied text ends its lines with CRLF, and the count of line ends fixes the text's shape
  // beyond the byte comparison above.
  EXPECT_EQ(text.count("\r\n"), 23);
  EXPECT_TRUE(text.startsWith("50\t"));
  EXPECT_TRUE(text.contains("\r\nNRC\t"));
  EXPECT_TRUE(text.contains("\r\nAw\t"));
  // The menu item does the same, and both calculate first: the clipboard never gets
  // results the window calls out of date.
  edit("EdInnerR1")->setText("20000");
  // This checks that the edit really made the results out of date, so the later check that they
  // are not stale shows the menu copy recalculated first.
  ASSERT_TRUE(stale());
  setClipboardText("old");
  find<QAction>("miCopy")->trigger();
  EXPECT_FALSE(stale());
  EXPECT_EQ(model().Layer(0).R1, 20000);
  EXPECT_EQ(clipboardText().toStdString(), AbsorptionCopyText(results(), "."));
  // A calculation that stops copies nothing.
  edit("EdInnerR1")->setText("2x");
  // "2x" is not a number, so the calculation stops with one error and the clipboard must still
  // hold "old".
  setClipboardText("old");
  QTest::mouseClick(find<QToolButton>("SBCopy"), Qt::LeftButton);
  EXPECT_EQ(clipboardText(), "old");
  EXPECT_EQ(dialogs.errors.size(), 1);
}

TEST_F(Clipboard, CopiesUseTheUsersDecimalSeparator) {
  // The German locale is set before start(), so the whole window runs under it; every number on
  // the clipboard then uses "," and no "." appears anywhere.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  start();
  QTest::mouseClick(find<QToolButton>("SBCopy"), Qt::LeftButton);
  EXPECT_EQ(clipboardText().toStdString(), AbsorptionCopyText(results(), ","));
  EXPECT_TRUE(clipboardText().contains(","));
  EXPECT_FALSE(clipboardText().contains("."));
  QTest::mouseClick(find<QToolButton>("SBCopyAdmittance"), Qt::LeftButton);
  EXPECT_EQ(clipboardText().toStdString(), AdmittanceCopyText(results(), ","));
}

TEST_F(Clipboard, AdmittanceCopyHasTwentyOneLines) {
  start();
  QTest::mouseClick(find<QToolButton>("SBCopyAdmittance"), Qt::LeftButton);
  const QString text = clipboardText();
  EXPECT_EQ(text.toStdString(), AdmittanceCopyText(results(), "."));
  EXPECT_EQ(text.count("\r\n"), 21);
}

TEST_F(Clipboard, PastingAColumnSetsTheReferenceCurve) {
  start();
  Construction beyond = model();
  beyond.SetReference(26, 0.77);  // beyond 5 kHz: kept
  document->setConstruction(beyond);
  QString column;
  // The 21 values run 0.304, 0.314, … 0.504 and fill bands 4 to 24. They pass through the
  // two-decimal cells, so band 4 stores 0.30 rather than 0.304 and band 24 stores 0.50.
  for (int i = 0; i < 21; ++i) column += QString::number(0.3 + i * 0.01 + 0.004) + "\n";
  column.chop(1);  // the last number without a line end counts too
  setClipboardText(column);
  QTest::mouseClick(find<QToolButton>("SBPaste"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_TRUE(find<QToolButton>("SBSetRef")->isChecked());
  ASSERT_TRUE(document->reference());
  EXPECT_FALSE(stale());  // recalculated
  // Through the table's cells: two decimals.
  EXPECT_EQ(ref(4), "0.30");
  EXPECT_EQ(ref(24), "0.50");
  EXPECT_EQ(model().Reference(4), 0.30);
  EXPECT_EQ(model().Reference(24), 0.50);
  EXPECT_EQ(model().Reference(26), 0.77);
  const QList<QPointF> points = window->resultsView()->absorptionChart()->points(3);
  ASSERT_EQ(points.size(), 22);  // the 21 bands pasted and the one kept beyond 5 kHz
  EXPECT_EQ(points[0].y(), 0.30);
  EXPECT_TRUE(window->resultsView()->absorptionChart()->isSeriesActive(3));
}

TEST_F(Clipboard, PastingTheProgramsOwnCopyGivesItsValues) {
  start();
  QTest::mouseClick(find<QToolButton>("SBCopy"), Qt::LeftButton);
  const spectrum copied = results().AlphaRandom;
  window->inputPages()->setCurrentIndex(3);  // another construction
  // The menu item pastes the text SBCopy produced. That text rounds to two decimals, so each band
  // may differ from the result by up to 0.005.
  find<QAction>("miPaste")->trigger();
  for (int band : kFileBands) {
    EXPECT_NEAR(model().Reference(band), copied[band], 0.005 + 1e-12) << band;
    EXPECT_NE(model().Reference(band), 0) << band;
  }
}

TEST_F(Clipboard, APartialPasteLeavesBandsWithoutANumberEmptyAndSaysHowManyItRead) {
  start();
  // The five lines map to bands 4 to 8. "0.5" and "0.9" are read. The empty line, "n/a" and "0,7"
  // are not, since the default separator is "."; so 2 of 21 values are read.
  setClipboardText("0.5\r\n\r\nn/a\r\n0,7\r\n0.9\r\n");
  QTest::mouseClick(find<QToolButton>("SBPaste"), Qt::LeftButton);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith("2 of the 21 values"))
      << dialogs.messages[0].toStdString();
  EXPECT_EQ(ref(4), "0.50");
  EXPECT_EQ(ref(5), "");
  EXPECT_EQ(ref(6), "");
  EXPECT_EQ(ref(7), "");  // not the user's decimal separator
  EXPECT_EQ(ref(8), "0.90");
  EXPECT_EQ(ref(20), "");
  // A band without a number is stored as NaN, not as zero.
  EXPECT_TRUE(std::isnan(model().Reference(5)));
  EXPECT_TRUE(model().ShowReference());
  // The chart draws the bands that have a value, and nothing on the zero line.
  const QList<QPointF> points = window->resultsView()->absorptionChart()->points(3);
  ASSERT_EQ(points.size(), 2);
  // Band 4 is drawn at x 1 and band 8 at x 5. The NaN bands between them are skipped, not drawn on
  // the zero line.
  EXPECT_EQ(points[0], QPointF(1, 0.5));
  EXPECT_EQ(points[1], QPointF(5, 0.9));
}

TEST_F(Clipboard, AReferenceWithoutValuesShowsNothing) {
  start();
  find<QAction>("miSetReference")->trigger();
  EXPECT_TRUE(model().ShowReference());
  EXPECT_TRUE(window->resultsView()->absorptionChart()->points(3).isEmpty());
  EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(Clipboard, PastesThatReadNothingChangeNothing) {
  start();
  // Every cell is preset to 0.25, so any change made by a paste that reads nothing would show in
  // ref(4).
  for (int band : kScreenBands) window->resultsView()->setRefCell(band, "0.25");
  struct Case {
    QString text;
    QString message;
  };
  const QString nothing =
      "No reference spectrum was pasted: none of the first 21 lines on the Clipboard holds a "
      "number written with \".\" as decimal separator.";
  for (const Case& c :
       {Case{QString(), "There is no text on the Clipboard"},
        Case{"frequency\talpha\nlow\tmid\n", nothing}, Case{"0,5\n0,6\n", nothing}}) {
    dialogs.messages.clear();
    if (c.text.isEmpty()) {
      // The empty-text case clears the clipboard rather than setting an empty string.
      QGuiApplication::clipboard()->clear();
    } else {
      setClipboardText(c.text);
    }
    QTest::mouseClick(find<QToolButton>("SBPaste"), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1) << c.text.toStdString();
    EXPECT_EQ(dialogs.messages[0], c.message);
    EXPECT_FALSE(find<QToolButton>("SBSetRef")->isChecked());
    EXPECT_FALSE(model().ShowReference());
    EXPECT_EQ(ref(4), "0.25");
  }
  // A picture is not text either.
  auto* picture = new QMimeData;
  // Image data carries no text, so pasting it through the menu item gives the same message as an
  // empty clipboard. The clipboard takes ownership of the QMimeData.
  picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
  QGuiApplication::clipboard()->setMimeData(picture);
  dialogs.messages.clear();
  find<QAction>("miPaste")->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0], "There is no text on the Clipboard");
}

}  // namespace
}  // namespace orvik::testing
