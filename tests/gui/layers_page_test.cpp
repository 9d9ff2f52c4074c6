// The Layers page driven as a user drives it, by the keyboard and by its controls' names: a
// stack built, edited, reordered and trimmed, calculated, saved and opened again; refused
// values named and put into focus; Edit as layers giving the same results; units, language
// and help.
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "app/layers/layer_commands.h"
#include "app/layers/layers_page.h"
#include "driver/calculation.h"
#include "gui/window_fixture.h"
#include "model/stored_layers.h"
#include "support/layer_stacks.h"

namespace orvik::testing {
namespace {

class LayersPageTest : public WindowTest {
 protected:
  LayersPage* page() const { return window->layersPage(); }
  QLineEdit* field(LayerKind kind, const char* name) const {
    QLineEdit* e = page()->edit(kind, name);
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  // Chooses the kind and adds it, by the keyboard: the chooser's list goes to its first item,
  // then down to the kind; Space on the Add button.
  void addByKeys(LayerKind kind) {
    auto* chooser = find<QComboBox>("CbLayerKind");
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Home);
    for (int k = 0; k < static_cast<int>(kind); ++k) QTest::keyClick(chooser, Qt::Key_Down);
    ASSERT_EQ(chooser->currentIndex(), static_cast<int>(kind));
    auto* add = find<QPushButton>("BtnLayerAdd");
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Space);
  }
  // Types into a field as a user does: what was there is replaced.
  void type(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  std::vector<LayerKind> kinds() const {
    std::vector<LayerKind> out;
    for (const LayerElement& e : model().LayerElements()) out.push_back(KindOf(e));
    return out;
  }
  void openLayersPage() {
    window->inputPages()->setCurrentIndex(static_cast<int>(TAbsorber::taLayers));
  }
};

// Add, edit, reorder, remove, calculate, save, reopen.
TEST_F(LayersPageTest, APerforatedCeilingBuiltByTheKeyboardCalculatedSavedAndReopened) {
  QTemporaryDir dir;
  start();
  openLayersPage();
  // An empty stack on the rigid wall waits to be built: nothing is reported yet.
  EXPECT_TRUE(dialogs.errors.isEmpty());
  EXPECT_EQ(model().Absorber(), TAbsorber::taLayers);
  EXPECT_EQ(label("LbLayersLine")->text(),
            "Add the elements from the backing towards the room: choose a kind, then Add.");

  // Each new element stands on the room side of the chosen one, and its first field has the
  // focus.
  addByKeys(LayerKind::Air);
  EXPECT_EQ(QApplication::focusWidget(), field(LayerKind::Air, "thickness"));
  QTest::keyClicks(field(LayerKind::Air, "thickness"), "160");
  addByKeys(LayerKind::Cloth);
  addByKeys(LayerKind::Porous);
  type(field(LayerKind::Porous, "thickness"), "40");
  type(field(LayerKind::Porous, "R1"), "12000");
  // The model by the keyboard: Delany-Bazley is the second.
  auto* models = find<QComboBox>("CbLayer_porous_model");
  models->setFocus();
  QTest::keyClick(models, Qt::Key_Down);
  addByKeys(LayerKind::Perforated);
  type(field(LayerKind::Perforated, "Dl"), "12.5");
  type(field(LayerKind::Perforated, "R"), "4");
  type(field(LayerKind::Perforated, "D"), "20");
  EXPECT_EQ(kinds(), (std::vector<LayerKind>{LayerKind::Air, LayerKind::Cloth, LayerKind::Porous,
                                             LayerKind::Perforated}));
  // Typed numbers are edits until a calculation reads them; they make the results stale.
  EXPECT_TRUE(stale());
  EXPECT_TRUE(window->hasUnsavedChanges());

  // Reorder in the list: the cloth goes one towards the room (Ctrl+Down), then back; the
  // edits of a moved element move with it.
  auto* list = find<QListWidget>("LayersList");
  list->setFocus();
  list->setCurrentRow(2);  // the cloth, under the backing's row
  QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(kinds()[2], LayerKind::Cloth);
  EXPECT_EQ(list->currentRow(), 3);
  find<QToolButton>("BtnLayerUp")->click();
  EXPECT_EQ(kinds()[1], LayerKind::Cloth);
  // ... and out: Delete in the list.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Delete);
  EXPECT_EQ(kinds(),
            (std::vector<LayerKind>{LayerKind::Air, LayerKind::Porous, LayerKind::Perforated}));

  // Enter in a field calculates.
  list->setCurrentRow(3);
  QTest::keyClick(field(LayerKind::Perforated, "D"), Qt::Key_Return);
  ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  EXPECT_FALSE(stale());
  // The stack the page built is the ceiling's, value for value.
  const Construction expected = PerforatedCeiling();
  EXPECT_TRUE(SameStoredLayers(model().LayerElements(), expected.LayerElements()));
  EXPECT_FALSE(model().OnLightWall());
  CalculationResults r;
  Evaluate(expected, r);
  EXPECT_EQ(results().AlphaRandom, r.AlphaRandom);
  EXPECT_EQ(label("LbLayersLine")->text(),
            "Perforated 12.5 mm \u00b7 40 mm wool \u00b7 160 mm air");
  EXPECT_EQ(label("StatusModel")->text(), "Propagation model:  Delany-Bazley");

  const QString file = dir.filePath("ceiling.abs");
  dialogs.fileAnswers.push_back(file);
  window->files().save();
  ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  EXPECT_FALSE(window->hasUnsavedChanges());

  window.reset();
  app.reset();
  start();
  dialogs.fileAnswers.push_back(file);
  window->files().open();
  ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  EXPECT_EQ(window->inputPages()->currentIndex(), static_cast<int>(TAbsorber::taLayers));
  EXPECT_TRUE(SameStoredLayers(model().LayerElements(), expected.LayerElements()));
  EXPECT_EQ(results().AlphaRandom, r.AlphaRandom);
  EXPECT_EQ(find<QListWidget>("LayersList")->count(), 4);
  EXPECT_EQ(find<QListWidget>("LayersList")->item(2)->text(), "2  Porous layer, 40 mm");
}

// A value the calculation cannot take is named with its element and field, and the cursor is
// put into it; a text that is not a number likewise.
TEST_F(LayersPageTest, ErrorsNameTheElementAndFieldAndPutTheFocusThere) {
  start();
  document->replaceConstruction(SlatsOverWoolOnAir());
  openLayersPage();
  page()->select(1);
  type(field(LayerKind::Porous, "thickness"), "-5");
  QTest::keyClick(field(LayerKind::Porous, "thickness"), Qt::Key_Return);
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(dialogs.errors[0],
            QStringLiteral("Element 2 (Porous layer), Thickness: -5 \u2013 thickness must be "
                           "greater than 0."));
  EXPECT_EQ(QApplication::focusWidget(), field(LayerKind::Porous, "thickness"));

  // While the user corrects it, a click into the field does not report it again.
  QTest::mouseClick(field(LayerKind::Porous, "thickness"), Qt::LeftButton);
  EXPECT_EQ(dialogs.errors.size(), 1);

  // From another element's field: the error leads back to the element it names.
  type(field(LayerKind::Porous, "thickness"), "50");
  page()->select(2);
  type(field(LayerKind::Slats, "d1"), "abc");
  window->calculate();
  ASSERT_EQ(dialogs.errors.size(), 2);
  EXPECT_EQ(dialogs.errors[1],
            QStringLiteral("Element 3 (Slats), Gap: 'abc' is not a valid floating point value"));
  EXPECT_EQ(page()->selected(), 2);
  EXPECT_EQ(QApplication::focusWidget(), field(LayerKind::Slats, "d1"));

  // A stack that the rigid wall cannot take, though every value is valid.
  type(field(LayerKind::Slats, "d1"), "10");
  page()->select(0);
  find<QPushButton>("BtnLayerRemove")->click();
  page()->select(0);
  find<QPushButton>("BtnLayerRemove")->click();
  window->calculate();
  ASSERT_EQ(dialogs.errors.size(), 3);
  EXPECT_EQ(dialogs.errors[2],
            QStringLiteral("Element 1 (Slats): a construction on a rigid wall must start with a "
                           "porous layer or an air space."));
  EXPECT_TRUE(stale());
}

// The construction of a fixed page as layers: the same results, on the Layers page.
TEST_F(LayersPageTest, EditAsLayersGivesTheSameResults) {
  start();
  window->inputPages()->setCurrentIndex(static_cast<int>(TAbsorber::taSlat));
  find<QCheckBox>("CBdoublelayers")->setChecked(true);
  find<QCheckBox>("CBPorousCloth")->setChecked(true);
  find<QCheckBox>("CBWallType")->setChecked(true);
  edit("EdSlatd1")->setText("8");
  window->calculate();
  const CalculationResults fixed = results();

  window->run(Command::EditAsLayers);
  ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  EXPECT_EQ(window->inputPages()->currentIndex(), static_cast<int>(TAbsorber::taLayers));
  EXPECT_EQ(kinds(), (std::vector<LayerKind>{LayerKind::Porous, LayerKind::Porous, LayerKind::Cloth,
                                             LayerKind::Slats}));
  EXPECT_FALSE(stale());
  EXPECT_EQ(results().AlphaRandom, fixed.AlphaRandom);
  EXPECT_EQ(results().AlphaNormal, fixed.AlphaNormal);
  EXPECT_EQ(find<QListWidget>("LayersList")->item(0)->text(), "Backing: Light wall, empty cavity");

  // A stack built before is replaced only when the user agrees.
  window->inputPages()->setCurrentIndex(static_cast<int>(TAbsorber::taPlain));
  dialogs.yes = false;
  window->run(Command::EditAsLayers);
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(model().Absorber(), TAbsorber::taPlain);
  EXPECT_EQ(model().LayerElements().size(), 4u);
  dialogs.yes = true;
  window->run(Command::EditAsLayers);
  EXPECT_EQ(model().Absorber(), TAbsorber::taLayers);
  EXPECT_EQ(kinds(),
            (std::vector<LayerKind>{LayerKind::Porous, LayerKind::Porous, LayerKind::Cloth}));
}

// The backing is the construction's: chosen on the page, its light wall's values with it.
TEST_F(LayersPageTest, TheBackingAndItsLightWall) {
  start();
  document->replaceConstruction(MicroPerforatedOverAir());
  openLayersPage();
  page()->select(-1);
  auto* backing = find<QComboBox>("CbLayersBacking");
  backing->setFocus();
  QTest::keyClick(backing, Qt::Key_End);  // the light wall with an insulated cavity
  EXPECT_TRUE(model().OnLightWall());
  EXPECT_TRUE(model().LightWall().IsPorous);
  type(page()->backingEdit(LayersPage::kCavityDepth), "120");
  type(page()->backingEdit(LayersPage::kLiningMass), "12.5");
  window->calculate();
  ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  EXPECT_EQ(model().LightWall().Thickness, 0.12);
  EXPECT_EQ(model().LightWall().MSurf, 12.5);
  // The Plain page shows the same light wall.
  EXPECT_EQ(edit("EdLWThickness")->text(), "120");
  // Without a porous layer the table's columns of the layer stay empty, and no model is named.
  auto* table = find<QTableWidget>("ThirdOctTable");
  EXPECT_FALSE(table->item(10, 2)->text().isEmpty());
  for (int column = 4; column <= 8; ++column)
    EXPECT_TRUE(table->item(10, column)->text().isEmpty());
  EXPECT_EQ(label("StatusModel")->text(), "");
  EXPECT_EQ(label("LbLayersLine")->text(), "MPP 0.5 mm \u00b7 100 mm air \u00b7 light wall");
}

// Inches and another language: the page's units, numbers and words follow.
TEST_F(LayersPageTest, UnitsAndLanguageFollowTheSettings) {
  writeIni("[Settings]\nUnitsOfMeasurement=1\nLanguage=2\n");
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  start();
  document->replaceConstruction(PerforatedCeiling());
  openLayersPage();
  page()->select(1);
  EXPECT_EQ(field(LayerKind::Porous, "thickness")->text(), "1,575");
  EXPECT_EQ(label("LbLayerUnit_porous_thickness")->text(), "in");
  EXPECT_EQ(label("LbLayer_porous_R1")->text(), "Längenbez. Strömungswiderstand");
  EXPECT_EQ(find<QPushButton>("BtnLayerAdd")->text(), "Hinzufügen");
  EXPECT_EQ(window->inputPages()->tabText(5), "Schichten");
  EXPECT_EQ(label("LbLayersLine")->text(),
            "Lochplatte 0,4921 in \u00b7 1,575 in Wolle \u00b7 6,299 in Luft");
  // A value typed in inches is read in inches.
  type(field(LayerKind::Porous, "thickness"), "2");
  window->calculate();
  EXPECT_DOUBLE_EQ(std::get<PorousLayer>(model().LayerElements()[1]).sample.Thickness, 2 / 39.37);
}

// F1 on the page opens its help page; on the model chooser the part on the models.
TEST_F(LayersPageTest, HelpOfThePage) {
  start();
  document->replaceConstruction(PerforatedCeiling());
  openLayersPage();
  page()->select(1);
  for (const auto& [control, topic] :
       {std::pair<QWidget*, QString>{find<QListWidget>("LayersList"), "layers.html"},
        {field(LayerKind::Porous, "R1"), "layers.html"},
        {find<QComboBox>("CbLayer_porous_model"), "layers.html#models"}}) {
    dialogs.openedUrls.clear();
    control->setFocus();
    QTest::keyClick(control, Qt::Key_F1);
    ASSERT_EQ(dialogs.openedUrls.size(), 1) << topic.toStdString();
    const QUrl& url = dialogs.openedUrls[0];
    EXPECT_EQ(QFileInfo(url.toLocalFile()).fileName() +
                  (url.hasFragment() ? "#" + url.fragment() : QString()),
              topic);
  }
}

}  // namespace
}  // namespace orvik::testing
