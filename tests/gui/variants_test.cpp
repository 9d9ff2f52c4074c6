// Variants, the test specimen's size and the CSV export, through the main window: keeping,
// restoring, renaming, moving, removing and saving variants, adding job files as variants,
// the specimen dialog and label, and the export read back in both kinds of locale.
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "app/commands/export_commands.h"
#include "app/commands/sample_size_commands.h"
#include "app/variants/variant_commands.h"
#include "app/variants/variant_legend.h"
#include "app/variants/variant_styles.h"
#include "app/variants/variants_page.h"
#include "driver/calculation.h"
#include "gui/window_fixture.h"
#include "i18n/language.h"
#include "i18n/qt_numbers.h"
#include "model/job_file.h"
#include "support/csv_reader.h"
#include "support/layer_stacks.h"
#include "support/model_compare.h"
#include "tools/sample_size_dialog.h"

namespace orvik::testing {
namespace {

// Fixture for the variant tests, built on the window fixture: it gives short ways to reach the
// document's variant list, the variants page, the absorption chart and the page's table. The
// Specimen and Export suites derive from it.
class Variants : public WindowTest {
 protected:
  const VariantList& variants() const { return document->variants(); }
  VariantsPage* page() const { return window->resultsView()->variantsPage(); }
  AbsorptionChart* chart() const { return window->resultsView()->absorptionChart(); }
  // Reads the text of a variants-table cell. Row r is the variant at index r. Column 0 holds the
  // name, 1 alpha_w, 2 the class letter, 3 NRC and 4 SAA. From column 5 on come the rounded octave
  // values, with column c showing OctaveRounded[c - 2], so column 10 shows OctaveRounded[8].
  QString cell(int row, int column) const { return page()->table()->item(row, column)->text(); }

  // Keeps a variant through the toolbar button; the first test also uses the Ctrl+K shortcut, so
  // both paths are covered.
  void keep() { QTest::mouseClick(find<QToolButton>("SBKeepVariant"), Qt::LeftButton); }
  void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }

