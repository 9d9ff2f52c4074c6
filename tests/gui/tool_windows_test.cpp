// The tool and information windows through the main window's commands: the propagation
// model and its name in the status bar, the settings, the flow-resistivity and surface-mass
// calculators with their worked values and unit conversions, the about box and its close
// rules, the help pages and F1.
#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include "app/charts/charts.h"
#include "app/commands/sample_size_commands.h"
#include "app/commands/tool_commands.h"
#include "app/window/help.h"
#include "gui/window_fixture.h"
#include "i18n/qt_numbers.h"
#include "support/case_names.h"
#include "tools/about_box.h"
#include "tools/flow_resistivity_calculator.h"
#include "tools/model_dialog.h"
#include "tools/sample_size_dialog.h"
#include "tools/settings_dialog.h"
#include "tools/surface_mass_calculator.h"

namespace orvik::testing {
namespace {

// Looks up a child of the given type by object name. A missing child records a non-fatal failure
// that names it, and the test goes on with the null result.
template <typename T>
T* Child(const QWidget& parent, const char* name) {
  T* w = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}
// Reads the text of a line edit or, when no line edit has that name, of a label. The calculators
// show some values in edits and others in labels, and the tests read both the same way.
QString Text(const QWidget& parent, const char* name) {
  if (auto* e = parent.findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
  return Child<QLabel>(parent, name)->text();
}
// Writes a line edit's text directly, so no keystrokes or focus events go to the dialog.
void SetText(const QWidget& parent, const char* name, const QString& text) {
  Child<QLineEdit>(parent, name)->setText(text);
}
// Takes any QAbstractButton, so one helper covers push buttons, tool buttons, radio buttons and
// check boxes.
void Click(const QWidget& parent, const char* name) {
  Child<QAbstractButton>(parent, name)->click();
}

using ToolWindows = WindowTest;
using testing::PrintTo;

// ---- propagation model -----------------------------------------------------------------

TEST_F(ToolWindows, CancelInTheModelDialogChangesNothingOkAppliesAndCalculates) {
  // The fixture builds the main window before anything else; makeStale leaves stale() true, so the
  // test can tell whether the command ran a calculation.
  start();
  makeStale();
  int preset = -1;
  // Each queued answer handles the next modal dialog the commands open. It can read and change the
  // dialog and returns its result in place of the user's button. preset records the item the
  // dialog showed when it opened.
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    auto& dialog = dynamic_cast<TModelDialog&>(d);
    preset = dialog.itemIndex();
    // Choosing item 4 and then cancelling must leave the model at index 0, Allard-Champoux, and
    // the status bar unchanged.
    dialog.setItemIndex(4);
    return QDialog::Rejected;
  });
  find<QToolButton>("SBModel")->click();
  EXPECT_EQ(preset, 0);
  EXPECT_EQ(model().PropagationModel(), TAbsorberModel::amAllardChampoux);
  EXPECT_EQ(label("StatusModel")->text(), "Propagation model:  Allard-Champoux");
  EXPECT_TRUE(stale()) << "no calculation after Cancel";

  // The second opening goes through the menu action rather than the tool button and accepts
  // without a change, so the check is that OK alone calculates.
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    auto& dialog = dynamic_cast<TModelDialog&>(d);
    preset = dialog.itemIndex();
    return QDialog::Accepted;  // the model already chosen
  });
  window->findChild<QAction*>("miModel")->trigger();
  EXPECT_EQ(preset, 0);
  EXPECT_FALSE(stale()) << "OK calculates even without a change";
}

// The i-th radio button in RadioGroup1 must be TAbsorberModel value i, and the table gives its
// caption and its status-bar name. Some status names differ from the captions, for example "Dunn +
// Davey" against "DunnDavey".
TEST_F(ToolWindows, EachModelIsNamedInTheStatusBar) {
  start();
  const struct {
    const char* item;
    const char* status;
  } names[] = {{"Allard + Champoux", "Allard-Champoux"},
               {"Delany + Bazley", "Delany-Bazley"},
               {"Mechel", "Mechel"},
               {"Dunn + Davey", "DunnDavey"},
               {"Stinson", "Stinson-Champoux"},
               {"Beranek", "Beranek"},
               {"Rayleigh", "Rayleigh"},
               {"Allard + Champoux modified", "Allard-Champoux Modified"},
               {"Wassilieff", "Wassilief"}};
  for (int i = 0; i < kAbsorberModelCount; ++i) {
    QString item;
    // item is captured by reference and read right after the click in the same pass, so it is
    // still alive when the answer runs; i is copied into the answer.
    dialogs.dialogAnswers.push_back([&, i](QDialog& d) {
      const QList<QRadioButton*> items =
          Child<QGroupBox>(d, "RadioGroup1")->findChildren<QRadioButton*>();
      item = items.at(i)->text();
      items.at(i)->click();
      return QDialog::Accepted;
    });
    find<QToolButton>("SBModel")->click();
    EXPECT_EQ(item, names[i].item);
    EXPECT_EQ(model().PropagationModel(), static_cast<TAbsorberModel>(i));
    EXPECT_EQ(label("StatusModel")->text(), QString("Propagation model:  ") + names[i].status);
  }
  // A language change renames it.
  app->state.setLanguage(Language::Deutsch);
  // Setting the language in the state only takes effect when the window is activated. The last
  // model chosen in the loop, Wassilieff, then appears under the German label.
  window->onActivate();
  EXPECT_EQ(label("StatusModel")->text(), "Ausbreitungsmodell:  Wassilief");
}

// ---- settings ---------------------------------------------------------------------------

