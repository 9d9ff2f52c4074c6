// The one-page report through the window and through orvik-calc, read back from the PDF with
// poppler's pdftotext: every absorber type and the label variants of cloth and two layers,
// millimetres and inches, the values against the results at two decimals, the rating against
// the rating panel, the heading, the header as last stored; Print through the print dialog,
// Export PDF, and the clipboard left alone.
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QMimeData>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <cmath>

#include <nlohmann/json.hpp>
#include <sstream>
#include "support/layer_stacks.h"

#include "app/commands/print_commands.h"
#include "app/report/pdf_report_writer.h"
#include "cli/cli.h"
#include "gui/pdf_words.h"
#include "gui/window_fixture.h"
#include "model/job_file.h"
#include "model/number_text.h"
#include "output/report_layout.h"
#include "support/case_names.h"
#include "support/report_rules.h"
#include "tools/surface_mass_calculator.h"

namespace orvik::testing {
namespace {
using testing::PrintTo;

// Where the exported PDF's printable area lies: device pixels at 1200 dpi from its corner,
// points on the page.
struct PdfGeometry {
  explicit PdfGeometry(Units units) {
    const QPageLayout layout(QPageSize(units == Units::inches ? QPageSize::Letter : QPageSize::A4),
                             QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    heightPx = layout.paintRectPixels(1200).height();
    left = layout.paintRect(QPageLayout::Point).left();
    top = layout.paintRect(QPageLayout::Point).top();
  }
  double X(int px) const { return left + px * 72.0 / 1200; }
  double Y(int px) const { return top + px * 72.0 / 1200; }
  int heightPx;
  double left;
  double top;
};

// Formats a value at two decimals with the given decimal separator, giving the text a correct page
// must show for it. The table, the octave values and the rating are all compared against this.
QString Fixed2(double value, const char* separator = ".") {
  return QString::fromStdString(numtext::FormatFixed(value, 7, 2, separator));
}

// Fixture for the window's report. It adds helpers that set inputs the way a user would, export
// the page and read it back, and check the table, the rating and the drawing's labels against the
// positions the report rules give. The helpers convert those positions to points with PdfGeometry.
class Report : public WindowTest {
 protected:
  void setChecked(const char* name, bool on) { find<QCheckBox>(name)->setChecked(on); }
  // Clicks the radio button at index `item` among the pattern group's buttons, in the order
  // findChildren returns them. A mouse click makes the window react as it would to a user's click,
  // through the button's own signals.
  void choosePattern(int item) {
    const QList<QRadioButton*> items =
        find<QGroupBox>("RGPerfPattern")->findChildren<QRadioButton*>();
    QTest::mouseClick(items[item], Qt::LeftButton);
  }

  // Export PDF… into a file of the test; the page read back.
  PdfPage exportPage(const QString& name = QStringLiteral("report.pdf")) {
    // The file answer is queued before the export so its file dialog has a path to return. With no
    // answer queued, the export counts as cancelled, as ExportCancelledOrImpossible shows.
    dialogs.fileAnswers.push_back(file(name));
    window->prints().exportPdf();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
    const QList<PdfPage> pages = ReadPdfPages(file(name));
    EXPECT_EQ(pages.size(), 1);
    // An unreadable or empty result gives an empty page rather than calling first() on an empty
    // list. The failed expectations above then explain why, and the callers' checks fail instead
    // of crashing.
    return pages.isEmpty() ? PdfPage{} : pages.first();
  }