  // A job file of `model`.
  QString job(const QString& name, const Construction& model) {
    // Writes `model` under the fixture's file folder with a default header and state, and returns
    // the path so it can be queued as a dialog answer.
    const QString path = file(name);
    SaveJobDocument(path.toStdString(), JobHeader(), model, TOrvikState(), {"3.0", "4", "1"});
    return path;
  }
};

// Before anything is kept, the empty-page label shows and the chart has 4 series; each kept
// variant adds one curve, so two variants give 4 + 2 = 6.
TEST_F(Variants, KeptWithTheirResultsAndDrawnAsCurvesOfTheirOwn) {
  start();
  EXPECT_TRUE(find<QLabel>("LbVariantsEmpty")->isVisibleTo(page()));
  EXPECT_EQ(chart()->seriesCount(), 4);
  keep();
  edit("EdInnerR1")->setText("20000");  // kept on its own: the inputs are read first
  window->inputPages()->setCurrentIndex(1);
  find<QCheckBox>("CBdoublelayers")->setChecked(true);
  find<QCheckBox>("CBWallType")->setChecked(true);
  // The shortcut keeps the second variant after the first page's field and the slats page's check
  // boxes have been changed.
  QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
  ASSERT_EQ(variants().size(), 2);
  EXPECT_FALSE(find<QLabel>("LbVariantsEmpty")->isVisibleTo(page()));

  // The first variant was kept from the starting inputs, whose resistivity is 7000.
  EXPECT_EQ(variants().at(0).name, QStringLiteral("Plain \u00b7 50 mm"));
  EXPECT_EQ(variants().at(0).model.Layer(0).R1, 7000);
  // The second one is what the inputs said when it was kept, with its own results.
  const Variant& slats = variants().at(1);
  EXPECT_TRUE(slats.name.startsWith(QStringLiteral("Slats ")));
  EXPECT_TRUE(slats.name.endsWith(QStringLiteral(" \u00b7 2\u00d750 mm \u00b7 light wall")))
      << slats.name.toStdString();
  EXPECT_EQ(slats.model.Layer(0).R1, 20000);
  CalculationResults direct;
  Evaluate(slats.model, direct);
  // The kept results equal a direct evaluation of the kept model, so keeping computes from the
  // model it stores.
  EXPECT_EQ(slats.results.AlphaRandom, direct.AlphaRandom);
  EXPECT_NE(slats.style, variants().at(0).style);

  // On the chart: a curve each, named in the legend under it.
  ASSERT_EQ(chart()->seriesCount(), 6);
  EXPECT_EQ(window->resultsView()->variantLegend()->names(),
            (QStringList{variants().at(0).name, slats.name}));
  EXPECT_TRUE(window->resultsView()->variantLegend()->isVisibleTo(window.get()));
  // Making the results stale hides the legend and clears the ratings label until the next
  // calculation.
  makeStale();
  EXPECT_FALSE(window->resultsView()->variantLegend()->isVisibleTo(window.get()));
  EXPECT_EQ(label("LbTableRatings")->text(), "");
  window->calculate();
  for (int i = 0; i < 2; ++i) {
    // Variant i's curve is series 4 + i; its point k belongs to band k + 4, so point 10 is band
    // 14.
    const QList<QPointF> points = chart()->points(4 + i);
    ASSERT_EQ(points.size(), 24);
    EXPECT_EQ(points[10].y(), variants().at(i).results.AlphaRandom[14]);
  }
  // On the page: the ratings as the results show them.
  EXPECT_EQ(page()->table()->rowCount(), 2);
  EXPECT_EQ(cell(1, 0), slats.name);
  // Only the start of the alpha_w cell is compared with the four-digit form; the cell may hold
  // more after it.
  EXPECT_TRUE(cell(1, 1).startsWith(numbers::FixedPrecision(slats.results.AlphaWValue, 4, 2)));
  // The class cell is the single character of AbsorptionClass.
  EXPECT_EQ(cell(1, 2), QString(QChar(slats.results.AbsorptionClass)));
  EXPECT_EQ(cell(1, 3), numbers::Fixed(slats.results.NRCValue, 2));
  EXPECT_EQ(cell(1, 4), numbers::Fixed(slats.results.SAAValue, 2));
  EXPECT_EQ(cell(1, 5), numbers::Fixed(slats.results.OctaveRounded[3], 2));
  EXPECT_EQ(cell(1, 10), numbers::Fixed(slats.results.OctaveRounded[8], 2));
  // The Table page shows the construction's SAA beside its NRC.
  EXPECT_EQ(label("LbTableRatings")->text(), "NRC " + numbers::Fixed(results().NRCValue, 2) +
                                                 "    SAA " +
                                                 numbers::Fixed(results().SAAValue, 2));

  // The impedance chart draws each variant's locus.
  ImpedanceChart* impedance = window->resultsView()->impedanceChart();
  // With two variants the impedance chart has 23 series. The second variant's locus is series 22,
  // and its point 5 is band 9 (offset 4 again).
  ASSERT_EQ(impedance->seriesCount(), 23);
  EXPECT_EQ(impedance->points(22)[5], QPointF(slats.results.SurfaceImpedance[9].Real,
                                              slats.results.SurfaceImpedance[9].Imaginary));
  // Tagging that point is expected to label it "160".
  impedance->tagPoint(22, 5);
  EXPECT_EQ(impedance->tagText(), "160");

  // The normal-incidence curves follow while the normal-incidence curve is shown.
  Construction normal = model();
  // Turning on the normal-incidence curve adds one more curve per variant, 6 + 2 = 8. Series 7 is
  // the second variant's, and its point 10 is band 14.
  normal.SetShowAlphaNormal(true);
  document->setConstruction(normal);
  window->calculate();
  ASSERT_EQ(chart()->seriesCount(), 8);
  EXPECT_EQ(chart()->points(7)[10].y(), slats.results.AlphaNormal[14]);
}

// Three keeps: the first is named by kind and depth. The second differs only in resistivity, so "
// · 12000 Rayl/m" is appended. The third repeats the second and takes " (2)".
TEST_F(Variants, ANameTellsAVariantFromThoseOfTheSameKind) {
  start();
  keep();
  edit("EdInnerR1")->setText("12000");
  keep();
  keep();
  ASSERT_EQ(variants().size(), 3);
  EXPECT_EQ(variants().at(1).name, QStringLiteral("Plain \u00b7 50 mm \u00b7 12000 Rayl/m"));
  EXPECT_EQ(variants().at(2).name, QStringLiteral("Plain \u00b7 50 mm \u00b7 12000 Rayl/m (2)"));
}

// A stack is named by its line; two stacks of the same elements by their porous layers'
// resistivities, and then their models.
TEST_F(Variants, AStackIsNamedByItsLine) {
  start();
  document->replaceConstruction(SlatsOverWoolOnAir());
  keep();
  Construction other = SlatsOverWoolOnAir();
  // Element 1 of this stack is the porous layer; std::get throws if it holds another alternative.
  // Only its resistivity is changed, to 15000.
  other.UpdateLayerElement(1, [](LayerElement& e) { std::get<PorousLayer>(e).sample.R1 = 15000; });
  document->setConstruction(other);
  keep();
  // With the same elements and resistivity, the light wall is what sets the third name apart.
  other.SetOnLightWall(true);
  document->setConstruction(other);
  keep();
  ASSERT_EQ(variants().size(), 3);
  EXPECT_EQ(variants().at(0).name, QStringLiteral("Slats 20 mm · 50 mm wool · 100 mm air"));
  EXPECT_EQ(variants().at(1).name,
            QStringLiteral("Slats 20 mm · 50 mm wool · 100 mm air · 15000 Rayl/m"));
  EXPECT_EQ(variants().at(2).name,
            QStringLiteral("Slats 20 mm · 50 mm wool · 100 mm air · light wall"));
}

TEST_F(Variants, RestorePutsTheConstructionBackIntoTheInputs) {
  start();
  // The variant is kept from page 3, which restoring must bring back.
  window->inputPages()->setCurrentIndex(3);  // slots
  find<QCheckBox>("CBWallType")->setChecked(true);
  edit("EdInnerR1")->setText("9000");
  keep();
  // A copy, since the list is changed below.
  const Variant kept = variants().at(0);
  window->inputPages()->setCurrentIndex(0);
  find<QCheckBox>("CBWallType")->setChecked(false);
  edit("EdInnerR1")->setText("15000");
  // Reference values of 0.3 for bands 4 to 24, turned into the reference curve by setReference.
  for (int band = 4; band <= 24; ++band) window->resultsView()->setRefCell(band, "0.3");
  window->curves().setReference();
  // A precondition: the current results must differ from the kept ones, or restoring could not be
  // seen.
  ASSERT_NE(results().AlphaRandom, kept.results.AlphaRandom);

  page()->setCurrent(0);
  click("BtnRestoreVariant");
  EXPECT_TRUE(stale());  // the usual rule: the results wait for the next calculation
  // Restoring also goes back to the input page the variant was kept on.
  EXPECT_EQ(window->inputPages()->currentIndex(), 3);
  EXPECT_EQ(edit("EdInnerR1")->text(), "9000");
  EXPECT_TRUE(find<QCheckBox>("CBWallType")->isChecked());
  // The reference curve is the comparison's, not the variant's.
  EXPECT_TRUE(model().ShowReference());
  EXPECT_EQ(model().Reference(10), 0.3);

  // Reading the inputs gives the kept construction back, and its results.
  ASSERT_TRUE(window->calculate());
  // What calculating after restoring must produce: the kept model, but with the current reference
  // copied band by band, since the reference stays the comparison's.
  Construction expected = kept.model;
  expected.SetShowReference(true);
  for (int band = 0; band < kBandCount; ++band)
    expected.SetReference(band, model().Reference(band));
  // Stored fields of the calculated model against that expectation.
  ExpectSameStoredFields(JobHeader(), model(), JobHeader(), expected);
  EXPECT_EQ(results().AlphaRandom, kept.results.AlphaRandom);
  EXPECT_FALSE(stale());
}

TEST_F(Variants, RenameMoveAndRemoveKeepEachCurveItsStyle) {
  start();
  // Three variants with resistivities 7000, 8000 and 9000, at indices 0 to 2.
  for (const char* r1 : {"7000", "8000", "9000"}) {
    edit("EdInnerR1")->setText(r1);
    keep();
  }
  ASSERT_EQ(variants().size(), 3);
  const int styleOfLast = variants().at(2).style;

  page()->setCurrent(1);
  // The name typed with surrounding spaces is stored trimmed, as "Option B".
  dialogs.inputAnswers.push_back(QStringLiteral("  Option B  "));
  click("BtnRenameVariant");
  EXPECT_EQ(variants().at(1).name, "Option B");
  // The rename dialog is offered the variant's current name as its default.
  ASSERT_EQ(dialogs.inputDefaults.size(), 1);
  EXPECT_EQ(dialogs.inputDefaults[0], QStringLiteral("Plain \u00b7 50 mm \u00b7 8000 Rayl/m"));
  dialogs.inputAnswers.push_back(QStringLiteral("   "));  // a blank name is not taken
  click("BtnRenameVariant");
  EXPECT_EQ(variants().at(1).name, "Option B");

  page()->setCurrent(2);
  // Moving index 2 up swaps it with "Option B". The style travels with the variant, and the
  // selection follows it to index 1.
  click("BtnVariantUp");
  EXPECT_EQ(variants().at(1).model.Layer(0).R1, 9000);
  EXPECT_EQ(variants().at(1).style, styleOfLast);
  EXPECT_EQ(page()->current(), 1);
  EXPECT_EQ(variants().at(2).name, "Option B");

  page()->setCurrent(0);
  // Removing index 0 (7000) leaves [9000 with styleOfLast, "Option B"]. The chart drops to 4 + 2
  // series, and series 5 is now the second variant, with point 3 being band 7.
  click("BtnRemoveVariant");
  ASSERT_EQ(variants().size(), 2);
  EXPECT_EQ(variants().at(0).style, styleOfLast);
  EXPECT_EQ(chart()->seriesCount(), 6);
  EXPECT_EQ(chart()->points(5)[3].y(), variants().at(1).results.AlphaRandom[7]);
  // A variant kept now takes the style that was given up.
  keep();
  // The freed style is expected to be 0, so a given-up style is taken again by the next keep.
  EXPECT_EQ(variants().at(2).style, 0);
}

TEST_F(Variants, TwelveAtMost) {
  start();
  // Fills the list to its limit; the 12 variants must carry 12 distinct styles.
  for (int i = 0; i < VariantList::kMaxVariants; ++i) keep();
  ASSERT_EQ(variants().size(), 12);
  std::set<int> styles;
  for (const Variant& v : variants().items()) styles.insert(v.style);
  EXPECT_EQ(styles.size(), 12u);
  // One keep past the limit fails, leaves the list at 12 and shows one message. The chart keeps 4
  // + 12 = 16 series.
  EXPECT_FALSE(window->variants().keep());
  EXPECT_EQ(variants().size(), 12);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith("At most 12 variants"));
  EXPECT_EQ(chart()->seriesCount(), 16);
}