constexpr double kMetresToInches = 39.37;  // the program's factor

// Clicking rbUS already switches the units in the shared state, and the main window's unit labels
// follow while the dialog is still open. Cancel does not switch them back.
TEST_F(ToolWindows, UnitsSwitchAtTheClickAndCancelKeepsThem) {
  start();
  int shownUnits = -1;
  Units unitsInTheDialog = Units::mm;
  QString labelInTheDialog;
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    shownUnits = dynamic_cast<TOKBottomDlgSettings&>(d).unitsIndex();
    Click(d, "rbUS");
    unitsInTheDialog = app->state.getUnits();
    labelInTheDialog = label("mm1Lay")->text();
    return QDialog::Rejected;
  });
  window->findChild<QAction*>("miSettings")->trigger();
  EXPECT_EQ(shownUnits, 0);
  EXPECT_EQ(unitsInTheDialog, Units::inches);
  EXPECT_EQ(labelInTheDialog, " in");
  EXPECT_EQ(app->state.getUnits(), Units::inches);
  // The field text is parsed and converted back to metres; the 5e-5 tolerance allows for the
  // rounding of the shown inches.
  EXPECT_NEAR(numbers::Parse(edit("EdInnerThickness")->text()) / kMetresToInches, 0.05, 5e-5)
      << "50 mm shown in inches, not 50 in";
  // The next opening shows the units in use.
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    shownUnits = dynamic_cast<TOKBottomDlgSettings&>(d).unitsIndex();
    return QDialog::Rejected;
  });
  find<QToolButton>("SBSettings")->click();
  EXPECT_EQ(shownUnits, 1);
  // Destroying the window and starting again reads the units from the settings that were saved,
  // not from the old window.
  window.reset();
  start();
  EXPECT_EQ(app->state.getUnits(), Units::inches) << "the setting of the next run";
}

// Changing the units changes how the construction is shown, not the construction: an edit
// not yet calculated is read in the units it was typed in, and a field that holds no number
// keeps its text for the next calculation to report.
TEST_F(ToolWindows, TheConstructionSurvivesAChangeOfUnits) {
  start();
  // The NRC of the starting construction; after the round trip through inches and back to 50 mm,
  // the same value shows that the construction itself did not drift.
  const double nrc = window->document().results().NRCValue;
  edit("EdInnerThickness")->setText("80");
  // A field that holds no number must keep its text through the change of units, so that the
  // calculation run by OK reports exactly one error.
  edit("EdInnerR1")->setText("x");
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    Click(d, "rbUS");
    return QDialog::Accepted;
  });
  find<QToolButton>("SBSettings")->click();
  EXPECT_NEAR(model().Layer(0).Thickness, 0.08, 5e-5);
  EXPECT_NEAR(numbers::Parse(edit("EdInnerThickness")->text()) / kMetresToInches, 0.08, 5e-5);
  EXPECT_EQ(edit("EdInnerR1")->text(), "x");
  ASSERT_EQ(dialogs.errors.size(), 1) << "the calculation after OK reports the field";
  edit("EdInnerR1")->setText("7000");
  ASSERT_TRUE(window->calculate());
  EXPECT_NEAR(model().Layer(0).Thickness, 0.08, 5e-5);
  EXPECT_NEAR(model().Layer(0).R1, 7000, 1e-9);
  // And back: 50 mm again reads as 50 mm.
  edit("EdInnerThickness")->setText(numbers::General(0.05 * kMetresToInches, 4));
  ASSERT_TRUE(window->calculate());
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    Click(d, "rbMetric");
    return QDialog::Accepted;
  });
  find<QToolButton>("SBSettings")->click();
  ASSERT_TRUE(window->calculate());
  EXPECT_NEAR(model().Layer(0).Thickness, 0.05, 5e-5);
  EXPECT_NEAR(window->document().results().NRCValue, nrc, 1e-9);
}

// Moving about the dialog raises nothing; OK after a change of units says once, in the
// user's language, what the window now shows; OK without one, or Cancel, says nothing.
TEST_F(ToolWindows, OkAfterAChangeOfUnitsSaysWhatChangedAndNothingElseRaisesAMessage) {
  start();
  // Each opening shows the dialog and makes it active so that keyboard and mouse events reach it.
  // Tab moves the focus out of the units group without changing the units. Two clicks on
  // CBShowAlphaN leave it as it was. An optional units button is clicked last, and the dialog
  // returns the given result.
  const auto open = [&](const char* units, int result) {
    dialogs.dialogAnswers.push_back([&, units, result](QDialog& d) {
      d.show();
      QApplication::setActiveWindow(&d);
      auto* alphaN = Child<QCheckBox>(d, "CBShowAlphaN");
      Child<QRadioButton>(d, "rbMetric")->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // out of the units group
      QTest::mouseClick(alphaN, Qt::LeftButton);
      EXPECT_TRUE(alphaN->isChecked()) << "one click ticks it";
      QTest::mouseClick(alphaN, Qt::LeftButton);
      if (units) Click(d, units);
      EXPECT_TRUE(dialogs.messages.isEmpty()) << "nothing while the dialog is open";
      d.hide();
      return result;
    });
    find<QToolButton>("SBSettings")->click();
  };
  // OK with no change of units must raise no message.
  open(nullptr, QDialog::Accepted);
  EXPECT_EQ(dialogs.messages, QStringList());
  open("rbUS", QDialog::Accepted);
  EXPECT_EQ(dialogs.messages,
            QStringList{"Lengths are now shown in inches, surface masses in lb/ft², densities in "
                        "lb/ft³ and spans in feet. The construction itself is unchanged."});
  dialogs.messages.clear();
  // Clicking the units already in use and pressing OK is not a change, so no message is raised.
  open("rbUS", QDialog::Accepted);  // the units it has
  EXPECT_EQ(dialogs.messages, QStringList());
  // After the switch to Swedish the message comes in Swedish; the switch to metric is a real
  // change, so exactly one message appears.
  app->state.setLanguage(Language::Swedish);
  window->onActivate();
  open("rbMetric", QDialog::Accepted);
  EXPECT_EQ(dialogs.messages, QStringList{"Längder visas nu i millimeter, ytvikter i kg/m², "
                                          "densiteter i kg/m³ och spännvidder i meter. Själva "
                                          "konstruktionen är oförändrad."});
  dialogs.messages.clear();
  // Cancel raises no message, even though the click has already switched the units to inches.
  open("rbUS", QDialog::Rejected);
  EXPECT_EQ(dialogs.messages, QStringList()) << "Cancel";
  EXPECT_EQ(app->state.getUnits(), Units::inches) << "the click switched them all the same";
}

