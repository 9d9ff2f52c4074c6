// The main window: start-up, calculation triggers, stale results, the input pages'
// options, units, regional numbers, prompts and errors, display formats, comparison and
// reference, the rating toggle, languages, accessibility.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>
#include <functional>

#include "app/charts/charts.h"
#include "calc/bands.h"
#include "calc/layers.h"
#include "calc/porous_models.h"
#include "gui/window_fixture.h"
#include "i18n/language.h"
#include "i18n/language_dialog.h"
#include "i18n/qt_numbers.h"
#include "i18n/translation_tables.h"
#include "model/cp1252.h"
#include "model/number_text.h"

namespace orvik::testing {
namespace {

// The picture a page shows: 0 backing, 1 porous layers, 2 facing.
QString Picture(QWidget* page, int holder) {
  // Indexed by holder, so only 0, 1 or 2 are valid. The label's "picture" property is read as a
  // string, so the tests compare the name of the picture a page shows, not its pixels.
  static const char* const names[3] = {"PicBacking", "PicPorous", "PicFacing"};
  return page->findChild<QLabel*>(QString::fromLatin1(names[holder]))
      ->property("picture")
      .toString();
}

using MainWindow = WindowTest;

// There is no calculate() call here, so start() alone must leave results equal to those of a
// default-constructed Construction passed straight to Evaluate.
TEST_F(MainWindow, StartsWithTheDefaultConstructionCalculated) {
  start();
  Construction fresh;
  CalculationResults direct;
  Evaluate(fresh, direct);
  EXPECT_EQ(results().AlphaRandom, direct.AlphaRandom);
  // Row 0 of the octave table holds the band headings and row 1 the α values. Column 0 carries the
  // row's label, so the bands start at column 1.
  EXPECT_EQ(window->resultsView()->octaveTable()->item(1, 0)->text(), QStringLiteral("\u03b1"));
  EXPECT_EQ(window->resultsView()->octaveTable()->item(0, 1)->text(), "125");
  EXPECT_EQ(window->resultsView()->octaveTable()->item(0, 5)->text(), " 2k");
  // Column 1, headed 125, pairs with OctaveRounded[3], fixed to two decimals.
  EXPECT_EQ(window->resultsView()->octaveTable()->item(1, 1)->text(),
            numbers::Fixed(direct.OctaveRounded[3], 2));
  EXPECT_EQ(label("LbNRC")->text(), "NRC " + numbers::Fixed(direct.NRCValue, 2));
  // With the starting criterion the NRC panel shows and the Aw panel stays hidden. SBNRC_Aw
  // checked goes with crASTM, as the rating toggle test and the start-up settings test show.
  EXPECT_TRUE(find<QWidget>("PanelNRC")->isVisible());
  EXPECT_FALSE(find<QWidget>("PanelAlpha")->isVisible());
  EXPECT_TRUE(find<QToolButton>("SBNRC_Aw")->isChecked());
  EXPECT_EQ(label("StatusModel")->text(), "Propagation model:  Allard-Champoux");
  EXPECT_EQ(edit("EdInnerThickness")->text(), "50");
  EXPECT_EQ(edit("EdThickness")->text(), "50");
  // No band of the reference has a value yet.
  EXPECT_EQ(window->resultsView()->refCell(4), "");
  EXPECT_EQ(window->resultsView()->refCell(27), "");
  // At start the document has neither a reference nor a comparison.
  EXPECT_FALSE(document->reference());
  EXPECT_FALSE(document->comparison());
  // Both material lists are already loaded at start: 12 panel materials and 8 light-wall
  // materials.
  EXPECT_EQ(window->panelMaterials().Count, 12);
  EXPECT_EQ(window->lightWallMaterials().Count, 8);
  EXPECT_TRUE(window->resultsView()->absorptionChart()->isVisible());
  EXPECT_FALSE(find<QToolButton>("sbTableHelp")->isVisible());
  EXPECT_TRUE(dialogs.errors.isEmpty());
}

// The window opens where its menus can be reached: within the screen's free area, or from
// its top-left corner where the screen is smaller than the window.
TEST_F(MainWindow, OpensWithinTheScreen) {
  start();
  // availableGeometry is the screen's free area. frameGeometry includes the title bar, so the
  // checks cover everything the user sees.
  const QRect available = window->screen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  EXPECT_GE(frame.left(), available.left());
  EXPECT_GE(frame.top(), available.top());
  // The right and bottom edges are checked only when the frame fits in that direction. A frame
  // wider or taller than the free area is held to its top-left corner alone.
  if (frame.width() <= available.width()) {
    EXPECT_LE(frame.right(), available.right());
  }
  if (frame.height() <= available.height()) {
    EXPECT_LE(frame.bottom(), available.bottom());
  }
}

TEST_F(MainWindow, KeysThatCalculateAndKeysThatDoNot) {
  start();
  QLineEdit* r1 = edit("EdInnerR1");
  // Each trigger pairs a user action with whether it must run a calculation. stale() after the
  // action tells which happened.
  const struct {
    const char* what;
    std::function<void()> act;
    bool calculates;
  } triggers[] = {
      {"Enter in an edit", [&] { QTest::keyClick(r1, Qt::Key_Return); }, true},
      {"F9 in an edit", [&] { QTest::keyClick(r1, Qt::Key_F9); }, true},
      {"Enter on a check box",
       [&] { QTest::keyClick(find<QCheckBox>("CBdoublelayers"), Qt::Key_Enter); }, true},
      {"F9 anywhere", [&] { QTest::keyClick(find<QWidget>("PageControl1"), Qt::Key_F9); }, true},
      {"other keys",
       [&] {
         // Tab, Escape in a field and Escape on a check box run together as one case, so none of
         // the three may calculate.
         QTest::keyClick(r1, Qt::Key_Tab);
         QTest::keyClick(r1, Qt::Key_Escape);
         QTest::keyClick(find<QCheckBox>("CBPorousCloth"), Qt::Key_Escape);
       },
       false},
      {"a click into an edit", [&] { QTest::mouseClick(r1, Qt::LeftButton); }, true},
      {"the Calculate button",
       [&] { QTest::mouseClick(find<QToolButton>("SBCalculate"), Qt::LeftButton); }, true},
      {"a click on the octave table",
       [&] { QTest::mouseClick(window->resultsView()->octaveTable()->viewport(), Qt::LeftButton); },
       true},
  };
  // makeStale() before each action gives every case the same start: stale results that only a
  // calculation clears. Without it, a case that does not calculate would inherit the previous
  // case's fresh results and pass wrongly.
  for (const auto& t : triggers) {
    makeStale();
    t.act();
    EXPECT_EQ(stale(), !t.calculates) << t.what;
  }
  // No trigger may raise an error box with the default inputs.
  EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
}

TEST_F(MainWindow, AnyInputChangeHidesTheResultsUntilTheNextCalculation) {
  start();
  // Checking the cloth is an input change: the results go stale and both charts hide until
  // calculate() runs.
  find<QCheckBox>("CBPorousCloth")->setChecked(true);
  EXPECT_TRUE(stale());
  EXPECT_FALSE(window->resultsView()->absorptionChart()->isVisible());
  EXPECT_FALSE(window->resultsView()->impedanceChart()->isVisible());
  window->calculate();
  EXPECT_FALSE(stale());
  // The calculation shows the absorption chart again.
  EXPECT_TRUE(window->resultsView()->absorptionChart()->isVisible());
  edit("EdSlatD2")->setText("80");
  EXPECT_TRUE(stale());
  window->calculate();
  // The span makes the results stale like every other input, and Enter in it calculates.
  window->inputPages()->setCurrentIndex(4);
  // setText alone, with no key or focus change, is enough to mark the results stale.
  edit("EdSpan")->setText("3");
  EXPECT_TRUE(stale());
  QTest::keyClick(edit("EdSpan"), Qt::Key_Return);
  EXPECT_FALSE(stale());
  // The Enter that calculated also read the span, so the model holds the 3 typed.
  EXPECT_EQ(model().Facing().ThePanel.Span, 3);
}

TEST_F(MainWindow, BackingCheckBoxesNameTheAlternativeWhileChecked) {
  start();
  // Unchecked means concrete. Each caption names the other option, so the box reads "Light wall"
  // until checked, and unchecking it later brings back the concrete picture.
  auto* wall = find<QCheckBox>("CBWallType");
  auto* insulation = find<QCheckBox>("CBLWIsPorous");
  EXPECT_EQ(wall->text(), "Light wall");
  // The insulation box and the lining mass appear only for a light wall.
  EXPECT_FALSE(insulation->isVisible());
  EXPECT_FALSE(edit("EdLWMass")->isVisible());
  wall->setChecked(true);
  EXPECT_EQ(wall->text(), "Concrete");
  EXPECT_TRUE(insulation->isVisible());
  EXPECT_TRUE(edit("EdLWMass")->isVisible());
  // isHidden() reads the widget's own hidden flag, not its ancestors', so a label on a page not
  // shown can still be checked for being switched on.
  EXPECT_FALSE(label("LbPaneLWM")->isHidden());  // on a page not shown now
  insulation->setChecked(true);
  EXPECT_EQ(insulation->text(), "Empty");
  // All five fixed pages (0 to 4) share the backing picture. An insulated light wall gives
  // BACK_LIGHTWALLP on each.
  for (int page = 0; page < 5; ++page) {
    EXPECT_EQ(Picture(window->inputPages()->widget(page), 0), "BACK_LIGHTWALLP") << page;
  }
  insulation->setChecked(false);
  EXPECT_EQ(insulation->text(), "Insulation");
  // An empty cavity drops the P: back_lightwall, checked here on page 3.
  EXPECT_EQ(Picture(window->inputPages()->widget(3), 0), "back_lightwall");
  // Applying the language sets both captions back to their own option.
  insulation->setChecked(true);
  // The insulation box is still checked when its caption changes. Only the captions change, not
  // the states.
  window->onActivate();
  EXPECT_EQ(wall->text(), "Light wall");
  EXPECT_EQ(insulation->text(), "Insulation");
  wall->setChecked(false);
  EXPECT_EQ(Picture(window->inputPages()->widget(4), 0), "back_concrete");
  // With concrete, the slot page's light-wall label is switched off again.
  EXPECT_TRUE(label("LbSlotLWL")->isHidden());
}

TEST_F(MainWindow, TwoLayersShowTheOuterLayerAndMoveTheInnerThickness) {
  start();
  auto* two = find<QCheckBox>("CBdoublelayers");
  // Keeps the single-layer position of the inner thickness field, to compare with after the second
  // layer is switched off again.
  const QPoint inner = window->inputPages()->At(141, 394);
  EXPECT_FALSE(edit("TxtR1")->isVisible());
  EXPECT_EQ(edit("EdInnerThickness")->pos(), inner);
  // The unit stands right beside its field, the mirrors in the middle of the layer.
  EXPECT_EQ(label("mm1Lay")->x(), edit("EdInnerThickness")->geometry().right() + 3);
  // The slat page's mirror x with one layer. With two layers every page's first mirror must lie
  // left of it and end before the second layer's mirror.
  const int oneLayerMirror = label("LbSlatL1")->x();
  two->setChecked(true);
  EXPECT_TRUE(edit("TxtR1")->isVisible());
  EXPECT_TRUE(edit("EdThickness")->isVisible());
  EXPECT_TRUE(find<QToolButton>("SBFlowRes2Lay")->isVisible());
  // A second layer moves the inner thickness field left (the first coordinate given to At drops
  // from 141 to 100) to make room for the outer thickness. Its unit label follows it, still 3
  // pixels to the right and ending before EdThickness.
  EXPECT_EQ(edit("EdInnerThickness")->pos(), window->inputPages()->At(100, 394));
  EXPECT_EQ(label("mm1Lay")->x(), edit("EdInnerThickness")->geometry().right() + 3);
  EXPECT_LT(label("mm1Lay")->geometry().right(), edit("EdThickness")->x());
  for (const char* mirror : {"LbSlatL1", "LbPerfL1", "LbSlotL1", "LbPanelL1"}) {
    EXPECT_LT(label(mirror)->x(), oneLayerMirror) << mirror;
    EXPECT_LT(label(mirror)->geometry().right(), label("LbSlatL2")->x()) << mirror;
  }
  // The porous picture (holder 1) follows the layer count: mat2layers here, and mat1layer again
  // after unchecking.
  EXPECT_EQ(Picture(window->inputPages()->widget(2), 1), "mat2layers");
  two->setChecked(false);
  EXPECT_EQ(edit("EdInnerThickness")->pos(), inner);
  EXPECT_EQ(label("LbPanelL1")->x(), oneLayerMirror);
  // Back to one layer, the perforated page's second-layer mirror is hidden.
  EXPECT_TRUE(label("LbPerfFr2")->isHidden());
  EXPECT_EQ(Picture(window->inputPages()->widget(0), 1), "mat1layer");
}

TEST_F(MainWindow, MirrorsRepeatThePlainPageTexts) {
  start();
  // setText on the plain page's fields is enough. The mirror labels on the facing pages update
  // without a calculation.
  edit("EdInnerThickness")->setText("75");
  edit("EdInnerR1")->setText("12000");
  edit("EdClothFRes")->setText("250");
  // Thickness mirrors carry the unit and a trailing space ("75 mm "). Flow values carry the bare
  // number.
  EXPECT_EQ(label("LbSlatL1")->text(), "75 mm ");
  EXPECT_EQ(label("LbPanelFr1")->text(), "12000");
  EXPECT_EQ(label("LbSlotCFR")->text(), "250");
  // Text that is not a number is mirrored as it is.
  edit("EdInnerR1")->setText("lots");
  EXPECT_EQ(label("LbPerfFr1")->text(), "lots");
}

TEST_F(MainWindow, ClothAndPatternPictures) {
  start();
  QWidget* perfPage = window->inputPages()->widget(2);
  auto* cloth = find<QCheckBox>("CBPorousCloth");
  auto* pattern = find<QGroupBox>("RGPerfPattern");
  // The pattern buttons are taken in findChildren order. items[1] and items[2] are the two
  // patterns the clicks below choose.
  const QList<QRadioButton*> items = pattern->findChildren<QRadioButton*>();
  EXPECT_FALSE(edit("EdPerfd2")->isVisible());
  // Without a cloth the perforated page's facing picture is fac_perf, and the second diameter
  // field is hidden.
  EXPECT_EQ(Picture(perfPage, 2), "fac_perf");
  cloth->setChecked(true);
  EXPECT_TRUE(edit("EdClothFRes")->isVisible());
  EXPECT_FALSE(label("LbSlatCFR")->isHidden());
  // A cloth switches each of pages 0 to 4 to its own cloth facing picture.
  EXPECT_EQ(Picture(window->inputPages()->widget(0), 2), "fac_tnofac");
  EXPECT_EQ(Picture(window->inputPages()->widget(1), 2), "fac_tslat");
  EXPECT_EQ(Picture(window->inputPages()->widget(3), 2), "fac_tslot");
  EXPECT_EQ(Picture(window->inputPages()->widget(4), 2), "fac_panel");
  // The perforated page must be current for the mouse clicks to reach its buttons.
  window->inputPages()->setCurrentIndex(2);
  // items[2] gives the "rd" picture and shows the second diameter field.
  QTest::mouseClick(items[2], Qt::LeftButton);
  EXPECT_EQ(Picture(perfPage, 2), "fac_tperfrd");
  EXPECT_TRUE(edit("EdPerfd2")->isVisible());
  EXPECT_FALSE(stale());  // a pattern click calculates
  QTest::mouseClick(items[1], Qt::LeftButton);
  EXPECT_EQ(Picture(perfPage, 2), "fac_tperfd");
  EXPECT_FALSE(edit("EdPerfd2")->isVisible());
  // items[1] stores DiamondSquare in the model, so the click both read the pattern and calculated.
  EXPECT_EQ(model().Facing().Perfs.PerfPattern, PPerfPattern::DiamondSquare);
  cloth->setChecked(false);
  // Without the cloth the diamond picture loses its t: fac_perfd.
  EXPECT_EQ(Picture(perfPage, 2), "fac_perfd");
  EXPECT_TRUE(label("LbPerfR")->isHidden());
}

TEST_F(MainWindow, ChangingThePageSetsTheAbsorberAndCalculates) {
  start();
  // Starting stale proves that the page change is what calculated.
  makeStale();
  window->inputPages()->setCurrentIndex(4);
  // Page index 4 maps to taPanel. The open-area label is filled in by the calculation that the
  // page change ran.
  EXPECT_EQ(model().Absorber(), TAbsorber::taPanel);
  EXPECT_FALSE(stale());
  EXPECT_TRUE(label("LbPercentageOpenArea")->text().startsWith("Open area "));
}

TEST_F(MainWindow, InchesShowTheImperialDefaultsAndInchThicknesses) {
  writeIni("[Settings]\nUnitsOfMeasurement=1\n");
  start();
  // UnitsOfMeasurement=1 selects inches. LengthFactor 39.37 turns metres into inches.
  EXPECT_EQ(app->conversion.LengthFactor, 39.37);
  for (const char* unit : {"mm1Lay", "mm2Lay", "mmLW", "Label5", "Label22", "LbPerfd2"}) {
    EXPECT_EQ(label(unit)->text(), " in") << unit;
  }
  EXPECT_EQ(label("Label6")->text(), " lb/ft²");
  EXPECT_EQ(label("LbLWMass")->text(), " lb/ft²");
  EXPECT_EQ(label("Label23")->text(), " ft");
  // The slat defaults appear as round imperial values, 3.25 and 0.25.
  EXPECT_EQ(edit("EdSlatD2")->text(), "3.25");
  EXPECT_EQ(edit("EdSlatd1")->text(), "0.25");
  // 2 in, not 50 in: the first result is for layers of about 50 mm.
  EXPECT_EQ(edit("EdInnerThickness")->text(), "2");
  EXPECT_EQ(edit("EdThickness")->text(), "2");
  EXPECT_EQ(edit("EdInnerR1")->text(), "7000");
  // The model keeps metres: 2 in becomes 2 / 39.37 ≈ 0.0508 m, compared to within 1e-12.
  EXPECT_NEAR(model().Layer(0).Thickness, 2 / 39.37, 1e-12);
  EXPECT_EQ(label("LbSlatL1")->text(), "2 in ");
  // The lining mass and its mirrors in lb/ft², with enough digits to read back the mass.
  EXPECT_EQ(edit("EdLWMass")->text(), "1.331");
  EXPECT_EQ(label("LbSlatLWKg")->text(), "lb/ft²");
  EXPECT_EQ(edit("TxtPanelMass")->text(), "0.2458");
}

TEST_F(MainWindow, NumbersFollowTheUsersDecimalSeparator) {
  // The default locale is set before start(), so the window shows and reads numbers with a decimal
  // comma.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  start();
  EXPECT_EQ(edit("EdLWMass")->text(), "6,5");
  EXPECT_EQ(edit("EdSpan")->text(), "2,45");
  // "0,5" is accepted under the German locale and stored as 0.5.
  edit("TxtPanelMass")->setText("0,5");
  window->calculate();
  EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  EXPECT_EQ(model().Facing().ThePanel.MSurf, 0.5);
  // The open-area percentage follows the locale too and must end in "6,7%".
  EXPECT_TRUE(label("LbPercentageOpenArea")->text().endsWith("6,7%"))
      << label("LbPercentageOpenArea")->text().toStdString();
  // A decimal point is refused under this locale: exactly one error, naming the field and quoting
  // the text.
  edit("TxtPanelMass")->setText("0.5");
  window->calculate();
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(dialogs.errors[0], "Surface mass of the panel: '0.5' is not a number");
}

TEST_F(MainWindow, AnEmptyEssentialFieldIsAskedFor) {
  start();
  // An emptied essential field is not an error. calculate() prompts for it, offering the default
  // "50", and takes the answer.
  edit("EdInnerThickness")->clear();
  dialogs.inputAnswers.push_back(QStringLiteral("80"));
  window->calculate();
  ASSERT_EQ(dialogs.inputCaptions.size(), 1);
  EXPECT_EQ(dialogs.inputCaptions[0],
            "No value for 1st layer thickness would you like to enter one?");
  EXPECT_EQ(dialogs.inputPrompts[0], dialogs.inputCaptions[0]);
  EXPECT_EQ(dialogs.inputDefaults[0], "50");
  // The answer goes back into the field and its mirror, and the model gets it in metres: 80 mm →
  // 0.08.
  EXPECT_EQ(edit("EdInnerThickness")->text(), "80");
  EXPECT_EQ(label("LbSlotL1")->text(), "80 mm ");
  EXPECT_DOUBLE_EQ(model().Layer(0).Thickness, 0.08);

  edit("EdLWMass")->clear();
  dialogs.inputAnswers.push_back(std::nullopt);  // cancelled: the default is taken
  window->calculate();
  // The default offered for the lining mass is "6.5" in this locale. The cancelled prompt leaves
  // that value in the field.
  EXPECT_EQ(dialogs.inputDefaults.last(), "6.5");
  EXPECT_EQ(edit("EdLWMass")->text(), "6.5");
}

TEST_F(MainWindow, EmptyFieldsAreAskedForInReadingOrderAndFacingFieldsAreNot) {
  // German locale, so the offered defaults can be checked for a decimal comma ("6,5").
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  start();
  // With one layer the outer layer's fields are still read, and asked for.
  ASSERT_FALSE(find<QCheckBox>("CBdoublelayers")->isChecked());
  // Three essential fields are emptied and one answer is queued for each. The prompts come in the
  // order the fields are read, not the order they were cleared.
  for (const char* name : {"TxtR1", "EdInnerThickness", "EdLWMass"}) edit(name)->clear();
  for (int i = 0; i < 3; ++i) dialogs.inputAnswers.push_back(QStringLiteral("75"));
  window->calculate();
  ASSERT_EQ(dialogs.inputPrompts.size(), 3);
  // The lining mass comes first, then the inner thickness, then the outer layer's flow
  // resistivity, which is read even with one layer.
  EXPECT_TRUE(dialogs.inputPrompts[0].contains("Light Wall Panel Surface Mass"));
  EXPECT_EQ(dialogs.inputDefaults[0], "6,5");
  EXPECT_TRUE(dialogs.inputPrompts[1].contains("1st layer thickness"));
  EXPECT_EQ(dialogs.inputDefaults[1], "50");
  EXPECT_TRUE(dialogs.inputPrompts[2].contains("2nd Layer Flow Resistivity"));
  EXPECT_EQ(dialogs.inputDefaults[2], "10000");
  // Each "75" reaches the model as typed: R1 of the outer layer (index 1) and MSurf of the lining.
  EXPECT_EQ(model().Layer(1).R1, 75);
  EXPECT_EQ(model().LightWall().MSurf, 75);

  // An empty facing field gets no prompt. The prompt count stays at 3, and the empty text is
  // reported as not a number.
  edit("EdSlatd1")->clear();
  window->calculate();
  EXPECT_EQ(dialogs.inputPrompts.size(), 3);
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(dialogs.errors[0], "Gap between slats: '' is not a number");
}

TEST_F(MainWindow, FacingPitchesAndOpenAreas) {
  start();
  edit("EdSlatD2")->setText("90");
  edit("EdSlatd1")->setText("6");
  edit("EdSlotdx1")->setText("250");
  edit("EdSlotDmD")->setText("25");
  edit("EdSlotdy1")->setText("8");
  edit("EdSlotDy2")->setText("65");
  edit("EdPerfDiam")->setText("6");
  edit("EdPerfD")->setText("13.5");
  window->calculate();
  // The stored pitches add the gap to the typed width: EdSlatD2 + EdSlatd1 = 90 + 6 = 96 mm =
  // 0.096 m, and EdSlotdx1 + EdSlotDmD = 250 + 25 = 275 mm. R is half the 6 mm hole diameter.
  EXPECT_DOUBLE_EQ(model().Facing().Slats.D2, 0.096);
  EXPECT_DOUBLE_EQ(model().Facing().Slots.Dx2, 0.275);
  EXPECT_DOUBLE_EQ(model().Facing().Perfs.R, 0.003);
  // The shown figures agree with 6 / 96 = 6.25 % for the slats, 8 / 65 · 250 / 275 ≈ 11.19 % for
  // the slots and π·3² / 13.5² ≈ 15.5 % for the holes, each with one decimal.
  EXPECT_EQ(label("LbPercentageOpenArea")->text(), "Open area 6.3%");
  EXPECT_EQ(label("LbPercentOpenAreaSlotted")->text(), "Open area 11.2%");
  EXPECT_EQ(label("LbPercentageOpenAreaPerf")->text(), "Open area 15.5%");
}

TEST_F(MainWindow, ATextThatIsNotANumberIsReportedAndNothingBreaks) {
  start();
  // Page 1 is current, so the slat gap is among the fields read.
  window->inputPages()->setCurrentIndex(1);
  edit("EdLWThickness")->setText("120");
  edit("EdSlatd1")->setText("abc");
  window->calculate();
  ASSERT_EQ(dialogs.errors.size(), 1);
  // The message quotes the text as typed, between single quotes.
  EXPECT_EQ(dialogs.errors[0], "Gap between slats: 'abc' is not a number");
  EXPECT_TRUE(stale());
  // The light wall thickness, read before the failing field, is already in the model (120 mm →
  // 0.12 m), although the results stay stale.
  EXPECT_DOUBLE_EQ(model().LightWall().Thickness, 0.12);
  edit("EdSlatd1")->setText("6");
  window->calculate();
  EXPECT_FALSE(stale());
  // Once the gap is corrected the calculation succeeds and adds no error.
  EXPECT_EQ(dialogs.errors.size(), 1);
}

TEST_F(MainWindow, AnErrorNamesTheFieldAndLetsTheUserCorrectIt) {
  start();
  window->inputPages()->setCurrentIndex(1);
  edit("EdSlatd1")->setText("six");
  // Enter in the field calculates, fails, reports once and leaves the focus in the field.
  QTest::keyClick(edit("EdSlatd1"), Qt::Key_Return);
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(dialogs.errors[0], "Gap between slats: 'six' is not a number");
  EXPECT_TRUE(edit("EdSlatd1")->hasFocus());
  // Clicking into the field to correct it does not bring the box back.
  QTest::mouseClick(edit("EdSlatd1"), Qt::LeftButton);
  QTest::mouseClick(edit("EdSlatDl"), Qt::LeftButton);
  // Neither click adds a report while the text is unchanged.
  EXPECT_EQ(dialogs.errors.size(), 1);
  // Corrected, a click calculates again.
  edit("EdSlatd1")->setText("6");
  QTest::mouseClick(edit("EdSlatDl"), Qt::LeftButton);
  EXPECT_FALSE(stale());
  EXPECT_EQ(dialogs.errors.size(), 1);
  // An explicit calculation reports a field that is still wrong.
  edit("EdSlatd1")->setText("x");
  window->calculate();
  window->calculate();
  // Each explicit calculate() reports again: two calls on "x" take the count from 1 to 3.
  EXPECT_EQ(dialogs.errors.size(), 3);
}

// One refused input: the page index to show, the field's object name, the text typed and the start
// of the expected error.
struct ImpossibleCase {
  int page;
  const char* field;
  const char* text;
  const char* message;  // the error's beginning
};

// GoogleTest prints a parameter through PrintTo when a case fails. The field and the text are
// enough to tell the cases apart.
void PrintTo(const ImpossibleCase& c, std::ostream* os) {
  *os << c.field << " = " << c.text;
}

class ImpossibleValues : public WindowTest, public ::testing::WithParamInterface<ImpossibleCase> {};

// All three options are on and the case's page is shown, so the field is read. The first calculate
// must succeed to give results to compare against.
TEST_P(ImpossibleValues, AreRefusedNamingTheField) {
  const ImpossibleCase& c = GetParam();
  start();
  find<QCheckBox>("CBdoublelayers")->setChecked(true);
  find<QCheckBox>("CBWallType")->setChecked(true);
  find<QCheckBox>("CBPorousCloth")->setChecked(true);
  window->inputPages()->setCurrentIndex(c.page);
  ASSERT_TRUE(window->calculate());
  const spectrum before = results().AlphaRandom;
  edit(c.field)->setText(QString::fromLatin1(c.text));
  // calculate() returns false on a refused value. There must be exactly one error, starting with
  // the case's message, and the results must be stale with AlphaRandom unchanged.
  EXPECT_FALSE(window->calculate());
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].startsWith(QString::fromUtf8(c.message)))
      << dialogs.errors[0].toStdString();
  EXPECT_TRUE(stale());
  EXPECT_EQ(results().AlphaRandom, before);
}