// Long names take fewer columns rather than being cut, as long as the legend stays within
// six rows; only then are they elided (the whole name in the tool tip).
TEST(VariantLegendLayout, LongNamesTakeFewerColumnsBeforeTheyAreCut) {
  // The legend is tested on its own, fed a plain list whose entries share default results.
  VariantList list;
  const CalculationResults results;
  const QString longName =
      QStringLiteral("Perforated 6/13.5 \u00b7 2\u00d750 mm \u00b7 light wall");
  VariantLegend legend;
  legend.resize(560, 60);
  legend.show();
  // Each added name gets the list's current size appended, so no two names are equal. The legend
  // is shown again after every batch.
  const auto add = [&](const QString& name, int times) {
    for (int i = 0; i < times; ++i)
      list.add(name + QString::number(list.size()), Construction(), results);
    legend.Show(list);
  };
  add(QStringLiteral("Plain \u00b7 "), 3);
  // Three short names fit in three columns with nothing cut.
  EXPECT_EQ(legend.columns(), 3);
  EXPECT_EQ(legend.shownNames(), legend.names());
  add(longName, 1);
  // One long name drops the column count below three, yet every name is still shown whole.
  EXPECT_LT(legend.columns(), 3);
  EXPECT_EQ(legend.shownNames(), legend.names()) << "four names fit in fewer columns";
  add(longName, 8);  // twelve: six rows of two at most
  EXPECT_GE(legend.columns(), 2);
  EXPECT_EQ(legend.names().size(), 12);
  // Widening the legend brings back three columns with nothing elided.
  legend.resize(1400, 60);  // a wide window has room for all three columns
  EXPECT_EQ(legend.columns(), 3);
  EXPECT_EQ(legend.shownNames(), legend.names());
}