// Series 1 of the absorption chart is the normal-incidence curve. Cancel leaves both the model
// flag and the series as they were; OK flips both and calculates.
TEST_F(ToolWindows, TheNormalIncidenceCurveFollowsOkOnly) {
  start();
  const bool before = model().ShowAlphaNormal();
  const auto answer = [&](int result) {
    dialogs.dialogAnswers.push_back([&, result](QDialog& d) {
      Child<QCheckBox>(d, "CBShowAlphaN")->setChecked(!before);
      return result;
    });
    find<QToolButton>("SBSettings")->click();
  };
  answer(QDialog::Rejected);
  EXPECT_EQ(model().ShowAlphaNormal(), before);
  EXPECT_EQ(window->resultsView()->absorptionChart()->isSeriesActive(1), before);
  answer(QDialog::Accepted);
  EXPECT_EQ(model().ShowAlphaNormal(), !before);
  EXPECT_EQ(window->resultsView()->absorptionChart()->isSeriesActive(1), !before);
  EXPECT_FALSE(stale());
}

// ---- flow-resistivity calculator --------------------------------------------------------

// The calculator opened from the inner layer's button, in either unit system and decimal
// separator: its density caption and start value, and the result in the inner layer's field
// (in Rayls/m in both systems), read and calculated.
struct CalculatorCase {
  // Used by the case naming, so each instantiation's test name comes from this field.
  const char* name;
  QLocale locale;
  // Written by writeIni before the window starts; an empty text leaves the defaults, here
  // millimetres.
  const char* settings;  // the configuration file
  const char* caption;
  const char* density;
  const char* result;
};

class FlowResistivityCalculator : public WindowTest,
                                  public ::testing::WithParamInterface<CalculatorCase> {};

// The default locale and the settings must be in place before start(), because the window reads
// both when it is built. BitBtn1 calculates inside the dialog, and accepting hands the result to
// the inner layer.
TEST_P(FlowResistivityCalculator, GoesToTheInnerLayer) {
  const CalculatorCase& c = GetParam();
  QLocale::setDefault(c.locale);
  writeIni(c.settings);
  start();
  QString caption, density;
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    caption = Text(d, "Label1");
    density = Text(d, "EdDensity");
    Click(d, "BitBtn1");
    return QDialog::Accepted;
  });
  find<QToolButton>("SBFlowRes1Lay")->click();
  EXPECT_EQ(caption, c.caption);
  EXPECT_EQ(density, c.density);
  EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  EXPECT_EQ(edit("EdInnerR1")->text(), c.result);
  EXPECT_EQ(model().Layer(0).R1, QString(c.result).toDouble());
  EXPECT_FALSE(stale());
}

INSTANTIATE_TEST_SUITE_P(
    Units, FlowResistivityCalculator,
    ::testing::Values(
        // 70.0 × 45^1.44
        CalculatorCase{"Millimetres", QLocale(QLocale::English, QLocale::UnitedStates), "",
                       "Density (kg/m³)", "45", "16816"},
        // 2.8 lb/ft³ = 44.85 kg/m³
        CalculatorCase{"InchesWithADecimalComma", QLocale(QLocale::German, QLocale::Germany),
                       "[Settings]\nUnitsOfMeasurement=1\n", "Density (lb/ft³)", "2,8", "16736"}),
    testing::CaseName());

// With double layers on, the second layer's button is active. Its result must go to TxtR1 and
// leave the inner layer's 7000 untouched. A click on rockwool calculates without BitBtn1.
TEST_F(ToolWindows, FlowResistivityGoesToTheLayerWhoseButtonOpenedTheCalculator) {
  start();
  find<QCheckBox>("CBdoublelayers")->setChecked(true);
  dialogs.dialogAnswers.push_back([](QDialog& d) {
    Click(d, "rbRockwool");  // a click on the material calculates
    return QDialog::Accepted;
  });
  find<QToolButton>("SBFlowRes2Lay")->click();
  EXPECT_EQ(edit("TxtR1")->text(), "16768");  // 69.8 × 45^1.44
  EXPECT_EQ(edit("EdInnerR1")->text(), "7000");
}