  // The table: 21 third-octave values and 6 octave values equal to the results at two
  // decimals, each on its row.
  void expectTable(const PdfPage& page, const PdfGeometry& g, const char* separator = ".") {
    // The rules are built from the printable height in pixels. Each position they give is turned
    // into points by g.X and g.Y.
    const Rules r(g.heightPx);
    for (int j : kFileBands) {
      // Band j's row is found at rules position 5*j+138, so neighbouring bands are 5 apart. For
      // example, j=2 gives 148 and j=3 gives 153.
      const double y = g.Y(r.U(5 * j + 138));
      EXPECT_EQ(page.wordCentredAt(g.X(r.U(30)), y),
                QString::number(ThirdOctaveFrequencies[j], 'f', 0))
          << j;
      const QString value = page.wordCentredAt(g.X(r.U(52)), y);
      EXPECT_EQ(value, Fixed2(results().AlphaRandom[j], separator)) << j;
      // The text check above catches a wrong format or separator. This one parses the text back
      // and allows half a hundredth plus 1e-12, so a value that lies exactly halfway, such as
      // 0.125 printed as 0.13, still passes.
      EXPECT_NEAR(numtext::ParseReal(value.toStdString(), separator), results().AlphaRandom[j],
                  0.005 + 1e-12);
    }
    // Octave k's value is looked up at 15*k+133, so k=1 gives 148. With a count of 1, only the
    // first word starting at that corner is returned.
    for (int k : kRatedOctaves) {
      EXPECT_EQ(page.wordsAt(g.X(r.U(62)), g.Y(r.U(15 * k + 133)), 1),
                Fixed2(results().OctaveRounded[k], separator))
          << k;
    }
  }

  // The rating the rating panel shows: NRC, or αw with the panel's caption (its text begins
  // with a blank).
  void expectRating(const PdfPage& page, const PdfGeometry& g) {
    const Rules r(g.heightPx);
    // When this button is checked, the panel shows NRC, which prints as two words: the name and
    // the value. Otherwise it shows αw.
    if (find<QToolButton>("SBNRC_Aw")->isChecked()) {
      EXPECT_EQ(page.wordsAt(g.X(r.XR()), g.Y(r.U(137)), 2), "NRC " + Fixed2(results().NRCValue));
    } else {
      const QString caption = label("LbAw")->text();
      // The expected word count is the caption's blanks plus one, because the caption starts with
      // a blank: a caption " a b" gives the words ":", "a" and "b". The lead of 6 points lets the
      // first word begin that far to the right of the corner.
      EXPECT_EQ(page.wordsAt(g.X(r.XR() + r.U(8)), g.Y(r.U(136)),
                             static_cast<int>(caption.count(' ') + 1), 0.6, 6),
                ":" + caption);
    }
  }

  // A label of the drawing: the input's text and its unit, with its corner where the rules
  // put it.
  void expectLabel(const PdfPage& page, const PdfGeometry& g, int x, int y, const QString& text) {
    // Trimming drops the blank that labelText's unit suffix ends with. The word count is the
    // remaining blanks plus one, so "40 mm" is looked up as two words.
    const QString trimmed = text.trimmed();
    EXPECT_EQ(page.wordsAt(g.X(x), g.Y(y), static_cast<int>(trimmed.count(' ') + 1)), trimmed)
        << trimmed.toStdString() << " at " << x << "," << y;
  }