TEST_F(Variants, TwelveStylesDifferInMarkerAndInColourOrDash) {
  // Every unordered pair of styles is checked once, with b always after a.
  for (int a = 0; a < kVariantStyleCount; ++a) {
    for (int b = a + 1; b < kVariantStyleCount; ++b) {
      const CurveStyle& s = VariantStyle(a);
      const CurveStyle& t = VariantStyle(b);
      // Greyscale keeps shapes and dashes: every pair differs in its marker.
      EXPECT_TRUE(s.marker != t.marker || s.filled != t.filled) << a << " " << b;
      // Apart from the marker, each pair must also differ in colour or in pen.
      EXPECT_TRUE(s.colour != t.colour || s.pen != t.pen) << a << " " << b;
    }
  }
}

TEST_F(Variants, JobFilesAddedAsVariants) {
  start();
  Construction slats, panel;
  slats.SetAbsorber(TAbsorber::taSlat);
  panel.SetAbsorber(TAbsorber::taPanel);
  panel.SetSpecimen({2.4, 2.7});
  const QString a = job("Option A.abs", slats);
  const QString b = job("Option B.abs", panel);
  // A file whose content is not a job, so reading it fails.
  QFile broken(file("broken.abs"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("nothing to see");
  broken.close();
  const Construction before = model();

  // One answer of four paths. The broken file is skipped with one error. "Option A" appears twice,
  // so the second copy is named "Option A (2)", and three variants result.
  dialogs.fileListAnswers.push_back({a, file("broken.abs"), b, a});
  find<QAction>("miAddJobAsVariant")->trigger();
  ASSERT_EQ(variants().size(), 3);
  EXPECT_EQ(variants().at(0).name, "Option A");
  EXPECT_EQ(variants().at(1).name, "Option B");
  EXPECT_EQ(variants().at(2).name, "Option A (2)");
  CalculationResults direct;
  // The variant's results are evaluated at the specimen size stored in its file.
  Evaluate(panel, direct, {2.4, 2.7});
  EXPECT_EQ(variants().at(1).results.AlphaRandom, direct.AlphaRandom);
  EXPECT_EQ(variants().at(1).model.Specimen(), (SpecimenSize{2.4, 2.7}));
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].contains("broken.abs\" could not be read"))
      << dialogs.errors[0].toStdString();
  // The construction being edited is not touched.
  ExpectSameStoredFields(JobHeader(), model(), JobHeader(), before);
  // Adding variants changes the job, so the document is left unsaved.
  EXPECT_FALSE(document->saved());

  // An empty list stands for a cancelled dialog: nothing is added.
  dialogs.fileListAnswers.push_back({});  // cancelled
  find<QAction>("miAddJobAsVariant")->trigger();
  EXPECT_EQ(variants().size(), 3);
}

