// Renders the main window in its main states to PNG files, for looking at the window and
// for the pictures of the documentation: orvik_screenshots OUTPUT_FOLDER; with --layers after
// the folder, the Layers page with three typical stacks and the report of one (a PDF) in
// English and German, in millimetres and inches. English in
// millimetres and in inches and German in all states; French, Spanish and Swedish with every
// page plain and with two layers, cloth and a light wall. Run it under a real display with
// QT_FONT_DPI (117 gives 11-point text for 9-point fonts) or QT_SCALE_FACTOR to see the window
// at other font sizes and scales. `orvik_screenshots OUTPUT_FOLDER explore` renders only the
// Explore window (English and German, millimetres and inches).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "app/app_context.h"
#include "app/commands/print_commands.h"
#include "app/commands/sample_size_commands.h"
#include "app/commands/tool_commands.h"
#include "app/document/document.h"
#include "app/explore/explore_command.h"
#include "app/explore/explore_window.h"
#include "app/explore/sweep_plot.h"
#include "app/fit/fit_commands.h"
#include "app/fit/fit_window.h"
#include "app/inputs/input_pages.h"
#include "app/layers/layers_page.h"
#include "app/report/report_painter.h"
#include "app/results/results_view.h"
#include "app/variants/variant_commands.h"
#include "app/variants/variants_page.h"
#include "app/window/main_window.h"
#include "app/window/user_dialogs.h"
#include "driver/calculation.h"
#include "i18n/localised_texts.h"
#include "model/named_inputs.h"
#include "support/layer_stacks.h"
#include "tools/about_box.h"
#include "tools/flow_resistivity_calculator.h"
#include "tools/model_dialog.h"
#include "tools/sample_size_dialog.h"
#include "tools/settings_dialog.h"
#include "tools/surface_mass_calculator.h"
#include "tools/version_window.h"

namespace {

using namespace orvik;

struct Shooter {
  QString folder;
  void shoot(MainWindow& w, const QString& name) {
    QApplication::processEvents();
    w.grab().save(folder + "/" + name + ".png");
  }
};

// A picture of a shown dialog. On a real display (run under a window manager) it includes
// the window's frame and caption, taken from the screen; offscreen it is the content alone.
void Grab(QDialog& dialog, const QString& file) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    QApplication::processEvents();
    dialog.grab().save(file);
    return;
  }
  QTest::qWait(100);
  const QRect frame = dialog.frameGeometry();
  dialog.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(file);
}

// `prepare` runs once the dialog is on screen, as a command prepares it before showing it
// modally: showing a window may activate the main window, which applies the language.
void Shoot(QDialog& dialog, const QString& file, const std::function<void()>& prepare = {}) {
  const bool screen = QGuiApplication::platformName() == QLatin1String("xcb");
  if (screen) QTest::qWait(300);  // the window manager is done with the window before
  dialog.show();
  if (screen) {
    if (!QTest::qWaitForWindowExposed(&dialog)) qWarning("%s: not shown", qPrintable(file));
    // The window manager's frame comes a moment later (now and then only after showing the
    // window again).
    const auto framed = [&] { return dialog.frameGeometry().top() < dialog.geometry().top() - 8; };
    for (int attempt = 0; attempt < 3 && !framed(); ++attempt) {
      for (int i = 0; i < 30 && !framed(); ++i) QTest::qWait(50);
      if (!framed()) {
        dialog.hide();
        dialog.show();
      }
    }
    QTest::qWait(300);
  }
  if (prepare) prepare();
  Grab(dialog, file);
  dialog.hide();
}