// Cancel leaves the typed value in place yet still runs the main calculation, so stale() turns
// false.
TEST_F(ToolWindows, FlowResistivityCancelStillCalculatesAndOkBeforeCalculatingHandsAnEmptyText) {
  start();
  makeStale();
  const QString typed = edit("EdInnerR1")->text();
  dialogs.dialogAnswers.push_back([](QDialog&) { return QDialog::Rejected; });
  find<QToolButton>("SBFlowRes1Lay")->click();
  EXPECT_EQ(edit("EdInnerR1")->text(), typed);
  EXPECT_FALSE(stale());
  // Nothing calculated yet: OK hands the empty result, which the calculation asks for.
  dialogs.dialogAnswers.push_back([](QDialog&) { return QDialog::Accepted; });
  // The second opening accepts before anything has been calculated in the dialog. The empty result
  // reaches the field, and the calculation asks for a value once.
  find<QToolButton>("SBFlowRes1Lay")->click();
  EXPECT_EQ(dialogs.inputPrompts.size(), 1);
}

// The first opening calculates polyester at density 60 and cancels. The second opening shows the
// density reset to 45 but keeps the result 8979 from before, and accepting at once hands that
// older value to the field.
TEST_F(ToolWindows, TheDensityIsResetAtEveryOpeningWhileTheResultStays) {
  start();
  dialogs.dialogAnswers.push_back([](QDialog& d) {
    SetText(d, "EdDensity", "60");
    Click(d, "rbPolyester35");
    return QDialog::Rejected;
  });
  find<QToolButton>("SBFlowRes1Lay")->click();
  QString density, result;
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    density = Text(d, "EdDensity");
    result = Text(d, "EdFlowR");
    return QDialog::Accepted;  // hands the older value at once
  });
  find<QToolButton>("SBFlowRes1Lay")->click();
  EXPECT_EQ(density, "45");
  EXPECT_EQ(result, "8979");  // 24.7 × 60^1.44
  EXPECT_EQ(edit("EdInnerR1")->text(), "8979");
}

TEST_F(ToolWindows, FlowResistivityOfDensitiesThatHaveNone) {
  start();
  struct Case {
    const char* density;
    QString result;  // empty: refused, the earlier result stays
  };
  // Each density is tried in turn with EdFlowR set back to "earlier" between tries, so a result
  // that stays "earlier" means the click refused to write. A density of 0 gives 0 without an
  // error, and large results switch to exponent notation.
  const Case cases[] = {{"abc", ""}, {"-5", ""}, {"0", "0"}, {"5000", "1.484618E7"}};
  QStringList results;
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    SetText(d, "EdFlowR", "earlier");
    for (const Case& c : cases) {
      SetText(d, "EdDensity", c.density);
      Click(d, "BitBtn1");
      results.append(Text(d, "EdFlowR"));
      SetText(d, "EdFlowR", "earlier");
    }
    return QDialog::Rejected;
  });
  find<QToolButton>("SBFlowRes1Lay")->click();
  EXPECT_EQ(results, QStringList({"earlier", "earlier", "0", "1.484618E7"}));
  // Only the two refusals raise errors, in order: a text that is not a number, then a negative
  // density. The densities 0 and 5000 report nothing.
  EXPECT_EQ(dialogs.errors, QStringList({"'abc' is not a number",
                                         "No flow resistivity can be estimated from a "
                                         "density of -5."}));
}

TEST_F(ToolWindows, AClickIntoTheDensityAndLeavingItCalculate) {
  start();
  QStringList results;
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    // The dialog is shown and made active so that the mouse click and the Tab key produce real
    // focus changes. Both entering and leaving the density field calculate.
    d.show();
    QApplication::setActiveWindow(&d);
    auto* density = Child<QLineEdit>(d, "EdDensity");
    QTest::mouseClick(density, Qt::LeftButton);
    results.append(Text(d, "EdFlowR"));
    density->setText("60");
    QTest::keyClick(density, Qt::Key_Tab);
    results.append(Text(d, "EdFlowR"));
    d.hide();
    return QDialog::Rejected;
  });
  find<QToolButton>("SBFlowRes1Lay")->click();
  EXPECT_EQ(results, QStringList({"16816", "25447"}));  // 70 × 45^1.44, 70 × 60^1.44
}

// ---- surface-mass calculators -----------------------------------------------------------

TEST_F(ToolWindows, ThePanelCalculatorStartsOnTheFirstBoardAndCancelStillCalculates) {
  // The panel calculator opens on its first board. Cancel leaves the panel mass at 1.2 but still
  // calculates. The mass label follows from the board: 641 kg/m³ × 0.010 m = 6.41 kg/m².
  start();
  makeStale();
  QStringList shown;
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    shown << Child<QComboBox>(d, "PanelMaterialList")->currentText();
    // The order is density, its unit, thickness, its unit, surface mass, then the stiffness label.
    // The compliance label is read last and stays empty for this board.
    for (const char* name : {"EdDensity", "Label4", "EdThickness", "Label5", "Label6", "LbEI"}) {
      shown << Text(d, name);
    }
    shown << Text(d, "LbCompliance");
    return QDialog::Rejected;
  });
  find<QToolButton>("SBCalcMSurf")->click();
  EXPECT_EQ(shown, QStringList({"Standard Gib Board", "641", "kg/m³", "10", "mm", "6.41 kg/m²",
                                "EI 125 Pa·m⁴", ""}));
  EXPECT_EQ(edit("TxtPanelMass")->text(), "1.2");
  EXPECT_FALSE(stale());
}