TEST_F(Variants, AVariantSavedAsAJobFileReadsBackAsItsConstruction) {
  start();
  window->inputPages()->setCurrentIndex(2);
  edit("EdInnerR1")->setText("11000");
  // The variant belongs to the job it was kept from: its name goes with it.
  edit("edJobName")->setText("Library");
  keep();
  edit("edJobName")->setText("Another job");
  page()->setCurrent(0);
  dialogs.fileAnswers.push_back(file("kept.abs"));
  click("BtnSaveVariant");
  // The save dialog is offered one preset name.
  ASSERT_EQ(dialogs.savePresets.size(), 1);
  // The name may hold characters a file name cannot.
  EXPECT_FALSE(dialogs.savePresets[0].contains('/') && !dialogs.savePresets[0].startsWith('/'));
  JobHeader job;
  Construction read;
  ReadXmlJobFile(file("kept.abs").toStdString(), job, read);
  ExpectSameStoredFields(JobHeader(), read, JobHeader(), variants().at(0).model);
  // The job name is the one in force when the variant was kept, not the later "Another job".
  EXPECT_EQ(job.JobName, "Library");
  EXPECT_FALSE(document->saved());  // the job itself was not saved
}

// ---- variants kept with the job ---------------------------------------------------------

TEST_F(Variants, KeptWithTheJobThroughSaveAndOpen) {
  start();
  keep();
  edit("EdInnerR1")->setText("20000");
  keep();
  ASSERT_EQ(variants().size(), 2);
  const QString secondName = variants().at(1).name;
  const spectrum secondAlpha = variants().at(1).results.AlphaRandom;
  // Keeping a variant is a change of the job: closing asks.
  EXPECT_TRUE(window->hasUnsavedChanges());
  dialogs.fileAnswers.push_back(file("with variants.abs"));
  // Saving takes the queued path and clears the unsaved state.
  ASSERT_TRUE(window->files().save());
  EXPECT_FALSE(window->hasUnsavedChanges());

  // Renaming, reordering and removing are changes too.
  dialogs.inputAnswers.push_back(QStringLiteral("Soft wool"));
  page()->setCurrent(0);
  click("BtnRenameVariant");
  EXPECT_TRUE(window->hasUnsavedChanges());
  ASSERT_TRUE(window->files().save());
  // Moving and then moving back leaves nothing unsaved. Changes are measured against the saved job
  // rather than counted.
  window->variants().move(0, 1);
  EXPECT_TRUE(window->hasUnsavedChanges());
  window->variants().move(1, 0);
  EXPECT_FALSE(window->hasUnsavedChanges());
  window->variants().remove(1);
  EXPECT_TRUE(window->hasUnsavedChanges());

  // Opening the file brings them back, with their results computed again.
  dialogs.answers.push_back(UserDialogs::Answer::No);
  dialogs.fileAnswers.push_back(file("with variants.abs"));
  window->files().open();
  ASSERT_EQ(variants().size(), 2);
  EXPECT_EQ(variants().at(0).name, "Soft wool");
  EXPECT_EQ(variants().at(1).name, secondName);
  // The reopened variant's results equal the ones computed when it was kept.
  EXPECT_EQ(variants().at(1).results.AlphaRandom, secondAlpha);
  EXPECT_EQ(variants().at(1).model.Layer(0).R1, 20000);
  EXPECT_FALSE(window->hasUnsavedChanges());
  EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
}