// Each case is named after its field, so the field names must be unique and valid in a GoogleTest
// name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImpossibleValues,
    ::testing::Values(
        ImpossibleCase{0, "EdInnerThickness", "-50",
                       "Thickness of the inner layer: -50 cannot be negative"},
        ImpossibleCase{0, "EdThickness", "-1", "Thickness of the outer layer: -1 cannot"},
        ImpossibleCase{0, "EdInnerR1", "-7000", "Flow resistivity of the inner layer: -7000"},
        ImpossibleCase{0, "EdLWMass", "-2", "Surface mass of the light wall's lining: -2"},
        ImpossibleCase{0, "EdLWThickness", "-80", "Cavity depth of the light wall: -80"},
        ImpossibleCase{1, "EdClothFRes", "-100", "Flow resistance of the porous cloth: -100"},
        ImpossibleCase{4, "TxtPanelMass", "-3", "Surface mass of the panel: -3"},
        ImpossibleCase{2, "EdPerfDiam", "20",
                       "Hole diameter: Holes of this size and spacing would open 172.4% of the "
                       "sheet"},
        ImpossibleCase{3, "EdSlotdy1", "80", "Slot width: Slots of this size and spacing"}),
    [](const auto& param) { return std::string(param.param.field); });

TEST_F(MainWindow, ZeroFlowResistivityIsAirAndAnUnusedFieldIsNotChecked) {
  start();
  // A flow resistivity of zero is accepted, not refused.
  edit("EdInnerR1")->setText("0");
  EXPECT_TRUE(window->calculate());
  // A negative slat gap on the Slat page only matters there.
  edit("EdSlatd1")->setText("-6");
  // The Slat page is not current, so its negative gap is not read and no error comes.
  EXPECT_TRUE(window->calculate());
  EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  // Changing to the Slat page calculates, which reads the gap and reports it once.
  window->inputPages()->setCurrentIndex(1);
  EXPECT_EQ(dialogs.errors.size(), 1);
}