  // The label the drawing should carry: the edit's current text followed by its unit. The suffix
  // is read as UTF-8 so that units such as kg/m² keep their character.
  QString labelText(const char* edit, const char* suffix) {
    return this->edit(edit)->text() + QString::fromUtf8(suffix);
  }
};

TEST_F(Report, HeadingHeaderAsTheHeaderPageHoldsItAndFileName) {
  start();
  JobHeader header;
  header.JobName = "Stored name";
  header.JobNo = "P-17";
  header.Initials = "KH";
  // The stored header goes into the document. The job name is then changed on the Header page
  // only, so the page must show the edited name and not the stored one.
  document->setHeader(header);
  // A name typed on the Header page is printed at once, saved or not.
  find<QLineEdit>("edJobName")->setText("Edited, not saved");
  document->setFileName(file("hall.abs"));
  const PdfPage page = exportPage();
  EXPECT_TRUE(page.contains("Sound Absorption Prediction 3.0.4"));
  EXPECT_TRUE(page.contains("Build 1,"));
  EXPECT_TRUE(page.contains("Margin of error is generally within +/- 0.05"));
  EXPECT_TRUE(page.contains("JobName:Edited, not saved"));
  EXPECT_FALSE(page.contains("Stored name"));
  EXPECT_TRUE(page.contains("Job No.:P-17"));
  EXPECT_TRUE(page.contains("Initials:KH"));
  EXPECT_TRUE(page.contains("File name:hall.abs"));
  // The date is formatted the way the page is expected to print it and cut to at most 12
  // characters before it is searched for.
  const QString today =
      QLocale().toString(QDate::currentDate(), QStringLiteral("d MMM yy")).left(12);
  EXPECT_TRUE(page.contains("Date: " + today)) << today.toStdString();
  // A job file's name suggests the PDF's.
  EXPECT_EQ(dialogs.savePresets.last(), file("hall.pdf"));
}

// A document with no file name prints an empty "File name:" field, and the save dialog is offered
// the plain name report.pdf.
TEST_F(Report, AJobNeverSavedPrintsAnEmptyFileName) {
  start();
  const PdfPage page = exportPage();
  EXPECT_TRUE(page.contains("File name:"));
  EXPECT_TRUE(page.contains("Notes:"));
  EXPECT_EQ(dialogs.savePresets.last(), "report.pdf");
}

// One case of the drawing. `page` is the input page (per the cases below: 0 plain, 1 slats, 2
// perforated, 3 slots, 4 panel). `pattern` is the index of the perforation pattern's radio button
// and is used only on page 2.
struct Variant {
  const char* name;
  int page;
  bool cloth;
  bool twoLayers;
  bool lightWall;
  bool insulated;
  int pattern;
  bool nrc;  // the rating shown: NRC or αw
};

class ReportVariants : public Report, public ::testing::WithParamInterface<Variant> {};

TEST_P(ReportVariants, ValuesRatingAndLabelsWhereTheRulesPutThem) {
  const Variant& v = GetParam();
  start();
  // The input page is chosen first, and the check boxes are then set for that page.
  window->inputPages()->setCurrentIndex(v.page);
  setChecked("CBPorousCloth", v.cloth);
  setChecked("CBdoublelayers", v.twoLayers);
  setChecked("CBWallType", v.lightWall);
  setChecked("CBLWIsPorous", v.insulated);
  if (v.page == 2) choosePattern(v.pattern);
  // Clicking flips the button, so it is clicked only when its state differs from the one wanted.
  if (find<QToolButton>("SBNRC_Aw")->isChecked() != v.nrc) find<QToolButton>("SBNRC_Aw")->click();
  const PdfPage page = exportPage();
  ASSERT_FALSE(page.words.isEmpty());
  const PdfGeometry g(Units::mm);
  const Rules r(g.heightPx);
  // A4's 210 mm is 210/25.4*72 ≈ 595.3 points.
  EXPECT_NEAR(page.width, 595.3, 0.5);  // A4 in millimetres

  expectTable(page, g);
  expectRating(page, g);

  // `c` holds on any page but the plain one. On the plain page a cloth gets its own label place,
  // in the else-if below, instead of shifting the labels above the layers.
  const bool c = v.cloth && v.page != 0;
  const bool d = v.twoLayers;
  expectLabel(page, g, d ? r.x(0.14) : r.x(0.2), r.y(0.93), labelText("EdInnerThickness", " mm "));
  // How far above the inner layer its flow resistivity stands depends on cloth and two layers. For
  // example, cloth with two layers gives 0.19, and neither gives 0.1.
  const double innerAbove = c ? (d ? 0.19 : 0.16) : (d ? 0.13 : 0.1);
  expectLabel(page, g, d ? r.x(0.37) : r.x(0.43), r.above(innerAbove),
              labelText("EdInnerR1", " Rayl/m"));
  // With two layers, the outer layer gets its own thickness and flow resistivity labels.
  if (d) {
    expectLabel(page, g, r.x(0.32), r.y(0.93), labelText("EdThickness", " mm "));
    expectLabel(page, g, r.x(0.5), r.above(c ? 0.13 : 0.07), labelText("TxtR1", " Rayl/m"));
  }
  if (c) {
    expectLabel(page, g, r.x(0.56), r.above(0.07), labelText("EdClothFRes", " Rayl"));
  } else if (v.cloth) {
    expectLabel(page, g, r.x(0.45), r.y(0.4), labelText("EdClothFRes", " Rayl"));
  }
  if (v.lightWall) {
    // The cavity's depth stands beside the layers' thicknesses, or a line lower when it would
    // come closer to the next one than a gap of [1.5 U].
    const int depthX = r.R(r.BX() - 0.015 * r.B());
    const QString depth = labelText("EdLWThickness", " mm ").trimmed();
    const int lower = r.y(0.93) + r.U(4.5);
    // wordsEnd gives NaN when no word starts at the lower corner. Whether the depth is found there
    // therefore tells whether it stepped down.
    const double end = page.wordsEnd(g.X(depthX), g.Y(lower), 2);
    const bool stepsDown = !std::isnan(end);
    // When the depth did not step down, its ink end is measured on the usual line instead.
    const double inkEnd = stepsDown ? end : page.wordsEnd(g.X(depthX), g.Y(r.y(0.93)), 2);
    const int nextX = d ? r.x(0.14) : r.x(0.2);
    // The rule being checked: the label steps down exactly when its ink end plus the gap of
    // r.U(1.5), turned into points as X does, would pass the inner thickness label's start. A
    // slack of 0.3 points is allowed.
    EXPECT_EQ(stepsDown, inkEnd + r.U(1.5) * 72.0 / 1200 > g.X(nextX) + 0.3) << inkEnd;
    expectLabel(page, g, depthX, stepsDown ? lower : r.y(0.93), depth);
    // The surface mass label's place also depends on cloth and two layers. For example, cloth
    // alone gives 0.3 across and 0.22 above.
    const double fm = c && d ? 0.31 : (c ? 0.3 : (d ? 0.32 : 0.3));
    const double fa = c && d ? 0.25 : (c ? 0.22 : (d ? 0.19 : 0.16));
    expectLabel(page, g, r.x(fm), r.above(fa), labelText("EdLWMass", " kg/m²"));
  }
  const TFacingParameter& f = model().Facing();
  // The open area is printed as a percentage at two decimals. For example, a fraction of 0.0625
  // gives "Open area: 6.25%".
  const auto openArea = [&](double fraction) {
    expectLabel(
        page, g, r.x(0.67), r.y(0.81),
        "Open area: " + QString::fromStdString(numtext::FormatFixed(fraction * 100, 2, 2)) + "%");
  };
  // For every pattern but the first, the hole diameter and hole spacing labels sit higher than for
  // the first.
  const int p1y = v.page == 2 && v.pattern > 0 ? r.y(0.14) - r.R(0.036 * r.B()) : r.y(0.14);
  const int p2y = v.page == 2 && v.pattern > 0 ? r.y(0.35) - r.R(0.05 * r.B()) : r.y(0.35);
  switch (v.page) {
    case 1:
      expectLabel(page, g, r.x(0.56), r.y(0.14), labelText("EdSlatd1", " mm "));
      expectLabel(page, g, r.x(0.56), r.y(0.35), labelText("EdSlatD2", " mm "));
      expectLabel(page, g, r.x(0.58), r.y(0.88), labelText("EdSlatDl", " mm "));
      openArea(f.Slats.OpenArea());
      break;
    case 2:
      expectLabel(page, g, r.x(0.56), p1y, labelText("EdPerfDiam", " mm "));
      expectLabel(page, g, r.x(0.56), p2y, labelText("EdPerfD", " mm "));
      expectLabel(page, g, r.x(0.58), r.y(0.88), labelText("EdPerfDl", " mm "));
      // Only pattern 2 has a second spacing, and it gets its own label.
      if (v.pattern == 2) expectLabel(page, g, r.x(0.6), r.y(0.66), labelText("EdPerfd2", " mm "));
      openArea(f.Perfs.OpenArea());
      break;
    case 3:
      expectLabel(page, g, r.x(0.56), r.y(0.14), labelText("EdSlotdy1", " mm "));
      expectLabel(page, g, r.x(0.56), r.y(0.35), labelText("EdSlotDy2", " mm "));
      expectLabel(page, g, r.x(0.58), r.y(0.88), labelText("EdslotDl", " mm "));
      expectLabel(page, g, r.x(0.72), r.y(0.47), labelText("EdSlotDmD", " mm "));
      expectLabel(page, g, r.x(0.83), r.y(0.62), labelText("EdSlotdx1", " mm "));
      openArea(f.Slots.OpenArea());
      break;
    case 4:
      expectLabel(page, g, r.x(0.56), r.y(0.35), labelText("TxtPanelMass", " kg/m²"));
      // The default panel is no board of the list: the page names none.
      EXPECT_EQ(window->prints().panelMaterialName(), QString());
      break;
    // The plain page has no facing, so no open area may appear.
    default:
      EXPECT_FALSE(page.contains("Open area:"));
  }
}

// Eight cases between them cover each input page, cloth on and off the plain page, two layers, a
// light wall with and without insulation, every perforation pattern, and both ratings.
INSTANTIATE_TEST_SUITE_P(
    Absorbers, ReportVariants,
    ::testing::Values(Variant{"Plain", 0, false, false, false, false, 0, true},
                      Variant{"PlainClothInTheDrawing", 0, true, false, false, false, 0, false},
                      Variant{"SlatsClothTwoLayersLightWall", 1, true, true, true, false, 0, false},
                      Variant{"PerforatedSquare", 2, false, false, false, false, 0, true},
                      Variant{"PerforatedDiamondTwoLayers", 2, false, true, false, false, 1, false},
                      Variant{"PerforatedRectangleClothInsulated", 2, true, false, true, true, 2,
                              false},
                      Variant{"SlotsClothTwoLayers", 3, true, true, false, false, 0, true},
                      Variant{"PanelTwoLayersLightWall", 4, false, true, true, false, 0, false}),
    testing::CaseName());

TEST_F(Report, InchesOnUsLetterWithTheNrcRating) {
  // The settings chosen here are expected to start the window with inches and NRC shown, and the
  // assertion below checks the second.
  writeIni("[Settings]\nUnitsOfMeasurement=1\nCriterion=1\n");
  start();
  window->inputPages()->setCurrentIndex(1);
  ASSERT_TRUE(find<QToolButton>("SBNRC_Aw")->isChecked());
  const PdfPage page = exportPage();
  const PdfGeometry g(Units::inches);
  const Rules r(g.heightPx);
  // US Letter is 8.5 by 11 inches, which is 612 by 792 points.
  EXPECT_NEAR(page.width, 612, 0.5);
  EXPECT_NEAR(page.height, 792, 0.5);
  expectTable(page, g);
  expectRating(page, g);
  expectLabel(page, g, r.x(0.56), r.y(0.14), labelText("EdSlatd1", " in "));
  expectLabel(page, g, r.x(0.2), r.y(0.93), labelText("EdInnerThickness", " in "));
}

// A Layers construction: its section with each element's number and depth, and under it the
// backing and each element in words with its values, the table and the rating as for any.
TEST_F(Report, ALayersConstructionPrintsItsSectionAndItsElements) {
  start();
  document->replaceConstruction(PerforatedCeiling());
  const PdfPage page = exportPage();
  const PdfGeometry g(Units::mm);
  const Rules r(g.heightPx);
  EXPECT_TRUE(page.contains("Backing: Rigid wall"));
  EXPECT_TRUE(page.contains("Air space: Thickness 160 mm"));
  EXPECT_TRUE(
      page.contains("Porous layer: Model Delany-Bazley, Thickness 40 mm, Flow resistivity 12000"));
  EXPECT_TRUE(page.contains("Perforated board: Board thickness 12.5 mm, Hole radius 4 mm,"));
  // The section's depths, below the drawing's body and above the list.
  for (const char* depth : {"160", "40", "12.5"}) {
    bool found = false;
    for (const PdfWord& w : page.words) {
      if (w.text == depth && w.yMin > g.Y(r.BY()) && w.yMin < g.Y(r.y(0.55))) found = true;
    }
    EXPECT_TRUE(found) << depth;
  }
  expectTable(page, g);
  expectRating(page, g);
}

TEST_F(Report, NumbersInTheUsersFormatAndTheOpenAreaInTheUsersLanguage) {
  // The locale is set before start so that the window takes it from the beginning. The table is
  // then expected with a comma as the decimal separator.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  writeIni("[Settings]\nLanguage=2\n");
  start();
  window->inputPages()->setCurrentIndex(3);
  const PdfPage page = exportPage();
  const PdfGeometry g(Units::mm);
  expectTable(page, g, ",");
  EXPECT_TRUE(page.contains("Offene Fläche:"));
  // One language on the page: the window's.
  EXPECT_TRUE(page.contains("Frequenz (Hz)"));
  EXPECT_TRUE(page.contains("alpha diffus"));
  EXPECT_FALSE(page.contains("Frequency (Hz)"));
  EXPECT_FALSE(page.contains("alpha random"));
  // The ampersand marks the mnemonic and is removed before comparing the action's text.
  EXPECT_EQ(find<QAction>("miExportPdf")->text().remove(QLatin1Char('&')),
            QString::fromUtf8("Als PDF exportieren\u2026"));
}

// A panel's page names the board chosen in the panel's surface-mass calculator.
TEST_F(Report, ThePanelBoardIsTheOneChosenInTheCalculator) {
  start();
  window->inputPages()->setCurrentIndex(4);
  // The calculator dialog is answered by choosing list item 3 and accepting. The page should then
  // name that board.
  dialogs.dialogAnswers.push_back([](QDialog& d) {
    dynamic_cast<TCalcMSurfForm&>(d).PanelMaterialListChange(3);
    return QDialog::Accepted;
  });
  find<QToolButton>("SBCalcMSurf")->click();
  const QString chosen = QString::fromStdString(window->panelMaterials().Items[3].Name);
  // The test needs item 3 to differ from item 0, or the chosen board could not be told from the
  // default.
  ASSERT_NE(chosen, QString::fromStdString(window->panelMaterials().Items[0].Name));
  const PdfPage page = exportPage();
  const PdfGeometry g(Units::mm);
  const Rules r(g.heightPx);
  expectLabel(page, g, r.x(0.56), r.y(0.45), chosen);
}

TEST_F(Report, ExportCancelledOrImpossible) {
  start();
  // With no file answer queued, the export is cancelled, and a cancel is no error.
  window->prints().exportPdf();  // no answer: cancelled
  EXPECT_TRUE(dialogs.errors.isEmpty());
  // A path inside a folder that does not exist: the export must report one error naming the file
  // and leave no file behind.
  dialogs.fileAnswers.push_back(file("missing folder/report.pdf"));
  window->prints().exportPdf();
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].contains("report.pdf")) << dialogs.errors[0].toStdString();
  EXPECT_FALSE(QFile::exists(file("missing folder/report.pdf")));
}

TEST_F(Report, ExportIsOnTheFileMenuAfterPrint) {
  start();
  QAction* print = find<QAction>("miPrint");
  QAction* exportPdf = find<QAction>("miExportPdf");
  ASSERT_TRUE(print && exportPdf);
  EXPECT_TRUE(print->isEnabled());
  EXPECT_TRUE(find<QToolButton>("SBPrint")->isEnabled());
  // The File menu is taken as the first object the Print action is attached to. With none, the
  // empty list makes the check below fail.
  const QList<QAction*> actions =
      print->associatedObjects().isEmpty()
          ? QList<QAction*>()
          : qobject_cast<QMenu*>(print->associatedObjects()[0])->actions();
  const qsizetype at = actions.indexOf(print);
  ASSERT_GE(at, 0);
  // value() returns null past the end, so Print being last in the menu fails this check instead of
  // reading out of range.
  EXPECT_EQ(actions.value(at + 1), exportPdf);
  dialogs.fileAnswers.push_back(file("menu.pdf"));
  exportPdf->trigger();
  EXPECT_TRUE(QFile::exists(file("menu.pdf")));
}

// The print dialog answered by choosing a PDF file as the printer.
std::function<int(QDialog&)> PrintToFile(const QString& path) {
  // Any dialog other than a print dialog is rejected. A print dialog is answered by printing to an
  // A4 PDF file at `path`, which the test then reads like an export.
  return [path](QDialog& dialog) {
    auto* printDialog = qobject_cast<QPrintDialog*>(&dialog);
    if (!printDialog) return int(QDialog::Rejected);
    printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    printDialog->printer()->setOutputFileName(path);
    printDialog->printer()->setPageSize(QPageSize(QPageSize::A4));
    return int(QDialog::Accepted);
  };
}

TEST_F(Report, PrintShowsThePrintDialogAndLeavesTheClipboardAlone) {
  start();
  QGuiApplication::clipboard()->setText(QStringLiteral("the user's own text"));
  // The αw rating is shown so that the caption checked on the printed page below exists.
  if (find<QToolButton>("SBNRC_Aw")->isChecked()) find<QToolButton>("SBNRC_Aw")->click();
  // The new flow resistivity is typed without calculating. The model holding 12000 and nothing
  // being stale afterwards show that printing calculated first.
  edit("EdInnerR1")->setText("12000");  // printing calculates first
  dialogs.dialogAnswers.push_back(PrintToFile(file("printed.pdf")));
  QTest::mouseClick(find<QToolButton>("SBPrint"), Qt::LeftButton);
  ASSERT_EQ(dialogs.executed.size(), 1);
  EXPECT_EQ(dialogs.executed[0], "PrintDialog1");
  EXPECT_FALSE(stale());
  EXPECT_EQ(model().Layer(0).R1, 12000);
  const QList<PdfPage> pages = ReadPdfPages(file("printed.pdf"));
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains("Sound Absorption Prediction 3.0.4"));
  EXPECT_TRUE(pages[0].contains("12000 Rayl/m"));
  EXPECT_TRUE(pages[0].contains(":" + label("LbAw")->text()));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own text");
  EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

// No dialog answer is queued, so the print dialog runs once and is cancelled without an error.
TEST_F(Report, ACancelledPrintDialogPrintsNothing) {
  start();
  find<QAction>("miPrint")->trigger();
  EXPECT_EQ(dialogs.executed.size(), 1);
  EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(Report, NothingIsPrintedWhenTheCalculationStops) {
  start();
  // Text that is no number stops the calculation before any dialog opens. The only outcome is the
  // error naming the input.
  edit("EdInnerR1")->setText("x");
  window->prints().print();
  EXPECT_TRUE(dialogs.executed.isEmpty());
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(dialogs.errors[0], "Flow resistivity of the inner layer: 'x' is not a number");
}

TEST_F(Report, APrinterThatCannotStartIsReported) {
  start();
  // The printer's output file lies in a folder that does not exist, so printing cannot begin and
  // one error is expected.
  dialogs.dialogAnswers.push_back(PrintToFile(file("no such folder/printed.pdf")));
  window->prints().print();
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].startsWith("The report could not be printed"))
      << dialogs.errors[0].toStdString();
}

