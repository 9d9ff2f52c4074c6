// Tools ▸ Fit to measurement… driven as a consultant would: a certificate pasted as the
// reference curve, two unknowns fitted, the fitted curve on the measured one with its RMS and
// class, Apply and Keep as variant; closing before Apply changes nothing; Cancel stops a fit;
// what the window refuses; a measured file; the window in German.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>

#include "app/charts/charts.h"
#include "app/fit/fit_commands.h"
#include "app/fit/fit_window.h"
#include "driver/calculation.h"
#include "gui/window_fixture.h"
#include "model/named_inputs.h"
#include "model/parameters.h"
#include "support/temp_dir.h"

namespace orvik::testing {
namespace {

// A perforated board with a porous cloth on a layer of wool.
Construction ClothedBoard(double flowResistivity, double clothResistance) {
  // Starts from a default Construction and turns the cloth on before setting the two named values.
  // Each SetNamedValue is expected to return false for these names; any other result fails the
  // calling test without stopping it.
  Construction model;
  model.SetAbsorber(TAbsorber::taPerforated);
  model.UpdateFacing([](TFacingParameter& f) { f.IsPorCloth = true; });
  EXPECT_FALSE(SetNamedValue(model, "inner.flowResistivity", flowResistivity));
  EXPECT_FALSE(SetNamedValue(model, "cloth.flowResistance", clothResistance));
  return model;
}

// These are the values the certificate is computed from. startWithJob begins at 7000 and 100, so
// the fit has to roughly double the first and raise the second 2.5 times. The first test accepts 3
// % and 10 % around these values.
constexpr double kTrueFlowResistivity = 14000;
constexpr double kTrueClothResistance = 250;

// A certificate's column as a spreadsheet copies it: 50 Hz to 5 kHz, the three bands below
// 100 Hz not measured, values to two decimals.
QString CertificateColumn() {
  // The three empty lines fill the 50, 63 and 80 Hz cells. The 18 values from band 7 to band 24
  // then land at 100 Hz to 5 kHz, which the window reports as "18 bands from 100 Hz to 5000 Hz".
  CalculationResults results;
  Evaluate(ClothedBoard(kTrueFlowResistivity, kTrueClothResistance), results);
  QString text = QStringLiteral("\n\n\n");
  // Two decimals is a rounding no fit can undo, which is why the first test only asks for an
  // rmsAfter below 0.005.
  for (int band = 7; band <= 24; ++band) {
    text += QString::number(results.AlphaRandom[static_cast<size_t>(band)], 'f', 2) + "\n";
  }
  return text;
}

class FitWindowTest : public WindowTest {
 protected:
  // The job on screen: the construction with the wool and the cloth far off.
  void startWithJob() {
    // markStored comes after a successful calculation, so the 7000/100 job counts as saved. Later
    // checks of unsaved changes then see only what the fit did.
    start();
    document->replaceConstruction(ClothedBoard(7000, 100));
    ASSERT_TRUE(window->calculate());
    document->markStored();
  }
  void paste() {
    // The column reaches the document through the system clipboard and the main window's Paste
    // action. A test calling this expects the document to have a reference curve afterwards.
    QApplication::clipboard()->setText(CertificateColumn());
    find<QAction>("miPaste")->trigger();
  }
  // Runs the command; `drive` works the window while it is open, then it is closed.
  void fit(const std::function<void(TFitWindow&)>& drive) {
    // The answer runs when the command opens the window modally. Returning Rejected closes it, so
    // anything that remains afterwards must have been done inside drive, through Apply or Keep as
    // variant.
    dialogs.dialogAnswers.push_back([drive](QDialog& dialog) {
      drive(static_cast<TFitWindow&>(dialog));
      return static_cast<int>(QDialog::Rejected);
    });
    // Cleared first, so the check below sees only this command's dialogs: exactly one, of class
    // TFitWindow.
    dialogs.executed.clear();
    find<QAction>("miFitToMeasurement")->trigger();
    EXPECT_EQ(dialogs.executed, QStringList("TFitWindow"));
  }

