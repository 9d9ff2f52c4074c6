// The input pages at several font sizes, in several languages and in both unit systems: no
// field, unit, mirror, caption or button overlaps another, every text is seen whole, and no
// tab caption is shortened.
#include <QAbstractButton>
#include <QFont>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>

#include "app/layers/layers_page.h"
#include "gui/window_fixture.h"
#include "support/layer_stacks.h"

namespace orvik::testing {
namespace {

struct LayoutCase {
  int pointSize;
  int language;
  int units;
};

// "11pt_German_mm".
std::string Name(const LayoutCase& c) {
  // c.language indexes this table. units 0 gives millimetres, and any other value gives inches.
  static const char* const languages[] = {"English", "French", "German", "Spanish", "Swedish"};
  return std::to_string(c.pointSize) + "pt_" + languages[c.language] +
         (c.units ? "_inches" : "_mm");
}

// Lets gtest print a case by its name in failure messages.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << Name(c);
}

class InputLayout : public WindowTest, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  // The application font is saved before the case's point size is set. TearDown restores it after
  // the fixture's own teardown, so one case's size does not carry into the next.
  void SetUp() override {
    WindowTest::SetUp();
    font_ = QApplication::font();
    QFont font = font_;
    font.setPointSize(GetParam().pointSize);
    QApplication::setFont(font);
  }
  void TearDown() override {
    WindowTest::TearDown();
    QApplication::setFont(font_);
  }

  // What a person sees on a page: the visible controls and texts, not the pictures.
  static QList<QWidget*> Content(QWidget* page) {
    QList<QWidget*> content;
    // Only direct children of the page count, each judged as one rectangle. Pictures and empty
    // labels are left out, since they have no text to clip or overlap.
    for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!w->isVisibleTo(page) || w->objectName().startsWith("Pic")) continue;
      if (auto* l = qobject_cast<QLabel*>(w); l && l->text().isEmpty()) continue;
      content.append(w);
    }
    return content;
  }

  QFont font_;

  void ExpectTidy(const std::string& state) {
    QTabWidget* pages = window->inputPages();
    for (int i = 0; i < pages->count(); ++i) {
      QWidget* page = pages->widget(i);
      const QList<QWidget*> content = Content(page);
      for (int a = 0; a < content.size(); ++a) {
        QWidget* w = content[a];
        const std::string where =
            state + ", page " + std::to_string(i) + ", " + w->objectName().toStdString();
        // Child geometry is relative to the page, so containment in page->rect() means the whole
        // widget lies inside the page.
        EXPECT_TRUE(page->rect().contains(w->geometry())) << where << " leaves the page";
        // Each pair is compared once, b always after a.
        for (int b = a + 1; b < content.size(); ++b) {
          EXPECT_FALSE(w->geometry().intersects(content[b]->geometry()))
              << where << " overlaps " << content[b]->objectName().toStdString();
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
          // Eight pixels of a line edit are kept free, and its text must fit in the rest.
          const int room = e->width() - 8;
          EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), room)
              << where << " hides part of " << e->text().toStdString();
        } else if (auto* wrapped = qobject_cast<QLabel*>(w); wrapped && wrapped->wordWrap()) {
          // A text that wraps is seen whole when all its lines are.
          EXPECT_GE(wrapped->height(), wrapped->heightForWidth(wrapped->width()))
              << where << " clips " << wrapped->text().toStdString();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
          // A label or button at least as wide as its size hint shows all of its text.
          EXPECT_GE(l->width(), l->sizeHint().width())
              << where << " clips " << l->text().toStdString();
        } else if (auto* c = qobject_cast<QAbstractButton*>(w)) {
          EXPECT_GE(c->width(), c->sizeHint().width())
              << where << " clips " << c->text().toStdString();
        }
      }
    }
    // Whole tab captions.
    QTabBar* bar = pages->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
      // A caption may span several lines, and each line plus 4 pixels must fit its tab.
      for (const QString& line : bar->tabText(i).split(QLatin1Char('\n'))) {
        EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(line) + 4)
            << state << ": tab " << i << " is shortened";
      }
    }
    // The bar as a whole must need no more width than the tab widget has.
    EXPECT_LE(bar->sizeHint().width(), pages->width()) << state;
  }
};

TEST_P(InputLayout, NothingOverlapsAndEveryTextIsSeenWhole) {
  const LayoutCase& c = GetParam();
  // The settings are written before start, so the window opens in this language and unit system.
  writeIni(QStringLiteral("[Settings]\nLanguage=%1\nUnitsOfMeasurement=%2\n")
               .arg(c.language)
               .arg(c.units)
               .toUtf8());
  start();
  window->calculate();
  ExpectTidy("one layer, rigid wall");
  // Turning on these switches and the third perforation pattern shows the extra fields, so the
  // second check runs on the fullest pages.
  find<QCheckBox>("CBWallType")->setChecked(true);
  find<QCheckBox>("CBLWIsPorous")->setChecked(true);
  find<QCheckBox>("CBdoublelayers")->setChecked(true);
  find<QCheckBox>("CBPorousCloth")->setChecked(true);
  find<QGroupBox>("RGPerfPattern")->findChildren<QRadioButton*>()[2]->click();
  // Long values of the kind users type, in the fields and their mirrors.
  edit("EdInnerThickness")->setText("47.625");
  edit("EdThickness")->setText("12.7");
  edit("EdInnerR1")->setText("120000");
  edit("EdLWMass")->setText("12.345");
  window->calculate();
  ExpectTidy("two layers, cloth, insulated light wall");
  // The Layers page with ten elements, one of every kind, and the fields of a JCA layer.
  document->replaceConstruction(EveryKind());
  window->layersPage()->select(2);
  ExpectTidy("ten elements");
}

// The ten cases cover all five languages, three font sizes and both unit systems. The lambda gives
// each case its readable name.
INSTANTIATE_TEST_SUITE_P(FontsLanguagesUnits, InputLayout,
                         ::testing::Values(LayoutCase{9, 0, 0}, LayoutCase{9, 0, 1},
                                           LayoutCase{9, 2, 0}, LayoutCase{9, 1, 1},
                                           LayoutCase{11, 0, 0}, LayoutCase{11, 2, 1},
                                           LayoutCase{11, 3, 0}, LayoutCase{11, 4, 1},
                                           LayoutCase{12, 1, 0}, LayoutCase{12, 2, 1}),
                         [](const auto& param) { return Name(param.param); });

}  // namespace
}  // namespace orvik::testing