// ---- orvik-calc ---------------------------------------------------------------------------

class CalcReport : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString file(const QString& name) const { return dir_.path() + "/" + name; }
  // Writes a job file holding a model with the given absorber and layer count. `panel`, when
  // given, changes the facing's panel before the job is saved.
  QString writeJob(const QString& name, TAbsorber absorber, bool twoLayers,
                   void (*panel)(TAPanel&) = nullptr) {
    Construction model;
    model.SetAbsorber(absorber);
    model.SetTwoLayers(twoLayers);
    if (panel) model.UpdateFacing([panel](TFacingParameter& f) { panel(f.ThePanel); });
    JobHeader job;
    job.JobName = "Library";
    job.JobNo = "L-3";
    TOrvikState state;
    QFile f(file(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(
        JobDocumentText(job, model, state, {"3.0", "4", "1"}, std::chrono::system_clock::now())));
    return f.fileName();
  }
  // Runs the command line with the PDF writer. Standard error must stay empty on every run, and
  // standard output is returned only when asked for.
  int run(const QStringList& args, std::string* out = nullptr) {
    std::vector<std::string> argv = {"orvik-calc"};
    for (const QString& a : args) argv.push_back(a.toStdString());
    std::ostringstream o, e;
    ReportSupport reports;
    reports.writer = &writer_;
    const int status = RunCli(argv, o, e, reports);
    if (out) *out = o.str();
    EXPECT_EQ(e.str(), "");
    return status;
  }

 private:
  QTemporaryDir dir_;
  PdfReportWriter writer_;
};