  template <typename T>
  static T* in(TFitWindow& w, const char* name) {
    // Looks the child up by object name. A missing child is reported with its name, and null is
    // returned to the caller.
    T* child = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  static void choose(TFitWindow& w, const char* name, const QString& from = {},
                     const QString& to = {}) {
    // Rows are matched by the input's key stored under Qt::UserRole in column 0, not by the
    // translated caption, so this works in any language. Column 2 takes the lower bound and column
    // 3 the upper. An empty argument leaves the bound the window offered.
    auto* table = in<QTableWidget>(w, "TblFitInputs");
    for (int r = 0; r < table->rowCount(); ++r) {
      if (table->item(r, 0)->data(Qt::UserRole).toString() != QLatin1String(name)) continue;
      table->item(r, 0)->setCheckState(Qt::Checked);
      if (!from.isEmpty()) table->item(r, 2)->setText(from);
      if (!to.isEmpty()) table->item(r, 3)->setText(to);
      return;
    }
    // Reached only when no row carries the key.
    ADD_FAILURE() << name << " is not offered";
  }
  static bool runToEnd(TFitWindow& w) {
    // The fit runs while qWaitFor keeps the event loop turning. A false result means the fit was
    // still running after 20 seconds.
    in<QPushButton>(w, "BtnFit")->click();
    return QTest::qWaitFor([&] { return !w.running(); }, 20000);
  }
};

TEST_F(FitWindowTest, PasteFitApplyAndKeepAsVariant) {
  startWithJob();
  paste();
  ASSERT_TRUE(document->reference());
  fit([&](TFitWindow& w) {
    // With a reference on the document, the reference is the preselected source. Apply stays off
    // until a fit has a result.
    EXPECT_TRUE(in<QRadioButton>(w, "RbFitReference")->isChecked());
    EXPECT_EQ(in<QLabel>(w, "LbFitMeasured")->text(), "18 bands from 100 Hz to 5000 Hz");
    EXPECT_FALSE(in<QPushButton>(w, "BtnFitApply")->isEnabled());
    choose(w, "inner.flowResistivity");
    choose(w, "cloth.flowResistance");
    ASSERT_TRUE(runToEnd(w));
    ASSERT_TRUE(w.result());

    // The fitted values, in the user's units, and how well the data determine them.
    auto* fitted = in<QTableWidget>(w, "TblFitResults");
    ASSERT_EQ(fitted->rowCount(), 2);
    // Row 0 is the first chosen input. Column 1 holds its value with the unit, and column 3 holds
    // a range written with an en dash (U+2013).
    EXPECT_EQ(fitted->item(0, 0)->text(), "Flow resistivity of the inner layer");
    EXPECT_TRUE(fitted->item(0, 1)->text().endsWith(" Rayl/m"));
    EXPECT_TRUE(fitted->item(0, 3)->text().contains(QChar(0x2013)))
        << fitted->item(0, 3)->text().toStdString();
    EXPECT_TRUE(in<QLabel>(w, "LbFitRms")->text().startsWith("RMS before "));
    CalculationResults truth;
    Evaluate(ClothedBoard(kTrueFlowResistivity, kTrueClothResistance), truth);
    // The rating line must end with the class computed from the true construction, so the fitted
    // curve has to reach the certificate source's class.
    EXPECT_TRUE(in<QLabel>(w, "LbFitRating")
                    ->text()
                    .endsWith(QStringLiteral("class %1").arg(QChar(truth.AbsorptionClass))))
        << in<QLabel>(w, "LbFitRating")->text().toStdString();
    EXPECT_EQ(in<QTableWidget>(w, "TblFitBands")->rowCount(), 18);
    // The certificate's rounding to 0.01 is all that is left.
    EXPECT_LT(w.result()->rmsAfter, 0.005);

    // The measured points where there are values, the fitted curve, the start dashed.
    AbsorptionChart& chart = *w.chart();
    // Series 3 holds only the 18 measured points, with nothing for the empty bands. In series 0
    // (fitted) and series 4 (the start, from the document's results before Apply), index 6 is band
    // 10, so those series begin at band 4.
    EXPECT_EQ(chart.points(3).size(), 18);
    EXPECT_EQ(chart.points(0)[6].y(), w.result()->fittedResults.AlphaRandom[10]);
    ASSERT_EQ(chart.seriesCount(), 5);
    EXPECT_EQ(chart.points(4)[6].y(), document->results().AlphaRandom[10]);

    // Apply writes the fitted values into the document and recalculates while the window is still
    // open. inputs[0] and inputs[1] follow the order in which the inputs were chosen.
    in<QPushButton>(w, "BtnFitApply")->click();
    EXPECT_EQ(model().Layer(0).R1, w.result()->inputs[0].value);
    EXPECT_EQ(model().Facing().Cloth.FlowRes, w.result()->inputs[1].value);
    EXPECT_TRUE(document->resultsCurrent());
    EXPECT_EQ(results().AlphaRandom, w.result()->fittedResults.AlphaRandom);
    // Keep as variant stores the applied construction. After the window closes it is the only
    // variant, named from "Fitted · " and holding the same flow resistivity.
    in<QPushButton>(w, "BtnFitKeepVariant")->click();
  });
  // Rejecting the window does not undo Apply. The model keeps the fitted values, the job counts as
  // changed, and the edit shows the new value in the window's own format.
  EXPECT_NEAR(model().Layer(0).R1, kTrueFlowResistivity, 0.03 * kTrueFlowResistivity);
  EXPECT_NEAR(model().Facing().Cloth.FlowRes, kTrueClothResistance, 0.1 * kTrueClothResistance);
  EXPECT_TRUE(window->hasUnsavedChanges());
  EXPECT_EQ(edit("EdInnerR1")->text().toStdString(),
            ShownText(ParameterOf(Parameter::InnerFlowResistivity), model(), app->conversion, "."));
  ASSERT_EQ(document->variants().size(), 1);
  EXPECT_TRUE(document->variants().at(0).name.startsWith(QStringLiteral("Fitted \u00b7 ")))
      << document->variants().at(0).name.toStdString();
  EXPECT_EQ(document->variants().at(0).model.Layer(0).R1, model().Layer(0).R1);
}

TEST_F(FitWindowTest, ClosingBeforeApplyChangesNothing) {
  startWithJob();
  paste();
  // A copy of the construction, compared value by value after the window has closed.
  const Construction before = model();
  fit([&](TFitWindow& w) {
    choose(w, "inner.flowResistivity");
    ASSERT_TRUE(runToEnd(w));
    EXPECT_TRUE(w.result());
  });
  // The fit found a result, but without Apply neither value changed, the results stayed current
  // and no variant was added.
  EXPECT_EQ(model().Layer(0).R1, before.Layer(0).R1);
  EXPECT_EQ(model().Facing().Cloth.FlowRes, before.Facing().Cloth.FlowRes);
  EXPECT_TRUE(document->resultsCurrent());
  EXPECT_EQ(document->variants().size(), 0);
}

TEST_F(FitWindowTest, CancelStopsAFit) {
  startWithJob();
  paste();
  fit([&](TFitWindow& w) {
    // Four inputs make a fit that reports progress before it ends. The first progressed signal
    // clicks Cancel, so runToEnd returns once the fit stops: no result, Apply off, Fit available
    // again.
    for (const char* name : {"inner.thickness", "inner.flowResistivity", "cloth.flowResistance",
                             "perforated.holeDiameter"}) {
      choose(w, name);
    }
    QObject::connect(&w, &TFitWindow::progressed,
                     [&] { in<QPushButton>(w, "BtnFitCancel")->click(); });
    ASSERT_TRUE(runToEnd(w));
    EXPECT_FALSE(w.result());
    EXPECT_EQ(in<QLabel>(w, "LbFitProgress")->text(), "The fit was cancelled.");
    EXPECT_FALSE(in<QPushButton>(w, "BtnFitApply")->isEnabled());
    EXPECT_TRUE(in<QPushButton>(w, "BtnFit")->isEnabled());
  });
}

TEST_F(FitWindowTest, WhatTheWindowRefuses) {
  startWithJob();
  fit([&](TFitWindow& w) {
    // No reference curve yet: the file is the only source, and there is none.
    EXPECT_FALSE(in<QRadioButton>(w, "RbFitReference")->isEnabled());
    EXPECT_TRUE(in<QLabel>(w, "LbFitMeasured")->text().startsWith("No measured values yet"));
    // startFit refuses and reports the reason through the error dialog; the single message is
    // checked after the window closes.
    EXPECT_FALSE(w.startFit());
  });
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].startsWith("No measured values yet"));