TEST_F(ToolWindows, OkGivesThePanelTheSurfaceMassAndTheListedStiffness) {
  start();
  QStringList shown;
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    auto& calculator = dynamic_cast<TCalcMSurfForm&>(d);
    // Selecting by index calls the same handler a change of the list's selection would call.
    calculator.PanelMaterialListChange(8);  // Kingspan KSMF600 2", a sandwich board
    SetText(d, "EdThickness", "100");       // twice the listed thickness
    Click(d, "BitBtn1");
    shown << Text(d, "Label6") << Text(d, "LbEI") << Text(d, "LbCompliance");
    return QDialog::Accepted;
  });
  find<QToolButton>("SBCalcMSurf")->click();
  // The shown EI is 2,688,000, eight times the listed 336000, as for a board twice the listed
  // thickness. The compliance line appears because this board has an elastic core.
  EXPECT_EQ(shown, QStringList({"20 kg/m²", "EI 2,688,000 Pa·m⁴", "Compliance 3.5 × 10⁻⁹ m/Pa"}));
  EXPECT_EQ(edit("TxtPanelMass")->text(), "20");
  const TAPanel& panel = model().Facing().ThePanel;
  EXPECT_EQ(panel.MSurf, 20);
  // OK hands the panel the listed stiffness and core values while the surface mass follows the
  // typed thickness.
  EXPECT_EQ(panel.EI, 336000) << "the listed stiffness, not the one shown";
  EXPECT_EQ(panel.Rbeam, 25);
  EXPECT_EQ(panel.Ccore, 3.5e-9);
  EXPECT_EQ(panel.Rcore, 40);
  EXPECT_EQ(panel.MaterialType, MatType::ElasticCore);
  EXPECT_EQ(window->tools().panelMassCalculator().selectedMaterialName(),
            QString("Kingspan KSMF600 2\""));
  EXPECT_FALSE(stale());
}

TEST_F(ToolWindows, SurfaceMassInImperialUnits) {
  // UnitsOfMeasurement=1 starts the window in imperial units. The calculator opens showing 641
  // kg/m³ and 10 mm converted to 40.02 lb/ft³ and 0.3937 in.
  writeIni("[Settings]\nUnitsOfMeasurement=1\n");
  start();
  QStringList shown;
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    shown << Text(d, "EdDensity") << Text(d, "Label4") << Text(d, "EdThickness")
          << Text(d, "Label5");
    SetText(d, "EdDensity", "62.43");     // 1000 kg/m3
    SetText(d, "EdThickness", "0.3937");  // 0.01 m
    // Accepting without BitBtn1 still calculates: 1000 kg/m³ over 0.01 m gives 10 kg/m², which the
    // panel field shows in lb/ft².
    return QDialog::Accepted;
  });
  find<QToolButton>("SBCalcMSurf")->click();
  EXPECT_EQ(shown, QStringList({"40.02", "lb/ft³", "0.3937", "in"}));
  EXPECT_EQ(edit("TxtPanelMass")->text(), "2.048");  // 10 kg/m2 in lb/ft2
  EXPECT_NEAR(model().Facing().ThePanel.MSurf, 10, 0.01);
}

TEST_F(ToolWindows, TypedTextChoosesABoardOnlyWhenItNamesOne) {
  start();
  QStringList shown;
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    auto& calculator = dynamic_cast<TCalcMSurfForm&>(d);
    QLineEdit* typed = Child<QComboBox>(d, "PanelMaterialList")->lineEdit();
    typed->clear();
    // A typed name that matches no board, confirmed with Return, leaves the current board selected
    // and puts its name back into the edit. The density stays 641.
    QTest::keyClicks(typed, "Cardboard");
    QTest::keyClick(typed, Qt::Key_Return);
    shown << calculator.selectedMaterialName() << typed->text() << Text(d, "EdDensity");
    typed->clear();
    // The lower-case "plywood" still selects the Plywood board when editing ends. Its mass, 6.72
    // kg/m², is 560 kg/m³ × 0.012 m.
    QTest::keyClicks(typed, "plywood");
    emit typed->editingFinished();
    shown << calculator.selectedMaterialName() << Text(d, "EdDensity") << Text(d, "Label6");
    return QDialog::Rejected;
  });
  find<QToolButton>("SBCalcMSurf")->click();
  EXPECT_EQ(shown, QStringList({"Standard Gib Board", "Standard Gib Board", "641", "Plywood", "560",
                                "6.72 kg/m²"}));
}

TEST_F(ToolWindows, ANumberThatIsNoneStopsOkWithoutChangingThePanel) {
  start();
  makeStale();
  dialogs.dialogAnswers.push_back([](QDialog& d) {
    dynamic_cast<TCalcMSurfForm&>(d).PanelMaterialListChange(8);
    // A thickness that is not a number is reported twice, once by BitBtn1 and once by OK. The
    // panel keeps its mass 1.2 and its isotropic type, and no calculation runs.
    SetText(d, "EdThickness", "x");
    Click(d, "BitBtn1");
    return QDialog::Accepted;
  });
  find<QToolButton>("SBCalcMSurf")->click();
  EXPECT_EQ(dialogs.errors, QStringList(2, "'x' is not a number"));
  EXPECT_EQ(edit("TxtPanelMass")->text(), "1.2");
  EXPECT_EQ(model().Facing().ThePanel.MaterialType, MatType::Isotropic);
  EXPECT_TRUE(stale()) << "the command stopped";
}

// The light-wall calculator shows the first board's name and mass while its selectedIndex is still
// -1, meaning no board is chosen. OK still hands 6.41 to EdLWMass.
TEST_F(ToolWindows, TheLightWallCalculatorNamesTheFirstBoardWithoutChoosingIt) {
  start();
  QStringList shown;
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    auto& calculator = dynamic_cast<TCalcLWMSurfForm&>(d);
    shown << Child<QComboBox>(d, "PanelMaterialList")->currentText()
          << QString::number(calculator.selectedIndex()) << Text(d, "EdThickness")
          << Text(d, "Label6");
    return QDialog::Accepted;
  });
  find<QToolButton>("SBLWCalcMsurf")->click();
  EXPECT_EQ(shown, QStringList({"Standard Gib Board", "-1", "10", "6.41 kg/m²"}));
  EXPECT_EQ(edit("EdLWMass")->text(), "6.41");
}