TEST_F(MainWindow, KeyboardReachesMenusAndFieldsInDrawingOrder) {
  start();
  // Alt-letters on the menus, and menu items whose names hold no short-cut text.
  for (QAction* menu : window->menuBar()->actions()) {
    // Every top-level menu carries an & for its Alt letter.
    EXPECT_TRUE(menu->text().contains('&')) << menu->text().toStdString();
  }
  // No action's text contains a tab, the character that would put a shortcut's text into a menu
  // item's name.
  for (QAction* a : window->findChildren<QAction*>()) EXPECT_FALSE(a->text().contains('\t'));
  // No key is taken twice.
  QList<QKeySequence> keys;
  // Each non-empty shortcut is compared with all those before it. The message names the action
  // whose key repeats.
  for (QAction* a : window->findChildren<QAction*>()) {
    if (a->shortcut().isEmpty()) continue;
    EXPECT_FALSE(keys.contains(a->shortcut())) << a->objectName().toStdString();
    keys.append(a->shortcut());
  }
  EXPECT_EQ(window->findChild<QAction*>("miSetComparison")->shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  // The tool bar's buttons are not in the tab chain.
  for (QToolButton* b : window->findChild<QWidget*>("ToolBar")->findChildren<QToolButton*>()) {
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
  }
  // Backing, inner layer, outer layer, cloth.
  find<QCheckBox>("CBWallType")->setChecked(true);
  find<QCheckBox>("CBdoublelayers")->setChecked(true);
  find<QCheckBox>("CBPorousCloth")->setChecked(true);
  // The expected tab order with all three options on, so every control listed is shown.
  const std::vector<const char*> chain = {
      "CBWallType",    "CBLWIsPorous",  "EdLWMass",         "SBLWCalcMsurf",  "EdLWThickness",
      "EdInnerR1",     "SBFlowRes1Lay", "EdInnerThickness", "CBdoublelayers", "TxtR1",
      "SBFlowRes2Lay", "EdThickness",   "CBPorousCloth",    "EdClothFRes"};
  QWidget* w = find<QWidget>(chain[0]);
  for (size_t i = 1; i < chain.size(); ++i) {
    // Steps along nextInFocusChain, skipping widgets that take no focus or are not visible within
    // the window, so only the stops Tab could reach are compared.
    w = w->nextInFocusChain();
    while (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(window.get())) {
      w = w->nextInFocusChain();
    }
    EXPECT_EQ(w->objectName().toStdString(), chain[i]);
  }
}

TEST_F(MainWindow, ADivisionByZeroIsReported) {
  start();
  window->inputPages()->setCurrentIndex(2);
  // Other errors may come first. The last one reported must be "Division by zero".
  edit("EdPerfDiam")->setText("0");
  window->calculate();
  ASSERT_FALSE(dialogs.errors.isEmpty());
  EXPECT_EQ(dialogs.errors.last(), "Division by zero");
}

TEST_F(MainWindow, ResultFormats) {
  start();
  QTableWidget* table = window->resultsView()->spectralTable();
  // Column 0 holds the frequency right-aligned: " 50" in the first row, "5000" in the last.
  EXPECT_EQ(table->item(0, 0)->text(), " 50");
  EXPECT_EQ(table->item(20, 0)->text(), "5000");
  const CalculationResults& r = results();
  for (int row = 0; row < 21; ++row) {
    // Row r of the spectral table shows band r + 4, so rows 0 to 20 cover bands 4 to 24.
    const int band = row + 4;
    EXPECT_EQ(table->item(row, 2)->text(),
              QString::fromStdString(numtext::TableCell(r.AlphaRandom[band], 2)));
    EXPECT_EQ(table->item(row, 4)->text(),
              QString::fromStdString(numtext::TableCell(r.GammaInner[band].Real, 3)));
    // Every listed column fits in five characters. Column 3 is not held to this.
    for (int column : {0, 1, 2, 4, 5, 6, 7, 8})
      EXPECT_LE(table->item(row, column)->text().size(), 5);
  }
  // G.Re exceeds 10 at higher bands: three decimals are cut, not rounded.
  const int band = 24;
  // The full text is formatted with three decimals, then only its first five characters are
  // expected. A value formatted as 12.345 would show as 12.34.
  const std::string full = numtext::FormatDecimals(r.GammaInner[band].Real, 3);
  EXPECT_EQ(table->item(20, 4)->text().toStdString(), full.substr(0, 5));

  // The Aw label adds the shape indicator in parentheses only when there is one.
  QString aw = numbers::FixedPrecision(r.AlphaWValue, 4, 2);
  if (!r.ShapeIndicator.empty()) aw += " (" + QString::fromStdString(r.ShapeIndicator) + ")";
  EXPECT_EQ(label("LbAw")->text(), aw);
  // The class label is "Class " followed by the class character.
  EXPECT_EQ(label("Label17")->text(), QStringLiteral("Class ") + QChar(r.AbsorptionClass));
}

// The Table page's TL column is the inner layer's own transmission loss, whatever lies in
// front of it: with two layers of other thickness and flow resistivity, not the outer's.
TEST_F(MainWindow, TheTableShowsTheTransmissionLossOfTheInnerLayer) {
  start();
  find<QCheckBox>("CBdoublelayers")->setChecked(true);
  edit("EdInnerThickness")->setText("60");
  edit("EdInnerR1")->setText("3000");
  edit("EdThickness")->setText("20");
  edit("TxtR1")->setText("60000");
  // The two layers differ in both thickness and flow resistivity, so their transmission losses
  // differ.
  window->calculate();
  ASSERT_FALSE(stale());
  ASSERT_EQ(model().Layer(0).R1, 3000);
  ASSERT_EQ(model().Layer(1).R1, 60000);
  window->resultsView()->pages()->setCurrentIndex(2);  // the Table page

  // Computes one layer's own transmission loss directly. The chosen porous model gives zc and
  // gamma for that layer alone, then LayerTransmissionLoss turns them into tl.
  const auto transmissionLoss = [&](int layer) {
    Cpx_Spectrum zc{}, gamma{};
    spectrum tl{};
    RunPorousModel(model().PropagationModel(), model().Layer(layer), zc, gamma);
    LayerTransmissionLoss(zc, gamma, model().Layer(layer), tl);
    return tl;
  };
  const spectrum inner = transmissionLoss(0);
  const spectrum outer = transmissionLoss(1);
  const QTableWidget* table = window->resultsView()->spectralTable();
  int apart = 0;
  for (int band : kFileBands) {
    // Rows count from the first file band, so band b is row b − kFileBands.first. Column 8 is the
    // TL column.
    const QString shown = table->item(band - kFileBands.first, 8)->text();
    EXPECT_EQ(shown, QString::fromStdString(numtext::TableCell(inner[band], 2))) << band;
    // Counts the bands where the outer layer's value would show differently.
    if (shown != QString::fromStdString(numtext::TableCell(outer[band], 2))) ++apart;
  }
  // The outer layer's column would differ in most bands: the case tells the two apart.
  EXPECT_GE(apart, 15);
}

TEST_F(MainWindow, RatingToggleOnlySwitchesThePanel) {
  start();
  // The texts are taken before the toggle, to show that it neither recalculates nor reformats
  // them.
  const QString nrc = label("LbNRC")->text();
  const QString aw = label("LbAw")->text();
  // A click on the NRC label switches to the ISO criterion and to the Aw panel.
  QTest::mouseClick(label("LbNRC"), Qt::LeftButton);
  EXPECT_EQ(app->state.getCriterion(), criteria::crISO);
  EXPECT_TRUE(find<QWidget>("PanelAlpha")->isVisible());
  EXPECT_FALSE(find<QWidget>("PanelNRC")->isVisible());
  EXPECT_FALSE(find<QToolButton>("SBNRC_Aw")->isChecked());
  EXPECT_FALSE(stale());
  EXPECT_EQ(label("LbNRC")->text(), nrc);
  EXPECT_EQ(label("LbAw")->text(), aw);
  // Out-of-date ratings are not shown on either panel, whichever is switched on: the panel
  // greys and says why.
  makeStale();
  EXPECT_EQ(label("LbNRC")->text(), "out of date");
  EXPECT_EQ(label("LbAw")->text(), "out of date");
  EXPECT_EQ(label("Label17")->text(), "");
  EXPECT_TRUE(find<QWidget>("PanelNRC")->styleSheet().contains("#d8d8d8"));
  // SBNRC_Aw brings back ASTM and the NRC panel, still out of date.
  QTest::mouseClick(find<QToolButton>("SBNRC_Aw"), Qt::LeftButton);
  EXPECT_EQ(app->state.getCriterion(), criteria::crASTM);
  EXPECT_TRUE(find<QToolButton>("SBNRC_Aw")->isChecked());
  EXPECT_TRUE(find<QWidget>("PanelNRC")->isVisible());
}

TEST_F(MainWindow, ComparisonIsFrozenUntilCleared) {
  start();
  AbsorptionChart* chart = window->resultsView()->absorptionChart();
  const spectrum before = results().AlphaRandom;
  // Setting the comparison copies the current curve into series 2, one point per band from band 4:
  // 24 points, so point 0 is band 4 and point 10 is band 14.
  QTest::mouseClick(find<QToolButton>("SBSetComp"), Qt::LeftButton);
  QList<QPointF> comparison = chart->points(2);
  ASSERT_EQ(comparison.size(), 24);
  EXPECT_EQ(comparison[0].y(), before[4]);
  // A new flow resistivity and a calculation change series 0 but not the frozen series 2.
  edit("EdInnerR1")->setText("20000");
  window->calculate();
  comparison = chart->points(2);
  EXPECT_EQ(comparison[10].y(), before[14]);
  EXPECT_NE(chart->points(0)[10].y(), before[14]);
  // Clearing unchecks the button, drops the document's comparison, and empties and deactivates
  // series 2.
  window->curves().clearComparison();
  EXPECT_FALSE(find<QToolButton>("SBSetComp")->isChecked());
  EXPECT_FALSE(document->comparison());
  EXPECT_TRUE(chart->points(2).isEmpty());
  EXPECT_FALSE(chart->isSeriesActive(2));
}

TEST_F(MainWindow, ReferenceComesFromTheTableAndGoesAgain) {
  start();
  AbsorptionChart* chart = window->resultsView()->absorptionChart();
  EXPECT_FALSE(chart->isSeriesActive(3));
  // The reference cells for bands 4 to 24 are set to 0.5. setReference reads them into the model
  // and turns on series 3.
  for (int band = 4; band <= 24; ++band) window->resultsView()->setRefCell(band, "0.5");
  window->curves().setReference();
  EXPECT_TRUE(find<QToolButton>("SBSetRef")->isChecked());
  EXPECT_TRUE(model().ShowReference());
  EXPECT_EQ(model().Reference(10), 0.5);
  EXPECT_TRUE(std::isnan(model().Reference(26)));  // beyond the table: still without a value
  EXPECT_TRUE(chart->isSeriesActive(3));
  // Point 6 of series 3 is band 10, since the series points start at band 4.
  EXPECT_EQ(chart->points(3)[6].y(), 0.5);
  // Clearing hides the reference and drops the document's reference but keeps the values;
  // Reference(6) below is still 0.5.
  window->curves().clearReference();
  EXPECT_FALSE(model().ShowReference());
  EXPECT_FALSE(document->reference());
  EXPECT_FALSE(chart->isSeriesActive(3));

  // A cell that is not a number stops the command and changes no value.
  window->resultsView()->setRefCell(6, "0.7");
  window->resultsView()->setRefCell(7, "x");
  // Band 7's "x" stops setReference. Band 6's new 0.7 is not taken either, and the reference stays
  // hidden.
  window->curves().setReference();
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(dialogs.errors[0], "'x' is not a number");
  EXPECT_EQ(model().Reference(6), 0.5);
  EXPECT_FALSE(model().ShowReference());

  // Clearing the values empties the cells, up to band 27, and unchecks SBSetRef.
  window->curves().clearReferenceValues();
  EXPECT_EQ(window->resultsView()->refCell(7), "");
  EXPECT_EQ(window->resultsView()->refCell(27), "");
  EXPECT_FALSE(find<QToolButton>("SBSetRef")->isChecked());
}

TEST_F(MainWindow, HeaderPageToJobAndBack) {
  start();
  // 45 characters typed; the header keeps the first 40.
  find<QLineEdit>("edJobNo")->setText(QString(45, 'n'));
  // The job name goes through Windows-1252. é has a byte there (0xE9); Ω has none and becomes "?".
  find<QLineEdit>("edJobName")->setText(QStringLiteral("Salle Ωméga"));
  find<QLineEdit>("edInitials")->setText(QString());
  // Notes are split on newlines, and the empty middle line is kept as an empty entry.
  find<QPlainTextEdit>("mmNotes")->setPlainText("one\n\nthree");
  JobHeader job;
  window->resultsView()->GetHeader(job);
  EXPECT_EQ(job.JobNo, std::string(40, 'n'));
  EXPECT_EQ(job.JobName, "Salle ?m\xE9ga");
  EXPECT_EQ(job.Initials, "");
  EXPECT_EQ(job.Notes, (std::vector<std::string>{"one", "", "three"}));

  // Going back, the byte 0xE9 shows as é and the notes are joined with newlines.
  job.JobNo = "J\xE9";
  job.Notes = {"a", "b"};
  window->resultsView()->ShowJobHeader(job);
  EXPECT_EQ(find<QLineEdit>("edJobNo")->text(), QStringLiteral("Jé"));
  EXPECT_EQ(find<QPlainTextEdit>("mmNotes")->toPlainText(), "a\nb");

  // The notes field refuses text beyond kMaxNotes characters.
  find<QPlainTextEdit>("mmNotes")->setPlainText(QString(500, 'x'));
  EXPECT_EQ(find<QPlainTextEdit>("mmNotes")->toPlainText().size(), ResultsView::kMaxNotes);
}

TEST_F(MainWindow, ALanguageReplacesEveryTextOfTheOneBefore) {
  start();
  // Queues an answer for the next dialog: set the list index, then accept or reject. The menu
  // action then opens the language dialog, which takes the queued answer.
  auto choose = [&](int index, bool ok) {
    dialogs.dialogAnswers.push_back([index, ok](QDialog& d) {
      static_cast<i18n::TDialogSetLanguage&>(d).setItemIndex(index);
      return ok ? QDialog::Accepted : QDialog::Rejected;
    });
    window->findChild<QAction*>("miSetLanguage")->trigger();
  };
  choose(4, true);  // Svenska
  EXPECT_EQ(app->state.getLanguage(), Language::Swedish);
  EXPECT_EQ(find<QToolButton>("SBPaste")->toolTip(), "Klistra in ett referensspektrum");
  EXPECT_EQ(label("StatusModel")->text(), "Utbredningsmodell:  Allard-Champoux");
  choose(1, false);  // Francais, closed with Cancel: applied all the same
  EXPECT_EQ(app->state.getLanguage(), Language::Francais);
  EXPECT_EQ(window->inputPages()->tabText(0).simplified(), QStringLiteral("Matériau poreux"));
  // The tab bar's font size depends on the language: 9 pt under French, 10 under German.
  EXPECT_EQ(window->inputPages()->tabBar()->font().pointSize(), 9);
  EXPECT_EQ(find<QCheckBox>("CBdoublelayers")->text(), "Deux couches");
  // The open area keeps its percentage, in the language's words.
  EXPECT_EQ(label("LbPercentageOpenArea")->text(), "Surface ouverte 6.7%");
  // Every language gives every control its text: none of the Swedish ones stays.
  EXPECT_EQ(find<QToolButton>("SBPaste")->toolTip(), "Coller un spectre de référence");
  // The shared text table switches too, not only the controls.
  EXPECT_EQ(i18n::Texts().LangClass, "Classe");
  choose(2, true);  // Deutsch
  EXPECT_EQ(window->inputPages()->tabBar()->font().pointSize(), 10);
  EXPECT_EQ(find<QToolButton>("SBAbout")->toolTip(), QStringLiteral("Über Orvik"));
  QAction* save = window->findChild<QAction*>("miSave");
  // Each menu and item has an Alt-letter of its own.
  EXPECT_EQ(save->text(), "&Speichern");
  EXPECT_EQ(window->menuBar()->actions()[2]->text(), "&Extras");
  EXPECT_EQ(window->findChild<QAction*>("miSetComparison")->text(), "&Vergleich festlegen");
  EXPECT_EQ(window->resultsView()->pages()->tabText(3), "Kopftext");
  EXPECT_EQ(find<QWidget>("TDialogSetLanguage")->windowTitle(), "Sprache einstellen");
  choose(9, true);  // no such item: the language stays
  EXPECT_EQ(app->state.getLanguage(), Language::Deutsch);
}

TEST_F(MainWindow, EveryTableEntryOfAWindowThatExistsNamesOneOfItsControls) {
  start();
  // All top-level windows, which must include the main window and the language dialog, are checked
  // against every language's table.
  const QList<QWidget*> windows = QApplication::topLevelWidgets();
  ASSERT_TRUE(windows.contains(window.get()));
  ASSERT_TRUE(windows.contains(find<QWidget>("TDialogSetLanguage")));
  for (int language = 0; language < kLanguageCount; ++language) {
    EXPECT_EQ(i18n::UnresolvedEntries(language, windows), QStringList()) << language;
  }
  // A name that does not match is found.
  find<QWidget>("CBPorousCloth")->setObjectName("CBPorousClot");
  // Renaming one control leaves its table entry unmatched. It is reported as window class, object
  // name and #index.
  EXPECT_EQ(i18n::UnresolvedEntries(0, windows), QStringList{"TfmOrvik/CBPorousCloth#0"});
}

TEST_F(MainWindow, AccessibleNamesSpeakTheUsersLanguage) {
  start();
  const QList<QWidget*> windows = QApplication::topLevelWidgets();
  // Under the start-up language no accessible name is left untranslated.
  EXPECT_EQ(i18n::UntranslatedAccessibleNames(windows), QStringList());
  app->state.setLanguage(Language::Deutsch);
  // onActivate applies the chosen language, accessible names included.
  window->onActivate();
  EXPECT_EQ(edit("EdInnerR1")->accessibleName(),
            QStringLiteral("Längenbezogener Strömungswiderstand der inneren Schicht"));
  EXPECT_EQ(find<QWidget>("Chart1")->accessibleName(), "Absorptionsdiagramm");
  EXPECT_EQ(find<QToolButton>("SBOpen")->accessibleName(), QStringLiteral("Datei öffnen"));
  app->state.setLanguage(Language::Swedish);
  window->onActivate();
  EXPECT_EQ(find<QWidget>("OctTable")->accessibleName(), "Absorption i oktavband");
  app->state.setLanguage(Language::English);
  window->onActivate();
  EXPECT_EQ(edit("EdInnerR1")->accessibleName(), "Flow resistivity of the inner layer");
}

TEST_F(MainWindow, TheClassHasItsPrefixInEveryLanguageFromTheStart) {
  // Language indexes 0 to 4, each with the class prefix it must show.
  const std::vector<std::pair<int, QString>> prefixes = {
      {0, "Class"}, {1, "Classe"}, {2, "Klasse"}, {3, "Clase"}, {4, "Klass"}};
  for (const auto& [language, prefix] : prefixes) {
    writeIni(QStringLiteral("[Settings]\nLanguage=%1\n").arg(language).toUtf8());
    start();  // no calculation after the first one: the first results are in the language
    EXPECT_EQ(label("Label17")->text(), prefix + " " + QChar(results().AbsorptionClass));
    // The window, document and app are reset in that order, so the next start() reads the new ini
    // from scratch.
    window.reset();
    document.reset();
    app.reset();
  }
}

TEST_F(MainWindow, TranslationsHaveNoPlaceholdersAndNoSlips) {
  for (int language = 0; language < kLanguageCount; ++language) {
    for (const i18n::Entry& e : i18n::Table(static_cast<Language>(language))) {
      const QString text = QString::fromUtf8(e.text);
      // A text starting with "x" and an upper-case letter, or with "xw" after trimming, fails. The
      // message names the language, the object and the text.
      EXPECT_FALSE(text.startsWith(QLatin1Char('x')) && text.size() > 1 && text[1].isUpper())
          << language << " " << e.object << ": " << e.text;
      EXPECT_FALSE(text.trimmed().startsWith(QStringLiteral("xw"))) << e.object;
    }
  }
  // Language=4 selects Swedish at start.
  writeIni("[Settings]\nLanguage=4\n");
  start();
  EXPECT_EQ(label("Label2")->text(), "Arbetsnamn");
  EXPECT_EQ(window->findChild<QAction*>("miClearComparison")->text().remove('&'),
            QStringLiteral("Ta bort jämförelse"));
  // Spanish is applied while running. A prompt for an empty field then uses the Spanish template
  // and the Spanish field name.
  app->state.setLanguage(Language::Spanish);
  window->onActivate();
  edit("EdInnerThickness")->clear();
  dialogs.inputAnswers.push_back(QStringLiteral("40"));
  window->calculate();
  ASSERT_EQ(dialogs.inputPrompts.size(), 1);
  EXPECT_EQ(dialogs.inputPrompts[0],
            QStringLiteral("No existe un valor para Espesor de la 1ª capa ¿Desea introducir un "
                           "valor?"));
}

TEST_F(MainWindow, EveryControlHasAnAccessibleName) {
  start();
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Only line edits, check boxes, tool buttons and tables count as controls. Unnamed ones and
    // Qt's own qt_ children are skipped.
    const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) ||
                         qobject_cast<QToolButton*>(w) || qobject_cast<QTableWidget*>(w);
    if (!control || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
  }
  // The rating labels are none of those types, so they are checked by name.
  for (const char* name : {"LbNRC", "LbAw", "Label17"}) {
    EXPECT_FALSE(label(name)->accessibleName().isEmpty()) << name;
  }
}