// The JSON run and the report run use the same job, so each value, octave and rating on the page
// must match what the JSON gives.
TEST_F(CalcReport, TheReportHoldsWhatTheJsonOutputSays) {
  const QString job = writeJob("library.abs", TAbsorber::taPerforated, true);
  std::string json;
  ASSERT_EQ(run({"--format", "json", job}, &json), 0);
  const nlohmann::json j = nlohmann::json::parse(json);
  ASSERT_EQ(run({"--report", file("library.pdf"), job}), 0);
  const QList<PdfPage> pages = ReadPdfPages(file("library.pdf"));
  ASSERT_EQ(pages.size(), 1);
  const PdfPage& page = pages[0];
  EXPECT_TRUE(page.contains("Sound Absorption Prediction 3.0.4"));
  EXPECT_TRUE(page.contains("JobName:Library"));
  EXPECT_TRUE(page.contains("Job No.:L-3"));
  EXPECT_TRUE(page.contains("File name:library.abs"));
  const PdfGeometry g(Units::mm);
  const Rules r(g.heightPx);
  for (int band : kFileBands) {
    const double value = j["alpha_random"][band].get<double>();
    EXPECT_EQ(page.wordCentredAt(g.X(r.U(52)), g.Y(r.U(5 * band + 138))), Fixed2(value)) << band;
  }
  for (int k : kRatedOctaves) {
    EXPECT_EQ(page.wordsAt(g.X(r.U(62)), g.Y(r.U(15 * k + 133)), 1),
              Fixed2(j["octave_rounded"][k].get<double>()))
        << k;
  }
  QString rating = ":" + Fixed2(j["alpha_w"].get<double>());
  const std::string shape = j["shape_indicator"].get<std::string>();
  // A non-empty shape indicator follows αw in parentheses as a second word, so the count is 1 or
  // 2.
  if (!shape.empty()) rating += " (" + QString::fromStdString(shape) + ")";
  EXPECT_EQ(page.wordsAt(g.X(r.XR() + r.U(8)), g.Y(r.U(136)), shape.empty() ? 1 : 2, 0.6, 6),
            rating);
  // The inputs as the window would show the model's values.
  EXPECT_EQ(page.wordsAt(g.X(r.x(0.5)), g.Y(r.above(0.07)), 2), "10000 Rayl/m");
  EXPECT_TRUE(page.contains("Open area:"));
}