// ---- about box --------------------------------------------------------------------------

TEST_F(ToolWindows, TheAboutBoxNamesTheVersionAndSwitchesTheCheckAtOnce) {
  // The setting file turns on the automatic update check. The box must show it ticked, and
  // unticking it must change app->updates before the dialog closes.
  writeIni("[Settings]\nAutoCheckUpdates=1\n");
  start();
  QStringList lines;
  bool shownOn = false;
  bool settingInTheBox = true;
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    lines = dynamic_cast<TfmAbout&>(d).aboutLines();
    auto* box = Child<QCheckBox>(d, "CbAutoCheckUpdates");
    shownOn = box->isChecked();
    box->click();
    settingInTheBox = app->updates.AutoCheckUpdates;
    auto* link = Child<QLabel>(d, "lbContactLink");
    // The link's target is the text between the first pair of double quotes in the label's HTML,
    // its href; activating it must open exactly the contact URL.
    emit link->linkActivated(link->text().section('"', 1, 1));
    return QDialog::Accepted;
  });
  find<QToolButton>("SBAbout")->click();
  ASSERT_GT(lines.size(), 10);
  // The first five lines are the blank lines and the title; the version, release and
  // operating-system lines follow at fixed positions 5 to 7.
  EXPECT_EQ(lines.mid(0, 5),
            QStringList({"", "", "ORVIK - Sound Absorption Prediction software", "", ""}));
  EXPECT_EQ(lines[5], "Version 3.0, 64 bit");
  EXPECT_EQ(lines[6], "Release 4, Build 1, January 2026");
  EXPECT_TRUE(lines[7].startsWith("Operating system: ")) << lines[7].toStdString();
  const QString all = lines.join('\n');
  // Every listed library name must appear somewhere in the box, and the running Qt version must
  // appear as well.
  for (const char* library : {"Qt ", "Print Support", "OpenSSL", "pugixml", "SimpleIni", "ICU",
                              "{fmt}", "JSON for Modern C++"}) {
    EXPECT_TRUE(all.contains(library)) << library;
  }
  EXPECT_TRUE(all.contains(qVersion()));
  EXPECT_TRUE(shownOn);
  EXPECT_FALSE(settingInTheBox) << "unticking switches the check off at once";
  EXPECT_EQ(dialogs.openedUrls, QList<QUrl>{TfmAbout::ContactUrl()});
  EXPECT_FALSE(app->updates.AutoCheckUpdates);
}

TEST_F(ToolWindows, TheAboutBoxClosesOnlyByItsButtonsAndIsFreshEachTime) {
  // The German default locale must give the month of the release line in German, while the rest of
  // the line stays in the program's language.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  start();
  int tab = -1;
  bool covered = false;
  QString date;
  // Neither Escape nor the window's own close may hide the box; only btOK may. The tab is moved to
  // 2 before closing so that the next opening can show whether it starts fresh.
  const auto open = [&] {
    dialogs.dialogAnswers.push_back([&](QDialog& d) {
      tab = Child<QTabWidget>(d, "pcAbout")->currentIndex();
      covered = window->findChild<QWidget*>("AboutCover")->isVisible();
      date = dynamic_cast<TfmAbout&>(d).aboutLines()[6];
      d.show();
      QTest::keyClick(&d, Qt::Key_Escape);
      EXPECT_TRUE(d.isVisible()) << "Escape";
      d.close();
      EXPECT_TRUE(d.isVisible()) << "the window's close";
      Child<QTabWidget>(d, "pcAbout")->setCurrentIndex(2);
      Click(d, "btOK");
      EXPECT_FALSE(d.isVisible());
      return d.result();
    });
    find<QToolButton>("SBAbout")->click();
  };
  open();
  EXPECT_EQ(date, "Release 4, Build 1, Januar 2026");
  EXPECT_TRUE(covered);
  // After the box closes, no TfmAbout and no AboutCover remain among the window's children, so
  // each opening builds a new box and cover.
  EXPECT_EQ(window->findChildren<TfmAbout*>().size(), 0);
  EXPECT_EQ(window->findChild<QWidget*>("AboutCover"), nullptr);
  EXPECT_TRUE(window->isVisible());
  open();
  EXPECT_EQ(tab, 0) << "a new box starts on its first tab";
  EXPECT_EQ(dialogs.executed, QStringList({"TfmAbout", "TfmAbout"}));
}

TEST_F(ToolWindows, ExitOrvikEndsTheProgramThroughTheWindowsClose) {
  start();
  // The edit leaves the document with unsaved changes, so ending the program must first ask
  // whether to save them.
  edit("EdInnerR1")->setText("9000");
  dialogs.dialogAnswers.push_back([](QDialog& d) {
    Click(d, "btExitOrvik");
    return d.result();
  });
  // Cancel at the question keeps the window and the edit; No then ends the program.
  find<QToolButton>("SBAbout")->click();
  EXPECT_EQ(dialogs.questions, QStringList({"Do you want to save the changes"}));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(edit("EdInnerR1")->text(), "9000");
  dialogs.dialogAnswers.push_back([](QDialog& d) {
    Click(d, "btExitOrvik");
    return d.result();
  });
  // Answering No at the save question lets the close go ahead, so the main window is hidden.
  dialogs.answers.push_back(UserDialogs::Answer::No);
  find<QToolButton>("SBAbout")->click();
  EXPECT_EQ(dialogs.questions.size(), 2);
  EXPECT_FALSE(window->isVisible());
}