TEST_F(MainWindow, TheChartsGrowWithTheWindowAndTheInputsKeepTheirSize) {
  start();
  // Starting from the size hint, the window grows by 300 × 200. The inputs keep their size, and
  // the result pages must take more than 250 and 150 pixels of the growth.
  window->resize(window->sizeHint());
  QApplication::processEvents();
  const QSize inputs = window->inputPages()->size();
  const QSize chart = window->resultsView()->pages()->size();
  window->resize(window->width() + 300, window->height() + 200);
  QApplication::processEvents();
  EXPECT_EQ(window->inputPages()->size(), inputs);
  EXPECT_GT(window->resultsView()->pages()->width(), chart.width() + 250);
  EXPECT_GT(window->resultsView()->pages()->height(), chart.height() + 150);
}

TEST_F(MainWindow, AMissingConfigurationFileIsCreatedAtStartUp) {
  // The fixture begins with no ini file.
  ASSERT_FALSE(QFile::exists(iniPath()));
  start();
  QFile f(iniPath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString ini = QString::fromUtf8(f.readAll());
  // The defaults are written: units 0 and criterion 1, which read back as mm and ASTM.
  EXPECT_TRUE(ini.contains("UnitsOfMeasurement=0")) << ini.toStdString();
  EXPECT_TRUE(ini.contains("Criterion=1"));
  EXPECT_EQ(app->state.getUnits(), Units::mm);
  EXPECT_EQ(app->state.getCriterion(), criteria::crASTM);
  EXPECT_EQ(app->state.getLanguage(), Language::English);
}

TEST_F(MainWindow, SettingsOutOfRangeAreIgnored) {
  // Units 7 and language 9 are out of range and fall back to mm and English. Criterion=0 is taken
  // and gives ISO, with the Aw panel shown.
  writeIni("[Settings]\nUnitsOfMeasurement=7\nLanguage=9\nCriterion=0\n");
  start();
  EXPECT_EQ(app->state.getUnits(), Units::mm);
  EXPECT_EQ(label("mm1Lay")->text(), " mm");
  EXPECT_EQ(app->state.getLanguage(), Language::English);
  EXPECT_EQ(find<QCheckBox>("CBdoublelayers")->text(), "Two layers");
  EXPECT_EQ(app->state.getCriterion(), criteria::crISO);
  EXPECT_TRUE(find<QWidget>("PanelAlpha")->isVisible());
}

TEST_F(MainWindow, SettingsOfTheRunAreWrittenWhenTheWindowCloses) {
  // A comment and a foreign section are in the file before start. After the window is destroyed
  // both must still be there, beside the new Language=3.
  writeIni("; a comment\n[Other]\nkey=value\n");
  start();
  app->state.setLanguage(Language::Spanish);
  window.reset();
  QFile f(iniPath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString ini = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(ini.contains("Language=3")) << ini.toStdString();
  EXPECT_TRUE(ini.contains("key=value"));
  EXPECT_TRUE(ini.contains("; a comment"));
}

}  // namespace
}  // namespace orvik::testing