  paste();
  // Cleared so that the list below holds only this window's three refusals, in the order they were
  // made.
  dialogs.errors.clear();
  fit([&](TFitWindow& w) {
    // Each failed startFit adds one error and starts no run. The first has nothing chosen. The
    // second has a lower bound that does not parse, while the upper one stays as offered. The
    // third has bounds in the wrong order, since a second choose on the same row overwrites both.
    EXPECT_FALSE(w.startFit());
    choose(w, "inner.flowResistivity", QStringLiteral("abc"));
    EXPECT_FALSE(w.startFit());
    choose(w, "inner.flowResistivity", QStringLiteral("9000"), QStringLiteral("3000"));
    EXPECT_FALSE(w.startFit());
    EXPECT_FALSE(w.running());
  });
  EXPECT_EQ(dialogs.errors,
            QStringList({"Choose at least one input to fit.",
                         "The range of Flow resistivity of the inner layer must be two numbers: "
                         "'abc' is not one.",
                         "The bounds of \"inner.flowResistivity\" are reversed or equal: 9000 is "
                         "not below 3000."}));
}

TEST_F(FitWindowTest, AClearedReferenceIsNoMeasurement) {
  startWithJob();
  paste();
  // Clearing the reference takes the reference option away, and the window falls back to the file
  // source.
  find<QAction>("miClearReference")->trigger();
  ASSERT_FALSE(document->reference());
  fit([&](TFitWindow& w) {
    EXPECT_FALSE(in<QRadioButton>(w, "RbFitReference")->isEnabled());
    EXPECT_TRUE(in<QRadioButton>(w, "RbFitFile")->isChecked());
  });
}

TEST_F(FitWindowTest, AMeasuredFileAndRangesInInches) {
  // UnitsOfMeasurement=1 selects inches, as the next assertion checks.
  writeIni("[Settings]\nUnitsOfMeasurement=1\n");
  startWithJob();
  ASSERT_EQ(app->state.getUnits(), Units::inches);
  TempDir dir;
  CalculationResults truth;
  Evaluate(ClothedBoard(kTrueFlowResistivity, kTrueClothResistance), truth);
  std::string text = "# f/Hz;alpha\n";
  // Bands 10 to 24 give the 15 lines of the label, from 200 Hz to 5000 Hz. std::to_string writes
  // six decimals, so the fit can come far closer than to the two-decimal certificate; hence the
  // 1e-4 bound below.
  for (int band = 10; band <= 24; ++band) {
    text += std::to_string(static_cast<int>(ThirdOctaveFrequencies[band])) + ";" +
            std::to_string(truth.AlphaRandom[static_cast<size_t>(band)]) + "\n";
  }
  // This path answers the file dialog that BtnFitFile opens.
  dialogs.fileAnswers.push_back(QString::fromStdString(dir.Write("cert.csv", text).string()));
  fit([&](TFitWindow& w) {
    in<QPushButton>(w, "BtnFitFile")->click();
    EXPECT_TRUE(in<QRadioButton>(w, "RbFitFile")->isChecked());
    EXPECT_EQ(in<QLabel>(w, "LbFitMeasured")->text(), "cert.csv: 15 bands from 200 Hz to 5000 Hz");
    // The thickness in inches, its range half to twice it.
    auto* inputs = in<QTableWidget>(w, "TblFitInputs");
    EXPECT_EQ(inputs->item(0, 0)->data(Qt::UserRole).toString(), "inner.thickness");
    EXPECT_EQ(inputs->item(0, 4)->text(), "in");
    // Layer thickness is held in metres, and dividing by 0.0254 gives inches. The offered range
    // must be half to twice that, within 1e-3.
    const double inches = model().Layer(0).Thickness / 0.0254;
    EXPECT_NEAR(inputs->item(0, 2)->text().toDouble(), inches / 2, 1e-3);
    EXPECT_NEAR(inputs->item(0, 3)->text().toDouble(), inches * 2, 1e-3);
    choose(w, "inner.flowResistivity");
    choose(w, "cloth.flowResistance");
    ASSERT_TRUE(runToEnd(w));
    ASSERT_TRUE(w.result());
    EXPECT_LT(w.result()->rmsAfter, 1e-4);
    EXPECT_TRUE(w.result()->measuredRating);
  });
}

TEST_F(FitWindowTest, InGerman) {
  // Language=2 gives German. The window title, the Fit button, the measured label and the input
  // captions are translated, and so is the menu action's text once its accelerator ampersand is
  // removed.
  writeIni("[Settings]\nLanguage=2\n");
  startWithJob();
  paste();
  fit([&](TFitWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Anpassung an eine Messung");
    EXPECT_EQ(in<QPushButton>(w, "BtnFit")->text(), "Anpassen");
    EXPECT_EQ(in<QLabel>(w, "LbFitMeasured")->text(),
              QStringLiteral("18 Bänder von 100 Hz bis 5000 Hz"));
    EXPECT_EQ(in<QTableWidget>(w, "TblFitInputs")->item(1, 0)->text(),
              QStringLiteral("Längenbezogener Strömungswiderstand der inneren Schicht"));
  });
  EXPECT_EQ(find<QAction>("miFitToMeasurement")->text().remove('&'),
            QStringLiteral("An Messung anpassen\u2026"));
}

}  // namespace
}  // namespace orvik::testing