// The tool windows as their commands prepare them, after a language has been applied.
void ShootDialogs(MainWindow& w, const QString& folder, const QString& suffix) {
  const auto file = [&](const char* name) { return folder + "/" + name + suffix + ".png"; };
  ToolCommands& tools = w.tools();
  tools.modelDialog().setItemIndex(1);
  Shoot(tools.modelDialog(), file("model-dialog"));
  tools.settingsDialog().FormShow(w.app().state.getUnits());
  Shoot(tools.settingsDialog(), file("settings-dialog"));
  TFmCalculator& calculator = tools.flowResistivityCalculator();
  Shoot(calculator, file("flow-resistivity-calculator"), [&] {
    calculator.FormShow();
    calculator.BitBtn1Click();
  });
  tools.panelMassCalculator().FormShow();
  tools.panelMassCalculator().PanelMaterialListChange(8);  // a sandwich board
  Shoot(tools.panelMassCalculator(), file("panel-mass-calculator"));
  tools.lightWallMassCalculator().FormShow();
  Shoot(tools.lightWallMassCalculator(), file("light-wall-mass-calculator"));
  TfmAbout about(w.app().updates, &w);
  about.FormShow();
  about.findChild<QTabWidget*>("pcAbout")->setCurrentIndex(2);
  Shoot(about, file("about-box-contact"));  // a new window each time, as the command makes it
  TfmAbout about2(w.app().updates, &w);
  about2.FormShow();
  about2.findChild<QTabWidget*>("pcAbout")->setCurrentIndex(1);
  Shoot(about2, file("about-box-updates"));
  TfmAbout about3(w.app().updates, &w);
  about3.FormShow();
  Shoot(about3, file("about-box"));
  updates::VersionNotice notice =
      *updates::NoticeFor(updates::CheckMode::Automatic, "3.1.0", "3.0.4", w.app().updates);
  TfmVersion version(notice, &w);
  Shoot(version, file("version-window"));
  // Whatever the server sends, one short line of plain text in a window that fits.
  const std::string answer = "<h1 style='color:red'>URGENT: install</h1>" + std::string(600, 'W');
  TfmVersion server(
      *updates::NoticeFor(updates::CheckMode::OnRequest, answer, "3.0.4", w.app().updates), &w);
  Shoot(server, file("version-window-server-text"));
}

// The fit window after a fit of a certificate pasted as the reference curve (values to two
// decimals from 100 Hz): the wool's flow resistivity and the cloth's flow resistance free,
// with the fitted values and then the residuals by band. The job is left as it was.
void ShootFit(MainWindow& w, Document& document, const QString& folder, const QString& suffix) {
  const Construction before = document.construction();
  Construction truth;
  truth.SetAbsorber(TAbsorber::taPerforated);
  truth.UpdateFacing([](TFacingParameter& f) { f.IsPorCloth = true; });
  SetNamedValue(truth, "inner.flowResistivity", 14000);
  SetNamedValue(truth, "cloth.flowResistance", 250);
  CalculationResults measured;
  Evaluate(truth, measured);
  Construction start = truth;
  SetNamedValue(start, "inner.flowResistivity", 7000);
  SetNamedValue(start, "cloth.flowResistance", 100);
  for (int band = 7; band <= 24; ++band) {
    start.SetReference(band,
                       std::round(measured.AlphaRandom[static_cast<size_t>(band)] * 100) / 100);
  }
  start.SetShowReference(true);
  document.replaceConstruction(start);
  w.calculate();
  TFitWindow& fit = *w.fits().window();
  fit.setJob(document.construction(), document.reference(), w.app().conversion,
             w.app().state.getLanguage());
  auto* inputs = fit.findChild<QTableWidget*>("TblFitInputs");
  for (int r = 0; r < inputs->rowCount(); ++r) {
    const QString name = inputs->item(r, 0)->data(Qt::UserRole).toString();
    if (name == "inner.flowResistivity" || name == "cloth.flowResistance") {
      inputs->item(r, 0)->setCheckState(Qt::Checked);
    }
  }
  auto* tabs = fit.findChild<QTabWidget*>("FitResultTabs");
  Shoot(fit, folder + "/fit-window" + suffix + ".png", [&] {
    if (!fit.startFit() || !QTest::qWaitFor([&] { return !fit.running(); }, 20000)) {
      qWarning("fit-window%s: the fit did not end", qPrintable(suffix));
    }
    tabs->setCurrentIndex(0);
  });
  Shoot(fit, folder + "/fit-window-bands" + suffix + ".png", [&] { tabs->setCurrentIndex(1); });
  tabs->setCurrentIndex(0);
  document.replaceConstruction(before);
  w.calculate();
}