TEST_F(Variants, AJobWithoutVariantsIsWrittenAsEver) {
  start();
  dialogs.fileAnswers.push_back(file("plain.abs"));
  ASSERT_TRUE(window->files().save());
  QFile f(file("plain.abs"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Without variants, the written file holds no "variants" text at all.
  EXPECT_FALSE(f.readAll().contains("variants"));
}

TEST_F(Variants, AVariantAddedFromAJobFileKeepsThatJobsName) {
  start();
  Construction slats;
  slats.SetAbsorber(TAbsorber::taSlat);
  JobHeader other;
  other.JobName = "Foyer";
  // A job file written with its own header, whose job name is "Foyer".
  SaveJobDocument(file("foyer.abs").toStdString(), other, slats, TOrvikState(), {"3.0", "4", "1"});
  dialogs.fileListAnswers.push_back({file("foyer.abs")});
  find<QAction>("miAddJobAsVariant")->trigger();
  ASSERT_EQ(variants().size(), 1);
  edit("edJobName")->setText("Concert hall");
  page()->setCurrent(0);
  dialogs.fileAnswers.push_back(file("foyer again.abs"));
  click("BtnSaveVariant");
  JobHeader job;
  Construction read;
  ReadXmlJobFile(file("foyer again.abs").toStdString(), job, read);
  // The saved variant takes the name of the job it came from, not that of the open job.
  EXPECT_EQ(job.JobName, "Foyer");
  EXPECT_EQ(read.Absorber(), TAbsorber::taSlat);
}

// ---- the test specimen -------------------------------------------------------------

class Specimen : public Variants {
 protected:
  // Answers the dialog with these side texts and the button that closes it.
  void answer(const QString& width, const QString& length, bool ok = true) {
    // Queues a handler for the next dialog shown. It fills both side fields and closes with
    // Accepted or Rejected according to `ok`. The strings are captured by value, so they live
    // until the dialog runs.
    dialogs.dialogAnswers.push_back([=](QDialog& d) {
      d.findChild<QLineEdit*>("EdSpecimenWidth")->setText(width);
      d.findChild<QLineEdit*>("EdSpecimenLength")->setText(length);
      return ok ? QDialog::Accepted : QDialog::Rejected;
    });
  }
};

TEST_F(Specimen, SetInTheDialogComputedAndShown) {
  start();
  QLabel* label = find<QLabel>("LbSpecimen");
  // At the standard size the specimen label is hidden.
  EXPECT_FALSE(label->isVisible());
  const spectrum standard = results().AlphaRandom;
  answer("2.4", "2.7");
  find<QAction>("miSpecimenSize")->trigger();
  EXPECT_EQ(dialogs.executed.last(), "TDialogSpecimen");
  EXPECT_EQ(model().Specimen(), (SpecimenSize{2.4, 2.7}));
  CalculationResults direct;
  // The current results equal a direct evaluation of a default construction at 2.4 × 2.7 m.
  Evaluate(Construction(), direct, {2.4, 2.7});
  EXPECT_EQ(results().AlphaRandom, direct.AlphaRandom);
  EXPECT_NE(results().AlphaRandom, standard);
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->text(), QStringLiteral("Specimen 2.4 \u00d7 2.7 m"));

  // Cancelled, or refused: nothing changes.
  answer("3", "3", false);
  find<QAction>("miSpecimenSize")->trigger();
  // Six refused inputs, each giving one error. Index 4 is "0.05", below the 0.1 m limit; "120" is
  // above 100 m. The size stays 2.4 × 2.7.
  for (const char* bad : {"0", "-1", "abc", "", "0.05", "120"}) {
    answer(bad, "2.7");
    window->specimen().setSpecimenSize();
  }
  EXPECT_EQ(dialogs.errors.size(), 6);
  EXPECT_EQ(dialogs.errors[4], "The specimen's width must be from 0.1 to 100 m: '0.05' is not.");
  EXPECT_EQ(model().Specimen(), (SpecimenSize{2.4, 2.7}));

  // Back to the standard size: the label goes, the results are today's.
  dialogs.dialogAnswers.push_back([](QDialog& d) {
    QTest::mouseClick(d.findChild<QPushButton*>("BtnSpecimenStandard"), Qt::LeftButton);
    return QDialog::Accepted;
  });
  // Clicking the specimen label opens the same dialog.
  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_TRUE(model().Specimen().isStandard());
  EXPECT_FALSE(label->isVisible());
  // The results go back to those computed at start.
  EXPECT_EQ(results().AlphaRandom, standard);
}

// The size is kept in the job file, so a new one is work the window does not drop unasked.
TEST_F(Specimen, ANewSizeIsAskedAboutAtClosing) {
  start();
  answer("2.4", "2.7");
  find<QAction>("miSpecimenSize")->trigger();
  window->close();
  // Closing asks whether to save. The window stays open, which is the Cancel case.
  EXPECT_EQ(dialogs.questions, QStringList({"Do you want to save the changes"}));
  EXPECT_TRUE(window->isVisible()) << "Cancel keeps the window";
}

TEST_F(Specimen, InFeetWithInchesAndUnchangedSidesStayExact) {
  // Unit setting 1 shows lengths in feet.
  writeIni("[Settings]\nUnitsOfMeasurement=1\n");
  start();
  dialogs.dialogAnswers.push_back([](QDialog& d) {
    // The width of 3.6 m is shown as 11.81 ft (3.6 × 3.2808 = 11.81088, rounded to two places).
    EXPECT_EQ(d.findChild<QLineEdit*>("EdSpecimenWidth")->text(), "11.81");
    EXPECT_EQ(d.findChild<QLabel*>("EdSpecimenWidthUnit")->text(), "ft");
    d.findChild<QLineEdit*>("EdSpecimenLength")->setText("8");
    return QDialog::Accepted;
  });
  window->specimen().setSpecimenSize();
  // The untouched width stays exactly 3.6 m instead of coming back from 11.81 ft. The length typed
  // as 8 ft is stored as 8 / 3.2808 m.
  EXPECT_EQ(model().Specimen().width, 3.6);
  EXPECT_DOUBLE_EQ(model().Specimen().length, 8 / 3.2808);
  EXPECT_EQ(label("LbSpecimen")->text(), QStringLiteral("Specimen 11.81 \u00d7 8 ft"));
  // The limits in feet, rounded inwards so that each is accepted as typed.
  answer("0.3", "8");
  window->specimen().setSpecimenSize();
  ASSERT_EQ(dialogs.errors.size(), 1);
  // 0.1 m is 0.328 ft, rounded up to 0.33; 100 m is 328.08 ft. The value 0.3 lies below the lower
  // limit.
  EXPECT_EQ(dialogs.errors[0],
            "The specimen's width must be from 0.33 to 328.08 ft: '0.3' is not.");
  // Both limits as shown are accepted, so no further error is added.
  answer("0.33", "328.08");
  window->specimen().setSpecimenSize();
  EXPECT_EQ(dialogs.errors.size(), 1);
}

TEST_F(Specimen, ComesWithTheJobFile) {
  start();
  Construction small;
  small.SetSpecimen({1.2, 5});
  dialogs.fileAnswers.push_back(job("small.abs", small));
  window->files().open();
  // Opening a job takes its specimen size and shows the label.
  EXPECT_EQ(model().Specimen(), (SpecimenSize{1.2, 5}));
  EXPECT_TRUE(label("LbSpecimen")->isVisible());
  EXPECT_EQ(label("LbSpecimen")->text(), QStringLiteral("Specimen 1.2 \u00d7 5 m"));
  dialogs.fileAnswers.push_back(job("standard.abs", Construction()));
  window->files().open();
  // A job at the standard size hides the label again.
  EXPECT_TRUE(model().Specimen().isStandard());
  EXPECT_FALSE(label("LbSpecimen")->isVisible());
}

// ---- CSV export ---------------------------------------------------------------------

class Export : public Variants,
               public ::testing::WithParamInterface<std::pair<QLocale::Language, char>> {};

TEST_P(Export, EverythingShownReadsBackInTheLocalesSpreadsheet) {
  // The parameter pairs a locale with its list separator; the decimal mark follows from it, a
  // comma where ';' separates.
  QLocale::setDefault(QLocale(GetParam().first));
  const char separator = GetParam().second;
  const char decimal = separator == ';' ? ',' : '.';
  start();
  keep();
  edit("EdInnerR1")->setText("15000");
  window->calculate();
  // The comparison curve is set after the new resistivity is calculated, and the variant was kept
  // before that change, so the columns differ.
  window->curves().setComparison();
  for (int band = 4; band <= 24; ++band) {
    // Reference values of 0.25 for bands 4 to 24, written in the locale's number form.
    window->resultsView()->setRefCell(band, numbers::Fixed(0.25, 2));
  }
  window->curves().setReference();
  dialogs.fileAnswers.push_back(file("out.csv"));
  ASSERT_TRUE(window->exports().exportCsv());
  EXPECT_EQ(dialogs.fileFilters.last(), "CSV files (*.csv)");

  QFile f(file("out.csv"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray bytes = f.readAll();
  // The file starts with the UTF-8 byte-order mark, which mid(3) strips before parsing.
  ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  const CsvRows rows = ReadCsv(bytes.mid(3).toStdString(), separator);
  // One header row, 24 band rows, one "construction" heading row, then one ratings row for the
  // current construction and one per variant: 28 rows.
  ASSERT_EQ(rows.size(), 1u + 24u + 1u + 2u);
  const std::string variantColumn = "alpha_random (" + variants().at(0).name.toStdString() + ")";
  EXPECT_EQ(rows[0], (std::vector<std::string>{"frequency_hz", "alpha_random", "alpha_normal",
                                               "impedance_re", "impedance_im", "alpha_reference",
                                               "alpha_comparison", variantColumn}));
  const CalculationResults& r = results();
  for (int band : kScreenBands) {
    // Band b sits at row b - 3, so band 4 is the first row under the header.
    const std::vector<std::string>& row = rows[band - 3];
    ASSERT_EQ(row.size(), 8u);
    EXPECT_EQ(CsvNumber(row[0], decimal), ThirdOctaveFrequencies[band]);
    EXPECT_EQ(CsvNumber(row[1], decimal), r.AlphaRandom[band]);
    EXPECT_EQ(CsvNumber(row[3], decimal), r.SurfaceImpedance[band].Real);
    // A band without a reference value is an empty cell.
    if (band <= 24) {
      EXPECT_EQ(CsvNumber(row[5], decimal), 0.25);
    } else {
      EXPECT_EQ(row[5], "");
    }
    EXPECT_EQ(CsvNumber(row[6], decimal), (*document->comparison())[band]);
    EXPECT_EQ(CsvNumber(row[7], decimal), variants().at(0).results.AlphaRandom[band]);
  }
  EXPECT_EQ(rows[25][0], "construction");
  EXPECT_EQ(rows[26][0], "Current construction");
  EXPECT_EQ(rows[27][0], variants().at(0).name.toStdString());
  // In the ratings rows, column 5 holds SAA and column 4 NRC.
  EXPECT_EQ(CsvNumber(rows[26][5], decimal), r.SAAValue);
  EXPECT_EQ(CsvNumber(rows[27][4], decimal), variants().at(0).results.NRCValue);
}

// Two instances, English with ',' and German with ';', each named by its language.
INSTANTIATE_TEST_SUITE_P(PointAndComma, Export,
                         ::testing::Values(std::pair{QLocale::English, ','},
                                           std::pair{QLocale::German, ';'}),
                         [](const auto& param) {
                           return QLocale::languageToString(param.param.first).toStdString();
                         });

TEST_F(Variants, ExportCancelledOrFailedWritesNothing) {
  start();
  // No file chosen: the export fails quietly.
  dialogs.fileAnswers.push_back(std::nullopt);
  EXPECT_FALSE(window->exports().exportCsv());
  // A path in a missing folder fails with one error, and no file is left behind.
  dialogs.fileAnswers.push_back(file("no such folder/out.csv"));
  EXPECT_FALSE(window->exports().exportCsv());
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_FALSE(QFile::exists(file("no such folder/out.csv")));
}

// ---- languages ----------------------------------------------------------------------

TEST_F(Variants, TheNewCommandsSpeakGerman) {
  start();
  keep();
  app->state.setLanguage(Language::Deutsch);
  // After the language changes, the window is activated so that its texts are set again.
  window->onActivate();
  QTabWidget* pages = window->resultsView()->pages();
  EXPECT_EQ(pages->tabText(pages->indexOf(page())), "Varianten");
  EXPECT_EQ(find<QPushButton>("BtnRestoreVariant")->text(), "Wiederherstellen");
  EXPECT_EQ(page()->table()->horizontalHeaderItem(0)->text(), "Variante");
  // The menus give every item an Alt-letter of its own; the words are the translation's.
  EXPECT_EQ(find<QAction>("miKeepVariant")->text().remove(QLatin1Char('&')),
            "Als Variante behalten");
  EXPECT_EQ(find<QAction>("miKeepVariant")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
  EXPECT_EQ(find<QToolButton>("SBKeepVariant")->toolTip(),
            "Konstruktion und Ergebnisse als Variante behalten");
  // A variant kept now is named in German; the one kept before keeps its name.
  window->inputPages()->setCurrentIndex(1);
  keep();
  // The new variant is kept from the slats page and gets the German kind name "Leisten ".
  EXPECT_TRUE(variants().at(1).name.startsWith("Leisten ")) << variants().at(1).name.toStdString();
  EXPECT_EQ(variants().at(0).name, QStringLiteral("Plain \u00b7 50 mm"));
  const QList<QWidget*> windows = QApplication::topLevelWidgets();
  // No entry may stay unresolved in any language across all top-level windows, and no accessible
  // name may be left untranslated.
  for (int language = 0; language < kLanguageCount; ++language) {
    EXPECT_EQ(i18n::UnresolvedEntries(language, windows), QStringList()) << language;
  }
  EXPECT_EQ(i18n::UntranslatedAccessibleNames(windows), QStringList());
}

}  // namespace
}  // namespace orvik::testing
