// The Explore window driven as a consultant uses it: choosing inputs, computing a map in the
// background, cancelling and computing again, clicking a point (the inputs change and the
// results follow), the thinnest construction for a class, the tolerances with their class
// odds and the band on the absorption chart, the exports, and what is refused.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>

#include "app/charts/charts.h"
#include "app/explore/explore_command.h"
#include "app/explore/explore_window.h"
#include "app/explore/probability_bars.h"
#include "app/explore/sweep_plot.h"
#include "driver/calculation.h"
#include "driver/tolerance_run.h"
#include "gui/window_fixture.h"
#include "model/named_inputs.h"
#include "support/csv_reader.h"
#include "support/layer_stacks.h"

namespace orvik::testing {
namespace {

class Explore : public WindowTest {
 protected:
  void open() {
    start();
    QTest::mouseClick(find<QToolButton>("SBExplore"), Qt::LeftButton);
    explore = window->explore().window();
    ASSERT_NE(explore, nullptr);
    ASSERT_TRUE(explore->isVisible());
  }
  template <typename T>
  T* in(const char* name) const {
    T* w = explore->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void choose(const char* box, const char* input) {
    auto* b = in<QComboBox>(box);
    const int index = b->findData(QString::fromLatin1(input));
    ASSERT_GE(index, 0) << input;
    b->setCurrentIndex(index);
    emit b->activated(index);
  }
  // A map of the inner layer's thickness (mm) and, unless `second` is empty, its flow
  // resistivity.
  void setMap(const char* from, const char* to, int steps,
              const char* second = "inner.flowResistivity", int secondSteps = 5) {
    choose("CbExploreInput1", "inner.thickness");
    in<QLineEdit>("EdExploreFrom1")->setText(from);
    in<QLineEdit>("EdExploreTo1")->setText(to);
    in<QSpinBox>("SpExploreSteps1")->setValue(steps);
    choose("CbExploreInput2", second);
    if (*second) {
      in<QLineEdit>("EdExploreFrom2")->setText("4000");
      in<QLineEdit>("EdExploreTo2")->setText("40000");
      in<QSpinBox>("SpExploreSteps2")->setValue(secondSteps);
      in<QCheckBox>("CbExploreLog2")->setChecked(true);
    }
  }
  void computeAndWait() {
    QSignalSpy finished(explore, &ExploreWindow::sweepFinished);
    QTest::mouseClick(in<QPushButton>("BtnExploreCompute"), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(30000));
  }
  // The ratings a single calculation gives the construction with those inputs set.
  PointRatings Single(const Construction& base,
                      const std::vector<std::pair<std::string, double>>& values) {
    Construction m = base;
    for (const auto& [name, value] : values) EXPECT_EQ(SetNamedValue(m, name, value), std::nullopt);
    CalculationResults r;
    Evaluate(m, r);
    PointRatings p;
    KeepRatings(r, p);
    return p;
  }

  ExploreWindow* explore = nullptr;
};

TEST_F(Explore, ChooseComputeCancelComputeAndClickAPoint) {
  open();
  SweepPlot* plot = explore->plot();
  // A chart over one input, its points those of single calculations.
  setMap("20", "200", 10, "");
  computeAndWait();
  ASSERT_EQ(plot->axes().size(), 1u);
  ASSERT_EQ(plot->computedCount(), 10u);
  const PointRatings expected = Single(model(), {{"inner.thickness", 0.1}});
  EXPECT_EQ(plot->point(4)->alphaW, expected.alphaW);  // 20 + 4 × 20 mm
  EXPECT_EQ(plot->point(4)->absorptionClass, expected.absorptionClass);

  // A large map, cancelled while it computes: the window answers, and keeps what came.
  setMap("10", "300", 200, "inner.flowResistivity", 200);
  QSignalSpy finished(explore, &ExploreWindow::sweepFinished);
  QTest::mouseClick(in<QPushButton>("BtnExploreCompute"), Qt::LeftButton);
  EXPECT_TRUE(explore->computing());
  EXPECT_FALSE(in<QPushButton>("BtnExploreCompute")->isEnabled());
  QTest::mouseClick(in<QPushButton>("BtnExploreCancel"), Qt::LeftButton);
  ASSERT_TRUE(finished.wait(30000));
  EXPECT_FALSE(explore->computing());
  EXPECT_LT(plot->computedCount(), 40000u);
  EXPECT_TRUE(in<QLabel>("LbExploreStatus")->text().startsWith("Cancelled after"))
      << in<QLabel>("LbExploreStatus")->text().toStdString();
  EXPECT_TRUE(in<QPushButton>("BtnExploreCompute")->isEnabled());

  // Computed again, to its end.
  setMap("20", "200", 7, "inner.flowResistivity", 6);
  computeAndWait();
  ASSERT_EQ(plot->computedCount(), 42u);
  EXPECT_EQ(in<QProgressBar>("ProgressExplore")->value(), 42);

  // A click on a point puts its values into the inputs and calculates.
  const std::size_t point = 3 * 6 + 4;  // 110 mm, the fifth flow resistivity
  const double resistivity = 4000 * std::pow(10.0, 4.0 / 5);
  // The pointer over the point (a move event: the offscreen platform moves no cursor).
  const QPointF at = plot->positionOf(point);
  QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(plot, &move);
  EXPECT_TRUE(
      in<QLabel>("LbExplorePoint")->text().startsWith("Thickness of the inner layer 110 mm"))
      << in<QLabel>("LbExplorePoint")->text().toStdString();
  QTest::mouseClick(plot, Qt::LeftButton, {}, plot->positionOf(point).toPoint());
  EXPECT_DOUBLE_EQ(model().Layer(0).Thickness, 0.11);
  EXPECT_NEAR(model().Layer(0).R1, resistivity, 1e-9 * resistivity);
  EXPECT_EQ(edit("EdInnerThickness")->text(), "110");
  ASSERT_TRUE(document->resultsCurrent());
  CalculationResults r;
  Evaluate(model(), r);
  EXPECT_EQ(results().AlphaWValue, r.AlphaWValue);
  EXPECT_EQ(results().AlphaWValue, plot->point(point)->alphaW);
  EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

TEST_F(Explore, TheThinnestConstructionForAClassIsMarkedAndApplied) {
  open();
  setMap("20", "200", 19);
  computeAndWait();
  QMenu* menu = in<QPushButton>("BtnExploreThinnest")->menu();
  ASSERT_NE(menu, nullptr);
  menu->findChild<QAction*>("miThinnestB")->trigger();
  const std::optional<std::size_t> expected =
      ThinnestReaching(explore->plot()->points(), DesignTarget{'B', 0});
  ASSERT_TRUE(expected);
  EXPECT_EQ(explore->plot()->marked(), expected);
  const PointRatings& p = explore->plot()->points()[*expected];
  EXPECT_LE(p.absorptionClass, 'B');
  EXPECT_EQ(in<QLabel>("LbExploreThinnest")->text(),
            "Thinnest for class B: " + QString::number(p.depth * 1000) + " mm deep");
  ASSERT_TRUE(in<QPushButton>("BtnExploreApply")->isEnabled());
  QTest::mouseClick(in<QPushButton>("BtnExploreApply"), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(model().Layer(0).Thickness, p.depth);
  EXPECT_EQ(results().AbsorptionClass, p.absorptionClass);

  // An αw no point reaches is said so, and nothing is marked.
  dialogs.inputAnswers.push_back(QStringLiteral("1.05"));
  menu->findChild<QAction*>("miThinnestAlphaW")->trigger();
  EXPECT_EQ(explore->plot()->marked(), std::nullopt);
  EXPECT_EQ(in<QLabel>("LbExploreThinnest")->text(),
            QStringLiteral("No point of the map reaches \u03b1w \u2265 1.05."));
  EXPECT_FALSE(in<QPushButton>("BtnExploreApply")->isEnabled());
}

TEST_F(Explore, TolerancesGiveTheClassOddsAndABandUntilItIsCleared) {
  open();
  in<QTabWidget>("ExploreTabs")->setCurrentIndex(1);
  // The wool's flow resistivity ±20 % is offered to start from.
  QTableWidget* table = explore->toleranceTable();
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(qobject_cast<QComboBox*>(table->cellWidget(0, 0))->currentData().toString(),
            "inner.flowResistivity");
  in<QSpinBox>("SpToleranceSamples")->setValue(300);
  QSignalSpy finished(explore, &ExploreWindow::toleranceFinished);
  QTest::mouseClick(in<QPushButton>("BtnToleranceRun"), Qt::LeftButton);
  ASSERT_TRUE(finished.wait(30000));
  ASSERT_TRUE(explore->toleranceSummary());

  // The same run as the command line's: the seed makes it repeat to the last digit.
  ToleranceOptions options;
  options.samples = 300;
  options.withBand = true;
  const std::vector<ToleranceRange> ranges = {{"inner.flowResistivity", 0.2, true, false}};
  const ToleranceSummary expected = RunTolerances(model(), ranges, options).value();
  EXPECT_EQ(explore->bars()->probabilities(), expected.classProbability);
  EXPECT_EQ(explore->percentiles()->item(0, 1)->text(),
            QString::number(expected.alphaW.p50, 'f', 2));

  AbsorptionChart* chart = window->resultsView()->absorptionChart();
  const auto band = chart->bandPoints();
  ASSERT_TRUE(band);
  ASSERT_EQ(band->first.size(), 24);
  for (int i = 0; i < 24; ++i) {
    EXPECT_EQ(band->first[i].y(), expected.bandLow[static_cast<std::size_t>(i + 4)]) << i;
    EXPECT_EQ(band->second[i].y(), expected.bandHigh[static_cast<std::size_t>(i + 4)]) << i;
  }
  // It stays through a calculation, until cleared.
  window->calculate();
  EXPECT_TRUE(chart->bandPoints());
  QTest::mouseClick(in<QPushButton>("BtnToleranceClearBand"), Qt::LeftButton);
  EXPECT_FALSE(chart->bandPoints());
  QTest::mouseClick(in<QPushButton>("BtnToleranceShowBand"), Qt::LeftButton);
  EXPECT_TRUE(chart->bandPoints());
}

TEST_F(Explore, TheMapExportsAsCsvPngAndSvg) {
  open();
  setMap("20", "100", 5, "inner.flowResistivity", 3);
  computeAndWait();
  QTemporaryDir dir;
  const QString csv = dir.path() + "/map.csv";
  dialogs.fileAnswers.push_back(csv);
  ASSERT_TRUE(explore->exportCsv());
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const CsvRows rows = ReadCsv(file.readAll().toStdString(), ',');
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows[0][0], "inner.thickness");
  EXPECT_EQ(rows[0][2], "alpha_w");
  EXPECT_EQ(rows[1][0], "0.02");
  EXPECT_EQ(rows[15][0], "0.1");
  EXPECT_EQ(rows[15][1], "40000");
  EXPECT_EQ(rows[15][4], std::string(1, explore->plot()->point(14)->absorptionClass));

  const QString png = dir.path() + "/map.png";
  const QString svg = dir.path() + "/map.svg";
  dialogs.fileAnswers.push_back(png);
  dialogs.fileAnswers.push_back(svg);
  ASSERT_TRUE(explore->exportImage());
  ASSERT_TRUE(explore->exportImage());
  EXPECT_FALSE(QImage(png).isNull());
  QFile picture(svg);
  ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
  EXPECT_TRUE(picture.readAll().contains("<svg"));
}

TEST_F(Explore, AValueTheWindowRefusesStopsTheMapBeforeItIsComputed) {
  open();
  setMap("-10", "100", 5, "");
  QTest::mouseClick(in<QPushButton>("BtnExploreCompute"), Qt::LeftButton);
  EXPECT_EQ(dialogs.errors, QStringList{"Thickness of the inner layer: -10 cannot be negative."});
  EXPECT_FALSE(explore->computing());
  EXPECT_EQ(explore->plot()->computedCount(), 0u);
  in<QLineEdit>("EdExploreFrom1")->setText("ten");
  QTest::mouseClick(in<QPushButton>("BtnExploreCompute"), Qt::LeftButton);
  EXPECT_EQ(dialogs.errors.last(), "'ten' is not a number");
}

TEST_F(Explore, SpeaksTheUsersLanguageAndUnits) {
  writeIni("[Settings]\nLanguage=2\nUnitsOfMeasurement=1\n");
  open();
  EXPECT_EQ(explore->windowTitle(), "Erkunden");
  EXPECT_EQ(in<QPushButton>("BtnExploreCompute")->text(), "Berechnen");
  EXPECT_EQ(in<QTabWidget>("ExploreTabs")->tabText(1), "Toleranzen");
  choose("CbExploreInput1", "inner.thickness");
  EXPECT_EQ(in<QComboBox>("CbExploreInput1")->currentText(), "Dicke der inneren Schicht");
  EXPECT_EQ(in<QLabel>("LbExploreUnit1")->text(), "in");
  // A range that is not a number or is negative is told in the user's words.
  in<QLineEdit>("EdExploreFrom1")->setText("-2");
  QTest::mouseClick(in<QPushButton>("BtnExploreCompute"), Qt::LeftButton);
  ASSERT_FALSE(dialogs.errors.isEmpty());
  EXPECT_EQ(dialogs.errors.last(),
            "Dicke der inneren Schicht: Der Wert -2 darf nicht negativ sein.");
  in<QLineEdit>("EdExploreFrom1")->setText("5o");
  QTest::mouseClick(in<QPushButton>("BtnExploreCompute"), Qt::LeftButton);
  ASSERT_FALSE(dialogs.errors.isEmpty());
  EXPECT_EQ(dialogs.errors.last(), "'5o' ist keine Zahl");
}

// The fields of a stack's elements are offered in the Layers page's words, by position and kind.
TEST_F(Explore, AStacksFieldsAreNamedAsTheLayersPageNamesThem) {
  start();
  document->replaceConstruction(PerforatedCeiling());
  QTest::mouseClick(find<QToolButton>("SBExplore"), Qt::LeftButton);
  explore = window->explore().window();
  ASSERT_NE(explore, nullptr);
  auto* box = in<QComboBox>("CbExploreInput1");
  const int index = box->findData(QStringLiteral("layer2.R1"));
  ASSERT_GE(index, 0);
  EXPECT_EQ(box->itemText(index), "Element 2 (Porous layer): Flow resistivity");
}

}  // namespace
}  // namespace orvik::testing