// The Explore window on the worked example of the help page: a wall lining of mineral wool
// that must reach class B — αw over the thickness, the map of thickness and flow resistivity
// with the thinnest construction of class B marked, and the odds with the wool's flow
// resistivity ±20 %, the band on the main window's chart.
void ShootExplore(MainWindow& w, const QString& folder, const QString& suffix) {
  w.run(Command::Explore);
  ExploreWindow* e = w.explore().window();
  e->resize(1000, 720);
  const auto wait = [e] {
    while (e->computing()) QTest::qWait(20);
    QApplication::processEvents();
  };
  const auto choose = [e](const char* box, const char* name) {
    auto* b = e->findChild<QComboBox*>(box);
    b->setCurrentIndex(b->findData(QString::fromLatin1(name)));
    b->activated(b->currentIndex());
  };
  const bool inches = w.app().state.getUnits() == Units::inches;
  QLocale numbers;
  numbers.setNumberOptions(QLocale::OmitGroupSeparator);
  const auto length = [&](double mm) {
    return inches ? numbers.toString(mm / 25.4, 'g', 3) : numbers.toString(mm);
  };
  choose("CbExploreInput1", "inner.thickness");
  choose("CbExploreInput2", "");
  e->findChild<QLineEdit*>("EdExploreFrom1")->setText(length(20));
  e->findChild<QLineEdit*>("EdExploreTo1")->setText(length(200));
  e->findChild<QSpinBox*>("SpExploreSteps1")->setValue(37);
  e->compute();
  wait();
  e->markThinnest({'B', 0});
  Grab(*e, folder + "/explore-chart" + suffix + ".png");

  choose("CbExploreInput2", "inner.flowResistivity");
  e->findChild<QLineEdit*>("EdExploreFrom2")->setText(numbers.toString(4000));
  e->findChild<QLineEdit*>("EdExploreTo2")->setText(numbers.toString(40000));
  e->findChild<QSpinBox*>("SpExploreSteps1")->setValue(46);
  e->findChild<QSpinBox*>("SpExploreSteps2")->setValue(40);
  e->compute();
  wait();
  e->markThinnest({'B', 0});
  Grab(*e, folder + "/explore-map" + suffix + ".png");

  // The thinnest of class B applied, and its wool ±20 %.
  e->applyThinnest();
  e->findChild<QTabWidget*>("ExploreTabs")->setCurrentIndex(1);
  e->runTolerances();
  while (!e->toleranceSummary()) QTest::qWait(20);
  QApplication::processEvents();
  Grab(*e, folder + "/explore-tolerances" + suffix + ".png");
  e->hide();
  w.resultsView()->pages()->setCurrentIndex(0);
  QApplication::processEvents();
  w.grab().save(folder + "/explore-band" + suffix + ".png");
  e->clearBand();
  e->findChild<QTabWidget*>("ExploreTabs")->setCurrentIndex(0);
}