// ---- every command ----------------------------------------------------------------------

TEST_F(ToolWindows, EveryToolCommandIsEnabledAndOpensItsWindow) {
  // Each control is either a tool button or a QAction. The table gives the class name of the
  // dialog it must run, or an empty name for the help, which opens a URL instead.
  start();
  const struct {
    const char* control;
    const char* window;  // empty: opens the help
  } commands[] = {{"SBModel", "TModelDialog"},
                  {"miModel", "TModelDialog"},
                  {"SBSettings", "TOKBottomDlgSettings"},
                  {"miSettings", "TOKBottomDlgSettings"},
                  {"SBAbout", "TfmAbout"},
                  {"SBFlowRes1Lay", "TFmCalculator"},
                  {"SBFlowRes2Lay", "TFmCalculator"},
                  {"SBLWCalcMsurf", "TCalcLWMSurfForm"},
                  {"SBCalcMSurf", "TCalcMSurfForm"},
                  {"SBHelp", ""},
                  {"miHelp", ""}};
  for (const auto& c : commands) {
    // The record is cleared before each command so that each check sees only that command's dialog
    // or URL.
    dialogs.executed.clear();
    dialogs.openedUrls.clear();
    dialogs.dialogAnswers.push_back([](QDialog&) { return QDialog::Accepted; });
    if (auto* b = window->findChild<QToolButton*>(c.control)) {
      EXPECT_TRUE(b->isEnabled()) << c.control;
      b->click();
    } else {
      auto* a = window->findChild<QAction*>(c.control);
      ASSERT_NE(a, nullptr) << c.control;
      EXPECT_TRUE(a->isEnabled()) << c.control;
      a->trigger();
    }
    if (*c.window) {
      EXPECT_EQ(dialogs.executed, QStringList(c.window)) << c.control;
    } else {
      // The help opens no dialog, so its queued answer is dropped; otherwise it would answer the
      // next command's dialog.
      dialogs.dialogAnswers.clear();
      EXPECT_EQ(dialogs.openedUrls.size(), 1) << c.control;
    }
  }
  EXPECT_TRUE(window->isVisible());
}

// ---- help -------------------------------------------------------------------------------

TEST_F(ToolWindows, HelpOpensTheStartPageAndF1TheTopicOfTheFocusedControl) {
  // The start page must be a local index.html that exists on disk.
  start();
  find<QToolButton>("SBHelp")->click();
  ASSERT_EQ(dialogs.openedUrls.size(), 1);
  const QUrl start = dialogs.openedUrls[0];
  EXPECT_TRUE(start.isLocalFile());
  EXPECT_EQ(QFileInfo(start.toLocalFile()).fileName(), "index.html");
  EXPECT_TRUE(QFileInfo::exists(start.toLocalFile()));

  ToolCommands& tools = window->tools();
  const struct {
    QWidget* control;
    const char* topic;
  } cases[] = {
      {edit("EdInnerR1"), "flow-resistivity.html"},
      {edit("EdClothFRes"), "flow-resistivity.html"},
      {find<QWidget>("CBWallType"), "backing.html"},
      {find<QWidget>("CBdoublelayers"), "porous-layers.html"},
      {find<QWidget>("CBPorousCloth"), "porous-cloth.html"},
      {find<QWidget>("ThirdOctTable"), "band-table.html"},
      {find<QWidget>("Chart1"), "absorption-chart.html"},
      {edit("edJobName"), "results.html"},
      {edit("EdSlatd1"), "facings.html#slats"},
      {edit("EdSpan"), "facings.html#panel"},
      {Child<QWidget>(tools.modelDialog(), "rbMechel"), "propagation-models.html"},
      {Child<QWidget>(tools.settingsDialog(), "CBShowAlphaN"), "settings.html"},
      {Child<QWidget>(tools.settingsDialog(), "rbUS"), "units.html"},
      {Child<QWidget>(tools.flowResistivityCalculator(), "EdDensity"),
       "flow-resistivity-calculator.html"},
      {Child<QWidget>(tools.panelMassCalculator(), "EdThickness"), "surface-mass-calculators.html"},
      {find<QWidget>("VariantsTable"), "variants.html"},
      {find<QWidget>("BtnRestoreVariant"), "variants.html"},
      {window->specimen().dialog(), "variants.html#specimen"},
      {window.get(), "index.html"},
  };
  for (const auto& c : cases) {
    dialogs.openedUrls.clear();
    QTest::keyClick(c.control, Qt::Key_F1);
    ASSERT_EQ(dialogs.openedUrls.size(), 1) << c.topic;
    const QUrl& url = dialogs.openedUrls[0];
    // The file name and any fragment are joined as "page#place" to match the table's topics.
    const QString page = QFileInfo(url.toLocalFile()).fileName() +
                         (url.hasFragment() ? "#" + url.fragment() : QString());
    EXPECT_EQ(page, c.topic) << c.control->objectName().toStdString();
  }
  // A page no program opens is reported.
  dialogs.urlOpens = false;
  find<QToolButton>("SBHelp")->click();
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith("No program to open "))
      << dialogs.messages[0].toStdString();
}