TEST_F(CalcReport, OnePdfPerJobInAFolder) {
  const QString plain = writeJob("plain.abs", TAbsorber::taPlain, false);
  const QString panel = writeJob("panel.abs", TAbsorber::taPanel, false);
  // A report path ending in a slash names a folder, which gets one PDF per job named after the
  // job's file.
  ASSERT_EQ(run({"--units", "inches", "--report", file("out/"), plain, panel}), 0);
  for (const char* name : {"out/plain.pdf", "out/panel.pdf"}) {
    const QList<PdfPage> pages = ReadPdfPages(file(name));
    ASSERT_EQ(pages.size(), 1) << name;
    EXPECT_NEAR(pages[0].width, 612, 0.5);
    EXPECT_TRUE(pages[0].contains("1.968 in")) << name;
  }
  // A panel is named after a board only when its data are that board's.
  const QList<PdfPage> panelPage = ReadPdfPages(file("out/panel.pdf"));
  ASSERT_FALSE(panelPage.isEmpty());
  EXPECT_FALSE(panelPage[0].contains("Standard Gib Board"));
  // These panel values are expected to match the list's fibre cement board, so this page must name
  // that board and not the default's.
  const QString fibreCement = writeJob("fibre.abs", TAbsorber::taPanel, false, [](TAPanel& p) {
    p.EI = 268;
    p.Rbeam = 1;
  });
  ASSERT_EQ(run({"--report", file("fibre.pdf"), fibreCement}), 0);
  const QList<PdfPage> fibrePage = ReadPdfPages(file("fibre.pdf"));
  ASSERT_FALSE(fibrePage.isEmpty());
  EXPECT_TRUE(fibrePage[0].contains("Fibre Cement"));
  EXPECT_FALSE(fibrePage[0].contains("Standard Gib Board"));
}

TEST(CalcReportProgram, WritesAReportWithoutADisplay) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcess calc;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // With every display variable removed, the program has to write its report with no display at
  // all. With no job given, it calculates the default construction.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  calc.setProcessEnvironment(env);
  calc.start(QStringLiteral(ORVIK_CALC), {"--report", dir.path() + "/default.pdf"});
  // The process gets up to 60 seconds to finish.
  ASSERT_TRUE(calc.waitForFinished(60000));
  EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
  EXPECT_EQ(calc.readAllStandardError(), "");
  EXPECT_TRUE(calc.readAllStandardOutput().contains("Default construction"));
  const QList<PdfPage> pages = ReadPdfPages(dir.path() + "/default.pdf");
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains("Sound Absorption Prediction 3.0.4"));
}

}  // namespace
}  // namespace orvik::testing