void Run(const QString& folder, Units units, Language language, const QString& suffix,
         bool everyState = true, bool exploreOnly = false) {
  QtUserDialogs dialogs;
  AppContext app;
  app.state.setUnits(units);
  app.state.setLanguage(language);
  Document document(app.state);
  MainWindow w(app, document, dialogs, MainWindow::Options{0});
  w.resize(1000, 660);
  w.show();
  QApplication::processEvents();
  w.onActivate();
  if (exploreOnly) {
    ShootExplore(w, folder, suffix);
    return;
  }
  Shooter s{folder};
  auto* two = w.findChild<QCheckBox*>("CBdoublelayers");
  auto* cloth = w.findChild<QCheckBox*>("CBPorousCloth");
  auto* wall = w.findChild<QCheckBox*>("CBWallType");
  auto* insulation = w.findChild<QCheckBox*>("CBLWIsPorous");
  const QList<QRadioButton*> patterns =
      w.findChild<QGroupBox*>("RGPerfPattern")->findChildren<QRadioButton*>();
  for (int page = 0; page < 5; ++page) {
    w.inputPages()->setCurrentIndex(page);
    two->setChecked(false);
    cloth->setChecked(false);
    wall->setChecked(false);
    w.calculate();
    s.shoot(w, QString("page%1-plain%2").arg(page).arg(suffix));
    two->setChecked(true);
    cloth->setChecked(true);
    wall->setChecked(true);
    w.calculate();
    s.shoot(w, QString("page%1-two-cloth-lightwall%2").arg(page).arg(suffix));
    if (!everyState) continue;
    insulation->setChecked(true);
    w.calculate();
    s.shoot(w, QString("page%1-two-cloth-insulated%2").arg(page).arg(suffix));
    insulation->setChecked(false);
  }
  ShootDialogs(w, folder, suffix);
  ShootFit(w, document, folder, suffix);
  if (!everyState) return;
  // The worked example starts from the wall lining of a new job, not the last page shown.
  document.replaceConstruction(Construction());
  w.calculate();
  ShootExplore(w, folder, suffix);
  w.inputPages()->setCurrentIndex(2);
  for (int p = 0; p < 3; ++p) {
    patterns[p]->click();
    s.shoot(w, QString("perf-pattern%1%2").arg(p).arg(suffix));
  }
  if (auto* dialog = w.findChild<QDialog*>("TDialogSetLanguage")) {
    dialog->adjustSize();
    dialog->grab().save(folder + "/language-dialog" + suffix + ".png");
  }
  for (int tab = 1; tab < 4; ++tab) {
    w.resultsView()->pages()->setCurrentIndex(tab);
    s.shoot(w, QString("results-tab%1%2").arg(tab).arg(suffix));
  }

  // Variants: twelve options a consultant might weigh, kept one after the other; the chart
  // with 1, 4 and 12 of them, and the Variants page.
  struct Option {
    int page;
    bool two, cloth, wall;
    const char* thickness;
    const char* r1;
  };
  const Option options[] = {
      {0, false, false, false, "50", "7000"},  {1, true, false, true, "50", "7000"},
      {2, false, true, false, "50", "7000"},   {3, false, false, false, "50", "12000"},
      {0, false, false, false, "100", "7000"}, {4, false, false, true, "50", "7000"},
      {0, false, false, true, "50", "7000"},   {1, false, true, true, "50", "7000"},
      {2, false, false, false, "50", "20000"}, {3, true, false, false, "50", "7000"},
      {0, false, false, false, "25", "7000"},  {4, false, false, false, "50", "7000"},
  };
  insulation->setChecked(false);
  patterns[0]->click();
  auto* thickness = w.findChild<QLineEdit*>("EdInnerThickness");
  auto* r1 = w.findChild<QLineEdit*>("EdInnerR1");
  w.resultsView()->pages()->setCurrentIndex(0);
  int kept = 0;
  for (const Option& o : options) {
    w.inputPages()->setCurrentIndex(o.page);
    two->setChecked(o.two);
    cloth->setChecked(o.cloth);
    wall->setChecked(o.wall);
    thickness->setText(o.thickness);
    r1->setText(o.r1);
    w.variants().keep();
    ++kept;
    if (kept == 1 || kept == 4 || kept == 12) {
      s.shoot(w, QString("variants-chart%1%2").arg(kept).arg(suffix));
    }
  }
  w.resultsView()->pages()->setCurrentIndex(1);
  s.shoot(w, QString("variants-impedance%1").arg(suffix));
  w.resultsView()->pages()->setCurrentIndex(w.resultsView()->pages()->count() - 1);
  w.resultsView()->variantsPage()->setCurrent(1);
  s.shoot(w, QString("variants-page%1").arg(suffix));
  // A specimen other than the standard one shows its size beside the octave table.
  Construction model = document.construction();
  model.SetSpecimen({2.4, 2.7});
  document.setConstruction(model);
  w.calculate();
  s.shoot(w, QString("variants-specimen%1").arg(suffix));
  TDialogSpecimen* dialog = w.specimen().dialog();
  dialog->setSize(model.Specimen(), app.conversion);
  dialog->adjustSize();
  dialog->grab().save(folder + "/specimen-dialog" + suffix + ".png");
}