namespace orvik::testing {
namespace {

// At 12 pt the window's least size fits a 1280 × 720 screen at 125 % (1024 × 576 logical
// pixels, less a title bar): the input pages scroll and the charts shrink before anything is
// cut; and it never opens larger than the screen's free area.
TEST_F(MainWindow, FitsASmallScreenAtTwelvePoints) {
  // The 12-point font is set before start(), so the window is laid out with it, and is put back
  // once the least size is known.
  QFont font = QApplication::font();
  const QFont before = font;
  font.setPointSize(12);
  QApplication::setFont(font);
  start();
  const QSize least = window->minimumSizeHint();
  QApplication::setFont(before);
  EXPECT_LE(least.width(), 1024) << least.width();
  // 576 logical pixels, less 40 for the title bar.
  EXPECT_LE(least.height(), 576 - 40) << least.height();
  const QRect available = window->screen()->availableGeometry();
  EXPECT_LE(window->width(), available.width());
  EXPECT_LE(window->height(), available.height());
  // Shrunk to its least, every input can still be scrolled to.
  window->resize(least);
  QApplication::processEvents();
  auto* area = find<QScrollArea>("InputArea");
  EXPECT_GT(area->horizontalScrollBar()->maximum() + area->verticalScrollBar()->maximum(), 0);
}

// However long a variant's name, the legend keeps to the chart's width: the window does not
// grow when another page of the results is shown.
TEST_F(MainWindow, LongVariantNamesNeverWidenTheWindow) {
  start();
  // Seven variants are added by Ctrl+K, each with a different flow resistivity from 8000 to 14000.
  for (int i = 0; i < 7; ++i) {
    edit("EdInnerR1")->setText(QString::number(8000 + 1000 * i));
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
  }
  ASSERT_EQ(document->variants().size(), 7);
  // The fourth variant gets a 300-character name, then result pages 1, 0 and 1 are shown in turn.
  // Neither the width nor the least width may change.
  document->variants().rename(3, QString(300, QLatin1Char('W')));
  QApplication::processEvents();
  const int width = window->width();
  const int least = window->minimumSizeHint().width();
  for (int page : {1, 0, 1}) {
    window->resultsView()->pages()->setCurrentIndex(page);
    QApplication::processEvents();
    EXPECT_EQ(window->width(), width);
    EXPECT_EQ(window->minimumSizeHint().width(), least);
  }
}

// Tab goes through the left half and on into the right: the results' tabs, the Header page's
// fields, the Table page's column and buttons and the Variants page.
TEST_F(MainWindow, TabReachesTheResultsToo) {
  start();
  // Walks nextInFocusChain from a widget for at most 200 steps, or until back at it. It lists the
  // enabled widgets visible within the window that Tab can stop on, naming unnamed ones by class.
  const auto chainFrom = [&](QWidget* from) {
    QStringList names;
    QWidget* w = from;
    for (int i = 0; i < 200; ++i) {
      w = w->nextInFocusChain();
      if (w == from) break;
      if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(window.get()) && w->isEnabled()) {
        names.append(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                               : w->objectName());
      }
    }
    return names;
  };
  QTabWidget* pages = window->resultsView()->pages();
  pages->setCurrentIndex(3);  // Header
  QStringList names = chainFrom(find<QWidget>("EdInnerR1"));
  // Finds the first results tab bar after CBPorousCloth. The Header page's four fields must follow
  // it.
  const qsizetype tabs = names.indexOf("qt_tabwidget_tabbar", names.indexOf("CBPorousCloth") + 1);
  ASSERT_GE(tabs, 0) << names.join(" ").toStdString();
  EXPECT_EQ(names.mid(tabs + 1, 4), QStringList({"edJobNo", "edJobName", "edInitials", "mmNotes"}));
  pages->setCurrentIndex(2);  // Table
  names = chainFrom(find<QWidget>("EdInnerR1"));
  EXPECT_TRUE(names.contains("ThirdOctTable")) << names.join(" ").toStdString();
  EXPECT_TRUE(names.contains("SBPaste"));
  pages->setCurrentIndex(4);  // Variants
  names = chainFrom(find<QWidget>("EdInnerR1"));
  // The Variants page's table may have no object name, so its class name is accepted too.
  EXPECT_TRUE(names.contains("VariantsTable") || names.contains("QTableWidget"))
      << names.join(" ").toStdString();
  // The Layers page: its list, buttons and the chosen element's fields, then the results.
  QTabWidget* inputs = find<QTabWidget>("AbsorberType");
  inputs->setCurrentWidget(find<QWidget>("TabLayers"));
  // The walk starts at the input tab bar, with the Layers page current.
  names = chainFrom(inputs->tabBar());
  const qsizetype list = names.indexOf("LayersList");
  ASSERT_GE(list, 0) << names.join(" ").toStdString();
  // With the backing chosen (nothing to remove or move) the list, the new element's kind and
  // its button, then the backing's chooser; the results' tabs follow.
  EXPECT_EQ(names.mid(list, 5), QStringList({"LayersList", "CbLayerKind", "BtnLayerAdd",
                                             "CbLayersBacking", "qt_tabwidget_tabbar"}))
      << names.join(" ").toStdString();
  // Ctrl+PgDn turns the results' pages as Ctrl+Tab does.
  find<QWidget>("edJobNo")->setFocus();
  pages->setCurrentIndex(3);
  QTest::keyClick(find<QWidget>("edJobNo"), Qt::Key_PageDown, Qt::ControlModifier);
  // From page 3, Ctrl+PgDn shows page 4.
  EXPECT_EQ(pages->currentIndex(), 4);
}

// The Tab key itself, as a user presses it: from the input page on to the results' tabs, where
// the arrow keys turn to the Table page and Tab goes on into it, and round again to where it
// started; no stop is a frame without a visible focus.
TEST_F(MainWindow, TheTabKeyWalksThroughBothHalves) {
  start();
  // The window is made active so that the Tab presses move the focus as they do for a user.
  QApplication::setActiveWindow(window.get());
  QLineEdit* first = edit("EdInnerR1");
  first->setFocus();
  const auto name = [](const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
  };
  // Tab until `until` has the focus or the walk is back at the start; the stops on the way.
  const auto walk = [&](const QWidget* until) {
    QStringList stops;
    // The walk stops after at most 120 presses, so a chain that never reaches `until` or the start
    // still ends.
    for (int i = 0; i < 120; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      stops.append(name(focus));
      if (focus == until || focus == first) break;
    }
    return stops;
  };
  QTabBar* results = window->resultsView()->pages()->tabBar();
  QStringList stops = walk(results);
  ASSERT_EQ(QApplication::focusWidget(), results) << stops.join(" ").toStdString();
  // No Tab may stop on the input scroll area itself.
  EXPECT_FALSE(stops.contains("InputArea")) << stops.join(" ").toStdString();
  // Two Right presses on the focused results tab bar must land on the Table page, index 2.
  QTest::keyClick(results, Qt::Key_Right);
  QTest::keyClick(results, Qt::Key_Right);
  EXPECT_EQ(window->resultsView()->pages()->currentIndex(), 2);  // the Table page
  stops = walk(first);
  EXPECT_EQ(QApplication::focusWidget(), first) << stops.join(" ").toStdString();
  // The first stop after the tab bar is the Table page's table.
  EXPECT_EQ(stops.value(0), "ThirdOctTable") << stops.join(" ").toStdString();
  EXPECT_TRUE(stops.contains("SBPaste")) << stops.join(" ").toStdString();
  EXPECT_FALSE(stops.contains("InputArea")) << stops.join(" ").toStdString();
  // Shift+Tab goes the same way back.
  QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
  // Back from EdInnerR1 comes CBWallType, then the input tab bar, then SpeedButton1.
  EXPECT_EQ(name(QApplication::focusWidget()), "CBWallType");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), find<QTabWidget>("AbsorberType")->tabBar());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(name(QApplication::focusWidget()), "SpeedButton1");
}