// The ids a page defines and the local links it holds.
struct Page {
  // Values of every id attribute, in the order they appear.
  QStringList ids;
  // Values of every href that is neither a URL with "://" nor a mailto: link, including bare
  // "#place" links into the same page.
  QStringList links;
};
Page Read(const QString& file) {
  QFile f(file);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
  const QString html = QString::fromUtf8(f.readAll());
  Page page;
  // The regular expressions are static so that they are compiled once across the many pages read.
  // \b keeps attributes such as data-id from matching.
  static const QRegularExpression id(R"re(\bid="([^"]+)")re");
  static const QRegularExpression href(R"re(\bhref="([^"]+)")re");
  for (const auto& m : id.globalMatch(html)) page.ids << m.captured(1);
  for (const auto& m : href.globalMatch(html)) {
    const QString link = m.captured(1);
    if (!link.contains("://") && !link.startsWith("mailto:")) page.links << link;
  }
  return page;
}

TEST(HelpPages, EveryTopicAndEveryLinkLeadsToAPageAndPlaceThatExist) {
  const QString folder = help::Folder();
  ASSERT_FALSE(folder.isEmpty()) << "help pages beside the program";
  // A target splits at '#' into file and place. An empty file part means the page itself, given by
  // from. The target resolves only if the file exists and, when a place is given, the file defines
  // that id.
  const auto resolves = [&](const QString& from, const QString& target) {
    const qsizetype hash = target.indexOf('#');
    const QString file = hash < 0 ? target : target.left(hash);
    const QString path = file.isEmpty() ? from : folder + "/" + file;
    if (!QFileInfo::exists(path)) return false;
    return hash < 0 || Read(path).ids.contains(target.mid(hash + 1));
  };
  for (const help::Topic& t : help::Topics()) {
    // Topics are resolved with an empty from, so each topic must name a file, with or without a
    // place.
    EXPECT_TRUE(resolves(QString(), QString::fromLatin1(t.page))) << t.page;
  }
  for (const help::ControlContext& c : help::ControlContexts()) {
    // Every control context except the start context must lead to its own page, not to the start
    // page.
    if (c.context == help::kStartContext) continue;
    EXPECT_NE(help::PageOf(c.context), "index.html") << c.objectName;
  }
  int pages = 0;
  // The iterator does not enter subfolders, so only the pages directly in the folder are checked
  // here; the language folders are covered by the next test.
  QDirIterator it(folder, {"*.html"});
  while (it.hasNext()) {
    const QString file = it.next();
    ++pages;
    for (const QString& link : Read(file).links) {
      // Style sheets and pictures are only checked to exist, since they hold no ids.
      if (link.endsWith(".css") || link.endsWith(".svg") || link.endsWith(".png")) {
        EXPECT_TRUE(QFileInfo::exists(folder + "/" + link)) << link.toStdString();
        continue;
      }
      EXPECT_TRUE(resolves(file, link))
          << QFileInfo(file).fileName().toStdString() << " → " << link.toStdString();
    }
  }
  // A lower bound on the number of pages, so that an almost empty help folder cannot pass.
  EXPECT_GE(pages, static_cast<int>(std::size(help::Topics())) / 2);
}

// Each language's pages stand beside the English ones, one for each, with the same places
// (the program links to them) and links that lead where the English page's lead; the program
// opens them for a user of that language.
TEST(HelpPages, EachLanguageHasEveryPageWithItsPlacesAndLinks) {
  const QString folder = help::Folder();
  ASSERT_FALSE(folder.isEmpty()) << "help pages beside the program";
  QStringList english;
  // The pages directly in the help folder; the language subfolders are not entered.
  for (QDirIterator it(folder, {"*.html"}); it.hasNext();)
    english << QFileInfo(it.next()).fileName();
  ASSERT_FALSE(english.isEmpty());
  // Every language after the first value of the enumeration must have a subfolder with a page of
  // the same name for each of these.
  for (int l = 1; l < kLanguageCount; ++l) {
    const auto language = static_cast<Language>(l);
    const QString code = help::LanguageFolder(language);
    for (const QString& name : english) {
      const QString file = folder + "/" + code + "/" + name;
      const std::string where = (code + "/" + name).toStdString();
      ASSERT_TRUE(QFileInfo::exists(file)) << where;
      const Page page = Read(file);
      // The ids are compared after sorting, so a translated page may define its places in another
      // order but must define the same set.
      QStringList ids = page.ids, englishIds = Read(folder + "/" + name).ids;
      ids.sort();
      englishIds.sort();
      EXPECT_EQ(ids, englishIds) << where;
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      // The page must declare its own language code in the html element.
      EXPECT_TRUE(f.readAll().contains(("<html lang=\"" + code + "\"").toUtf8())) << where;
      for (const QString& link : page.links) {
        const qsizetype hash = link.indexOf('#');
        const QString target = hash < 0 ? link : link.left(hash);
        // Links are resolved inside the language's folder, so a translated page must not lead back
        // into the pages directly in the help folder.
        const QString path = target.isEmpty() ? file : folder + "/" + code + "/" + target;
        EXPECT_TRUE(QFileInfo::exists(path)) << where << " → " << link.toStdString();
        // Fragments are checked only where the target exists and is not a style sheet.
        if (hash >= 0 && QFileInfo::exists(path) && !path.endsWith(".css")) {
          EXPECT_TRUE(Read(path).ids.contains(link.mid(hash + 1)))
              << where << " → " << link.toStdString();
        }
      }
    }
    // The program's URL for this topic must point into the language's folder, at the slats place
    // of the facings page.
    const QUrl slats = help::TopicUrl(220, language);
    EXPECT_EQ(slats.toLocalFile(), folder + "/" + code + "/facings.html");
    EXPECT_EQ(slats.fragment(), "slats");
  }
}

}  // namespace
}  // namespace orvik::testing