// The Layers page with the three typical stacks, the perforated ceiling's element list at its
// porous layer, and the report of the ceiling as a PDF.
void RunLayers(const QString& folder, Units units, Language language, const QString& suffix) {
  QtUserDialogs dialogs;
  AppContext app;
  app.state.setUnits(units);
  app.state.setLanguage(language);
  Document document(app.state);
  MainWindow w(app, document, dialogs, MainWindow::Options{0});
  w.resize(1000, 660);
  w.show();
  QApplication::processEvents();
  w.onActivate();
  Shooter s{folder};
  const struct {
    const char* name;
    Construction model;
    int selected;
  } stacks[] = {{"ceiling", testing::PerforatedCeiling(), 1},
                {"mpp", testing::MicroPerforatedOverAir(), 1},
                {"slats", testing::SlatsOverWoolOnAir(), 2}};
  for (const auto& stack : stacks) {
    document.replaceConstruction(stack.model);
    w.layersPage()->select(stack.selected);
    w.calculate();
    s.shoot(w, QString("layers-%1%2").arg(stack.name).arg(suffix));
  }
  document.replaceConstruction(testing::PerforatedCeiling());
  w.calculate();
  const QByteArray pdf = ReportPdf(
      w.prints().snapshot(),
      [&w](QPainter& painter, const QRect& target) {
        RenderChart(*w.resultsView()->absorptionChart(), painter, target);
      },
      units);
  QFile file(folder + "/layers-report" + suffix + ".pdf");
  if (file.open(QIODevice::WriteOnly)) file.write(pdf);
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("XDG_CONFIG_HOME", home.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(folder);
  if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("--layers")) {
    RunLayers(folder, Units::mm, Language::English, "");
    RunLayers(folder, Units::inches, Language::English, "-inches");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RunLayers(folder, Units::mm, Language::Deutsch, "-de");
    RunLayers(folder, Units::inches, Language::Deutsch, "-de-inches");
    return 0;
  }
  if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("explore")) {
    Run(folder, Units::mm, Language::English, "", true, true);
    orvik::i18n::Texts() = orvik::i18n::LocalisedTexts{};
    Run(folder, Units::inches, Language::English, "-inches", true, true);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Run(folder, Units::mm, Language::Deutsch, "-de", true, true);
    orvik::i18n::Texts() = orvik::i18n::LocalisedTexts{};
    Run(folder, Units::inches, Language::Deutsch, "-de-inches", true, true);
    return 0;
  }
  Run(folder, Units::mm, Language::English, "");
  orvik::i18n::Texts() = orvik::i18n::LocalisedTexts{};
  Run(folder, Units::inches, Language::English, "-inches");
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Run(folder, Units::mm, Language::Deutsch, "-de");
  orvik::i18n::Texts() = orvik::i18n::LocalisedTexts{};
  Run(folder, Units::inches, Language::Deutsch, "-de-inches", false);
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  Run(folder, Units::mm, Language::Francais, "-fr", false);
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  Run(folder, Units::inches, Language::Spanish, "-es-inches", false);
  QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
  Run(folder, Units::mm, Language::Swedish, "-sv", false);
  return 0;
}