// A command's key works wherever the focus is, even where a field has a use for it (Ctrl+E
// would move to the end of the field).
TEST_F(MainWindow, ShortcutsWorkInAField) {
  start();
  QLineEdit* r1 = edit("EdInnerR1");
  r1->setFocus();
  // Ctrl+E in the field must open a file dialog with the CSV filter: the command's shortcut wins
  // over the field's own use of the key.
  QTest::keyClick(r1, Qt::Key_E, Qt::ControlModifier);
  ASSERT_FALSE(dialogs.fileFilters.isEmpty());
  EXPECT_EQ(dialogs.fileFilters.last(), "CSV files (*.csv)");
}

TEST_F(MainWindow, TheTableAndTheChartsExplainThemselves) {
  start();
  QTableWidget* table = window->resultsView()->spectralTable();
  // Every column header of the spectral table has a tool tip.
  for (int c = 0; c < table->columnCount(); ++c) {
    EXPECT_FALSE(table->horizontalHeaderItem(c)->toolTip().isEmpty()) << c;
  }
  EXPECT_EQ(table->horizontalHeaderItem(8)->toolTip(), "Transmission loss of the inner layer (dB)");
  // The comparison curve has its entry in the legend.
  window->curves().setComparison();
  EXPECT_TRUE(window->resultsView()->absorptionChart()->isSeriesActive(2));
}

}  // namespace
}  // namespace orvik::testing
