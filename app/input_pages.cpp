// The construction input pages.
#include "input_pages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/artwork.h"
#include "app/qt_numbers.h"
#include "i18n/language.h"
#include "i18n/localised_texts.h"

namespace orvik {
namespace {

// Page geometry: three pictures side by side, each the page's full height.
constexpr int kPageWidth = 498;
constexpr int kPageHeight = 483;
// The three picture strips abut: backing 0–87, porous layers 87–236, facing 236–498. Together they
// cover the page's full 498 px width.
constexpr int kBackingX = 0;
constexpr int kBackingWidth = 87;
constexpr int kPorousX = 87;
constexpr int kPorousWidth = 149;
constexpr int kFacingX = 236;
constexpr int kFacingWidth = 262;
constexpr int kEditHeight = 22;
constexpr int kLabelDy = 3;  // a label beside an edit sits this much lower

// Positions of the inner-thickness field, mirrors and unit label with one or two layers.
constexpr int kInnerEditX[2] = {141, 100};
// Like kInnerEditX and kInnerMirrorX, index 0 is the one-layer position and index 1 the two-layer
// position. SetDbLayer picks the index from the Two layers box and moves only x, keeping each
// widget's y.
constexpr int kInnerUnitX[2] = {187, 147};
constexpr int kInnerMirrorX[2] = {141, 115};
constexpr int kThicknessY = 446;

// Facing fields: edits in a column, their unit labels to the right.
constexpr int kFacingEditX = 392;
constexpr int kFacingEditWidth = 52;
constexpr int kFacingUnitX = 446;
// The open-area label and the hole-pattern group share this column, from x 276 to 492, inside the
// 498 px page.
constexpr int kOpenAreaX = 276;
constexpr int kOpenAreaY = 440;
constexpr int kOpenAreaWidth = 216;

// Name prefixes for the mirror labels. Entry i belongs to mirrors_[i] and to pages_[i + 1]: slat,
// perf, slot and panel pages.
const char* const kMirrorPrefix[4] = {"Slat", "Perf", "Slot", "Panel"};

// Chooses the facing picture's name from the page index, the porous-cloth state and the hole
// pattern. Cloth adds a "t" after "fac_". For example, page 2 with cloth and pattern 1 gives
// "fac_tperfd", and page 0 without cloth gives "fac_nofac".
QString FacingPicture(int page, bool cloth, int pattern) {
  static const char* const perf[3] = {"perf", "perfd", "perfrd"};
  QString kind;
  switch (page) {
    case 0:
      kind = "nofac";
      break;
    case 1:
      kind = "slat";
      break;
    case 2:
      // A pattern outside 0..2, such as -1 when no radio button is checked, falls back to the
      // first picture.
      kind = perf[pattern >= 0 && pattern < 3 ? pattern : 0];
      break;
    case 3:
      kind = "slot";
      break;
    default:
      // Page 4 and any higher index return here, before the cloth prefix is added, so the panel
      // picture never shows cloth.
      return QStringLiteral("fac_panel");
  }
  return QStringLiteral("fac_") + (cloth ? "t" : "") + kind;
}

// Mirror labels get a mostly opaque white background (alpha 215 of 255) so they stay readable over
// the pictures. Cloth mirrors are drawn in red.
void SetMirrorStyle(QLabel* label, bool red = false) {
  label->setStyleSheet(QStringLiteral("QLabel { background: rgba(255,255,255,215); "
                                      "padding: 0px 2px; color: %1; }")
                           .arg(red ? "#b00000" : "#202020"));
}

}  // namespace

// Every page must be built before ConnectHandlers, which looks up the edits, check boxes and
// buttons those builds create. The tabs are added in build order, so tab index i is pages_[i].
InputPages::InputPages(const ConversionState& conversion, QWidget* parent)
    : QTabWidget(parent), conversion_(conversion) {
  setObjectName(QStringLiteral("AbsorberType"));
  i18n::SetAccessibleName(this, QStringLiteral("Absorber type"));
  BuildPlainPage();
  BuildSlatPage();
  BuildPerfPage();
  BuildSlotPage();
  BuildPanelPage();
  ConnectHandlers();
  // Five tabs side by side over the page's width, never scrolled.
  // Long captions of some languages are shortened; the tab's tool tip has them in full.
  setUsesScrollButtons(false);
  tabBar()->setExpanding(true);
  tabBar()->setElideMode(Qt::ElideRight);
  // The size hint depends on FixedPage's hints, so the widget is fixed to five fixed-size pages
  // plus the tab bar.
  setFixedSize(sizeHint());
  // FitTabs measures the captions, so it has to run after all five tabs exist.
  FitTabs();
}

namespace {

// A page of fixed size whose size the tab widget can ask for.
class FixedPage : public QWidget {
 public:
  // QTabWidget asks its pages for size hints. Reporting the page size here keeps the tab widget
  // from sizing to the pages' children instead.
  QSize sizeHint() const override { return {kPageWidth, kPageHeight}; }
  QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace

// Builds one white, fixed-size page holding three picture labels (backing, porous layers, facing)
// and appends it as the next tab. The returned Page holds the widget pointers. The widgets
// themselves are owned by their Qt parents: the tab widget for the page, and the page for the
// labels.
InputPages::Page InputPages::MakePage(const QString& name, const QString& caption) {
  Page p;
  p.widget = new FixedPage;
  p.widget->setObjectName(name);
  p.widget->setFixedSize(kPageWidth, kPageHeight);
  p.widget->setAutoFillBackground(true);
  QPalette palette = p.widget->palette();
  palette.setColor(QPalette::Window, Qt::white);
  p.widget->setPalette(palette);
  // The lambda captures p by reference, so every picture label is parented to the page being made.
  const auto holder = [&](int x, int width) {
    auto* label = new QLabel(p.widget);
    label->setGeometry(x, 0, width, kPageHeight);
    i18n::SetAccessibleName(label, QStringLiteral("Construction picture"));
    return label;
  };
  p.backing = holder(kBackingX, kBackingWidth);
  p.porous = holder(kPorousX, kPorousWidth);
  p.facing = holder(kFacingX, kFacingWidth);
  addTab(p.widget, caption);
  return p;
}

// Registers the edit in edits_ under its Parameter, which is how edit(field) finds it later.
// Making a second edit for the same field would replace the first in edits_. The event filter lets
// Enter, Return, F9 and a mouse release in the edit request a calculation.
QLineEdit* InputPages::MakeEdit(QWidget* page, Parameter field, const char* name, int x, int y,
                                int width, const QString& accessibleName) {
  auto* e = new QLineEdit(page);
  e->setObjectName(QString::fromLatin1(name));
  e->setGeometry(x, y, width, kEditHeight);
  i18n::SetAccessibleName(e, accessibleName);
  e->installEventFilter(this);
  edits_[static_cast<int>(field)] = e;
  return e;
}

// Labels are registered in labels_ by object name. SetDbLayer, SetWallType, ChangeUnits and others
// look them up by those exact strings. Each label is 16 px high.
QLabel* InputPages::MakeLabel(QWidget* page, const char* name, const QString& text, int x, int y,
                              int width) {
  auto* l = new QLabel(text, page);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(x, y, width, 16);
  labels_.insert(l->objectName(), l);
  return l;
}

// A facing input row: an edit at the facing column with a starting text, and its unit label to the
// right, 3 px lower so the texts line up.
QLineEdit* InputPages::MakeFacingRow(QWidget* page, Parameter field, const char* name,
                                     const char* unitName, const QString& unit, int y,
                                     const char* text, const QString& accessibleName) {
  QLineEdit* e = MakeEdit(page, field, name, kFacingEditX, y, kFacingEditWidth, accessibleName);
  e->setText(QString::fromLatin1(text));
  MakeLabel(page, unitName, unit, kFacingUnitX, y + kLabelDy, 50);
  return e;
}

// Only builds the 22×22 calculator button; ConnectHandlers wires its click to a signal. The hint
// serves as both tool tip and accessible name.
QToolButton* InputPages::MakeCalcButton(QWidget* page, const char* name, int x, int y,
                                        const QString& hint) {
  auto* b = new QToolButton(page);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(x, y, 22, 22);
  b->setIcon(artwork::Icon(QStringLiteral("calculator")));
  b->setToolTip(hint);
  b->setAccessibleName(hint);
  return b;
}

// Page 0 is the only page holding real edits for the backing, the porous layers and the cloth. The
// other four pages show these values through read-only mirror labels kept in step by the change
// handlers.
void InputPages::BuildPlainPage() {
  Page& p = pages_[0] = MakePage(QStringLiteral("TabPlain"), QStringLiteral("Plain"));
  QWidget* w = p.widget;

  CBWallType_ = new QCheckBox(QStringLiteral("Light wall"), w);
  CBWallType_->setObjectName(QStringLiteral("CBWallType"));
  CBWallType_->setGeometry(4, 6, 134, 20);
  i18n::SetAccessibleName(CBWallType_, QStringLiteral("Light wall backing"));
  CBLWIsPorous_ = new QCheckBox(QStringLiteral("Insulation"), w);
  CBLWIsPorous_->setObjectName(QStringLiteral("CBLWIsPorous"));
  CBLWIsPorous_->setGeometry(4, 28, 134, 20);
  i18n::SetAccessibleName(CBLWIsPorous_, QStringLiteral("Light wall cavity insulated"));
  CBdoublelayers_ = new QCheckBox(QStringLiteral("Two layers"), w);
  CBdoublelayers_->setObjectName(QStringLiteral("CBdoublelayers"));
  CBdoublelayers_->setGeometry(146, 6, 140, 20);
  i18n::SetAccessibleName(CBdoublelayers_, QStringLiteral("Two porous layers"));
  CBPorousCloth_ = new QCheckBox(QStringLiteral("Porous cloth"), w);
  CBPorousCloth_->setObjectName(QStringLiteral("CBPorousCloth"));
  CBPorousCloth_->setGeometry(300, 6, 190, 20);
  i18n::SetAccessibleName(CBPorousCloth_, QStringLiteral("Porous cloth"));
  // With the filter installed, Enter or F9 pressed on a check box also requests a calculation. A
  // mouse release counts only on line edits.
  for (QCheckBox* box : {CBWallType_, CBLWIsPorous_, CBdoublelayers_, CBPorousCloth_}) {
    box->installEventFilter(this);
  }

  // Light wall: lining mass and cavity depth.
  MakeEdit(w, Parameter::LightWallMass, "EdLWMass", 4, 250, 44,
           QStringLiteral("Surface mass of the light wall's lining"))
      ->setText(QStringLiteral("1.2"));
  SBLWCalcMsurf_ =
      MakeCalcButton(w, "SBLWCalcMsurf", 52, 250, QStringLiteral("calculate surface mass"));
  MakeLabel(w, "LbLWMass", QStringLiteral("kg/m2"), 4, 274);
  MakeEdit(w, Parameter::LightWallDepth, "EdLWThickness", 6, kThicknessY, 40,
           QStringLiteral("Cavity depth of the light wall"))
      ->setText(QStringLiteral("50"));
  MakeLabel(w, "mmLW", QStringLiteral(" mm"), 48, kThicknessY + kLabelDy, 36);

  // Porous layers.
  QLineEdit* r1 = MakeEdit(w, Parameter::InnerFlowResistivity, "EdInnerR1", 96, 170, 58,
                           QStringLiteral("Flow resistivity of the inner layer"));
  r1->setText(QStringLiteral("7000"));
  r1->setToolTip(QStringLiteral("flow resistivity"));
  MakeLabel(w, "LbInnerR1Unit", QStringLiteral("Rayls/m"), 96, 194);
  SBFlowRes1Lay_ =
      MakeCalcButton(w, "SBFlowRes1Lay", 96, 214, QStringLiteral("calculate flow resistivity"));
  QLineEdit* r2 = MakeEdit(w, Parameter::OuterFlowResistivity, "TxtR1", 174, 170, 58,
                           QStringLiteral("Flow resistivity of the outer layer"));
  r2->setText(QStringLiteral("20000"));
  r2->setToolTip(QStringLiteral("flow resistivity of top layer"));
  MakeLabel(w, "Rayl2lay", QStringLiteral("Rayls/m"), 174, 194);
  SBFlowRes2Lay_ =
      MakeCalcButton(w, "SBFlowRes2Lay", 174, 214, QStringLiteral("calculate flow resistivity"));
  // The inner thickness starts at the one-layer position, index 0. SetDbLayer moves it when the
  // second layer is shown.
  MakeEdit(w, Parameter::InnerThickness, "EdInnerThickness", kInnerEditX[0], kThicknessY, 40,
           QStringLiteral("Thickness of the inner layer"));
  MakeLabel(w, "mm1Lay", QStringLiteral(" mm"), kInnerUnitX[0], kThicknessY + kLabelDy, 25);
  MakeEdit(w, Parameter::OuterThickness, "EdThickness", 172, kThicknessY, 34,
           QStringLiteral("Thickness of the outer layer"));
  MakeLabel(w, "mm2Lay", QStringLiteral(" mm"), 206, kThicknessY + kLabelDy, 30);

  // Porous cloth.
  QLineEdit* cloth = MakeEdit(w, Parameter::ClothFlowResistance, "EdClothFRes", 250, 64, 56,
                              QStringLiteral("Flow resistance of the porous cloth"));
  cloth->setText(QStringLiteral("7000"));
  cloth->setToolTip(QStringLiteral("flow resistance"));
  MakeLabel(w, "LbClothFRes", QStringLiteral("Rayls"), 308, 64 + kLabelDy, 50);
}

// Puts copies of page 0's layer, light-wall and cloth values onto the page at pages_[index + 1],
// storing them in mirrors_[index]. Value mirrors start empty and are filled by MirrorText and
// MirrorThickness. Unit mirrors get their text here.
void InputPages::MakeMirrors(int index, const QString& prefix, bool withCloth) {
  QWidget* w = pages_[index + 1].widget;
  Mirrors& m = mirrors_[index];
  const auto label = [&](const QString& name, const QString& text, int x, int y, int width,
                         bool red = false) {
    // MakeLabel takes a char pointer, so the QString name goes through Latin-1 and is copied into
    // the label's object name. The name is also entered in labels_.
    QLabel* l = MakeLabel(w, name.toLatin1().constData(), text, x, y, width);
    SetMirrorStyle(l, red);
    // adjustSize makes the label fit its text, so the width passed in is only a starting size. The
    // mirror handlers call adjustSize again after each new text.
    l->adjustSize();
    return l;
  };
  m.flowRes1 = label("Lb" + prefix + "Fr1", QString(), 96, 173, 58);
  m.flowRes1Unit = label("Lb" + prefix + "Fr1Unit", QStringLiteral("Rayls/m"), 96, 194, 60);
  m.flowRes2 = label("Lb" + prefix + "Fr2", QString(), 174, 173, 58);
  m.flowRes2Unit = label("Lb" + prefix + "Fr2Unit", QStringLiteral("Rayls/m"), 174, 194, 60);
  m.thickness1 =
      label("Lb" + prefix + "L1", QString(), kInnerMirrorX[0], kThicknessY + kLabelDy, 50);
  m.thickness2 = label("Lb" + prefix + "L2", QString(), 172, kThicknessY + kLabelDy, 60);
  m.lwThickness = label("Lb" + prefix + "LWL", QString(), 6, kThicknessY + kLabelDy, 78);
  // The panel page's mass mirror has always been called LbPaneLWM.
  m.lwMass = label(index == 3 ? QStringLiteral("LbPaneLWM") : "Lb" + prefix + "LWM", QString(), 4,
                   253, 60);
  m.lwMassUnit = label("Lb" + prefix + "LWKg", QStringLiteral("kg/m2"), 4, 274, 60);
  // The panel page passes false here, so its cloth and clothUnit are not set. MirrorText and
  // SetPorousCloth skip null cloth pointers.
  if (withCloth) {
    m.cloth = label("Lb" + prefix + "CFR", QString(), 250, 64 + kLabelDy, 56, true);
    m.clothUnit = label("Lb" + prefix + "R", QStringLiteral("Rayls"), 308, 64 + kLabelDy, 50, true);
  }
}

void InputPages::BuildSlatPage() {
  QWidget* w =
      (pages_[1] = MakePage(QStringLiteral("TabSlat"), QStringLiteral("Slat Absorber"))).widget;
  MakeMirrors(0, kMirrorPrefix[0], true);
  const QString mm = QStringLiteral(" mm");
  MakeFacingRow(w, Parameter::SlatGap, "EdSlatd1", "Label5", mm, 120, "6",
                QStringLiteral("Gap between slats"));
  MakeFacingRow(w, Parameter::SlatWidth, "EdSlatD2", "Label8", mm, 200, "90",
                QStringLiteral("Slat width"));
  MakeFacingRow(w, Parameter::SlatDepth, "EdSlatDl", "Label9", mm, 280, "6",
                QStringLiteral("Slat depth"));
  // The open-area label starts empty. InputBinder::ShowOpenAreas fills it through openAreaLabel.
  LbPercentageOpenArea_ =
      MakeLabel(w, "LbPercentageOpenArea", QString(), kOpenAreaX, kOpenAreaY, kOpenAreaWidth);
  i18n::SetAccessibleName(LbPercentageOpenArea_, QStringLiteral("Open area of the slats"));
}

void InputPages::BuildPerfPage() {
  QWidget* w =
      (pages_[2] = MakePage(QStringLiteral("TabPerf"), QStringLiteral("Perf Facing"))).widget;
  MakeMirrors(1, kMirrorPrefix[1], true);
  const QString mm = QStringLiteral(" mm");
  MakeFacingRow(w, Parameter::HoleDiameter, "EdPerfDiam", "Label12", mm, 100, "6",
                QStringLiteral("Hole diameter"))
      ->setToolTip(QStringLiteral("round hole"));
  MakeFacingRow(w, Parameter::HoleSpacing, "EdPerfD", "Label13", mm, 160, "13.5",
                QStringLiteral("Hole spacing"))
      ->setToolTip(QStringLiteral("on centre spacing of holes"));
  MakeFacingRow(w, Parameter::HoleSecondSpacing, "EdPerfd2", "LbPerfd2", mm, 220, "6",
                QStringLiteral("Second hole spacing"))
      ->setToolTip(QStringLiteral("round hole"));
  MakeFacingRow(w, Parameter::PerfThickness, "EdPerfDl", "Label14", mm, 280, "9",
                QStringLiteral("Thickness of the perforated sheet"));

  // The radio button ids 0..2 are the perforation pattern index. That same number is returned by
  // perfPatternIndex, carried in choices(), and cast to PPerfPattern when applied to the model.
  RGPerfPattern_ = new QGroupBox(w);
  RGPerfPattern_->setObjectName(QStringLiteral("RGPerfPattern"));
  RGPerfPattern_->setGeometry(kOpenAreaX, 318, kOpenAreaWidth, 84);
  i18n::SetAccessibleName(RGPerfPattern_, QStringLiteral("Hole pattern"));
  auto* layout = new QVBoxLayout(RGPerfPattern_);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setSpacing(2);
  // The button group is owned by the tab widget rather than the group box. A QButtonGroup is
  // exclusive by default, so checking one button unchecks the others.
  patternButtons_ = new QButtonGroup(this);
  const char* items[3] = {"Square", "Diamond Square", "Diamond Rectangle"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(QString::fromLatin1(items[i]), RGPerfPattern_);
    layout->addWidget(b);
    patternButtons_->addButton(b, i);
  }
  // Square is checked at start, so perfPatternIndex returns 0 until another button is chosen.
  patternButtons_->button(0)->setChecked(true);
  LbPercentageOpenAreaPerf_ =
      MakeLabel(w, "LbPercentageOpenAreaPerf", QString(), kOpenAreaX, kOpenAreaY, kOpenAreaWidth);
  i18n::SetAccessibleName(LbPercentageOpenAreaPerf_,
                          QStringLiteral("Open area of the perforations"));
}

void InputPages::BuildSlotPage() {
  QWidget* w =
      (pages_[3] = MakePage(QStringLiteral("TabSlot"), QStringLiteral("Slot absorber"))).widget;
  MakeMirrors(2, kMirrorPrefix[2], true);
  const QString mm = QStringLiteral(" mm");
  MakeFacingRow(w, Parameter::SlotLength, "EdSlotdx1", "Label15", mm, 100, "250",
                QStringLiteral("Slot length"));
  MakeFacingRow(w, Parameter::SlotEndGap, "EdSlotDmD", "Label19", mm, 155, "25",
                QStringLiteral("Gap between slot ends"));
  MakeFacingRow(w, Parameter::SlotWidth, "EdSlotdy1", "Label20", mm, 210, "8",
                QStringLiteral("Slot width"));
  MakeFacingRow(w, Parameter::SlotRowSpacing, "EdSlotDy2", "Label21", mm, 265, "65",
                QStringLiteral("Row spacing of the slots"));
  MakeFacingRow(w, Parameter::SlotSheetThickness, "EdslotDl", "Label22", mm, 320, "9",
                QStringLiteral("Thickness of the slotted sheet"));
  LbPercentOpenAreaSlotted_ =
      MakeLabel(w, "LbPercentOpenAreaSlotted", QString(), kOpenAreaX, kOpenAreaY, kOpenAreaWidth);
  i18n::SetAccessibleName(LbPercentOpenAreaSlotted_, QStringLiteral("Open area of the slots"));
}

// The panel page has no cloth mirrors and no open-area label. Its facing is a mass and a span
// between supports.
void InputPages::BuildPanelPage() {
  QWidget* w = (pages_[4] = MakePage(QStringLiteral("TabPanel"), QStringLiteral("Panel"))).widget;
  MakeMirrors(3, kMirrorPrefix[3], false);
  MakeFacingRow(w, Parameter::PanelMass, "TxtPanelMass", "Label6", QStringLiteral(" kg/m2"), 150,
                "1.2", QStringLiteral("Surface mass of the panel"));
  // The calculator button sits just under the mass edit: 150 + 22 edit height + 4.
  SBCalcMSurf_ =
      MakeCalcButton(w, "SBCalcMSurf", kFacingEditX, 176, QStringLiteral("calculate surface mass"));
  MakeLabel(w, "LbSpan", QStringLiteral("Spacing between supports"), kOpenAreaX, 228,
            kOpenAreaWidth);
  // The span is an input like the others: a change makes the results stale, Enter
  // calculates.
  MakeFacingRow(w, Parameter::PanelSpan, "EdSpan", "Label23", QStringLiteral(" m"), 250, "2.4",
                QStringLiteral("Spacing between supports"));
}

// Every change to an input ends in inputChanged, directly or through a mirror handler. Checked
// boxes and the pattern choice also update pictures and visibility. Buttons and Enter only emit
// signals for the owner to act on.
void InputPages::ConnectHandlers() {
  using F = Parameter;
  connect(edit(F::InnerThickness), &QLineEdit::textChanged, this,
          [this](const QString& t) { MirrorThickness(&Mirrors::thickness1, t); });
  connect(edit(F::OuterThickness), &QLineEdit::textChanged, this,
          [this](const QString& t) { MirrorThickness(&Mirrors::thickness2, t); });
  connect(edit(F::LightWallDepth), &QLineEdit::textChanged, this,
          [this](const QString& t) { MirrorThickness(&Mirrors::lwThickness, t); });
  connect(edit(F::InnerFlowResistivity), &QLineEdit::textChanged, this,
          [this](const QString& t) { MirrorText(&Mirrors::flowRes1, t); });
  connect(edit(F::OuterFlowResistivity), &QLineEdit::textChanged, this,
          [this](const QString& t) { MirrorText(&Mirrors::flowRes2, t); });
  connect(edit(F::ClothFlowResistance), &QLineEdit::textChanged, this,
          [this](const QString& t) { MirrorText(&Mirrors::cloth, t); });
  connect(edit(F::LightWallMass), &QLineEdit::textChanged, this,
          [this](const QString& t) { MirrorText(&Mirrors::lwMass, t); });
  // Facing-only fields have no mirrors, so a change just marks the results stale.
  for (F f : {F::PanelMass, F::PanelSpan, F::SlatDepth, F::SlatGap, F::SlatWidth, F::PerfThickness,
              F::HoleDiameter, F::HoleSpacing, F::HoleSecondSpacing, F::SlotSheetThickness,
              F::SlotRowSpacing, F::SlotWidth, F::SlotEndGap, F::SlotLength}) {
    connect(edit(f), &QLineEdit::textChanged, this, [this] { InputParameterChange(); });
  }
  connect(CBdoublelayers_, &QCheckBox::toggled, this, [this] { SetDbLayer(); });
  connect(CBPorousCloth_, &QCheckBox::toggled, this, [this] { SetPorousCloth(); });
  connect(CBWallType_, &QCheckBox::toggled, this, [this] { SetWallType(); });
  connect(CBLWIsPorous_, &QCheckBox::toggled, this, [this] { SetWallType(); });
  // idClicked fires for user clicks, not for setChecked. A pattern set by DisplayModelData
  // therefore triggers no calculation.
  connect(patternButtons_, &QButtonGroup::idClicked, this, [this] {
    SetPerfPattern();
    emit calculateRequested();
  });
  // The page index is the absorber type, because the tabs were added in the order Plain, Slat,
  // Perf, Slot, Panel.
  connect(this, &QTabWidget::currentChanged, this,
          [this](int page) { emit absorberChanged(page); });
  // The argument tells which layer the calculator is for: 0 is the inner layer, 1 the outer.
  connect(SBFlowRes1Lay_, &QToolButton::clicked, this,
          [this] { emit flowResistivityCalculatorRequested(0); });
  connect(SBFlowRes2Lay_, &QToolButton::clicked, this,
          [this] { emit flowResistivityCalculatorRequested(1); });
  connect(SBLWCalcMsurf_, &QToolButton::clicked, this,
          [this] { emit lightWallMassCalculatorRequested(); });
  connect(SBCalcMSurf_, &QToolButton::clicked, this,
          [this] { emit panelMassCalculatorRequested(); });
}

// Watches the edits and check boxes given to installEventFilter.
bool InputPages::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F9) {
      emit calculateRequested();
    }
  } else if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QLineEdit*>(watched)) {
    emit calculateRequested();
  }
  // The base result is returned, so the event is never swallowed and the edit still receives the
  // key or click.
  return QTabWidget::eventFilter(watched, event);
}

void InputPages::InputParameterChange() {
  emit inputChanged();
}

// The member pointer picks one label slot, such as thickness1, in each of the four mirror sets.
// The text gets the current length suffix, so "50" becomes "50" plus LengthUnitSuffix. Slots that
// are null are skipped.
void InputPages::MirrorThickness(QLabel* Mirrors::*member, const QString& text) {
  for (Mirrors& m : mirrors_) {
    if (QLabel* l = m.*member) {
      l->setText(text + QString::fromStdString(conversion_.LengthUnitSuffix));
      l->adjustSize();
    }
  }
  InputParameterChange();
}

void InputPages::MirrorText(QLabel* Mirrors::*member, const QString& text) {
  for (Mirrors& m : mirrors_) {
    if (QLabel* l = m.*member) {
      l->setText(text);
      l->adjustSize();
    }
  }
  InputParameterChange();
}

// The pixmap is scaled to the holder's size at the screen's device pixel ratio. The picture name
// is also stored as the "picture" property of the holder.
void InputPages::SetPicture(QLabel* holder, const QString& name) {
  holder->setPixmap(artwork::Picture(name, holder->size(), devicePixelRatioF()));
  holder->setProperty("picture", name);
}

// Shows or hides everything about the outer layer, on page 0 and in all four mirror sets, and
// swaps the porous picture on all five pages. The inner thickness controls then move so they sit
// under the remaining layer.
void InputPages::SetDbLayer() {
  const bool two = CBdoublelayers_->isChecked();
  for (Page& p : pages_) SetPicture(p.porous, two ? "mat2layers" : "mat1layer");
  edit(Parameter::OuterFlowResistivity)->setVisible(two);
  edit(Parameter::OuterThickness)->setVisible(two);
  SBFlowRes2Lay_->setVisible(two);
  labels_.value("mm2Lay")->setVisible(two);
  labels_.value("Rayl2lay")->setVisible(two);
  for (Mirrors& m : mirrors_) {
    for (QLabel* l : {m.thickness2, m.flowRes2, m.flowRes2Unit}) l->setVisible(two);
  }
  // With two layers the edit moves from x 141 to 100, the unit label from 187 to 147, and each
  // inner thickness mirror from 141 to 115.
  const int i = two ? 1 : 0;
  QLineEdit* inner = edit(Parameter::InnerThickness);
  inner->move(kInnerEditX[i], inner->y());
  QLabel* unit = labels_.value("mm1Lay");
  unit->move(kInnerUnitX[i], unit->y());
  for (Mirrors& m : mirrors_) m.thickness1->move(kInnerMirrorX[i], m.thickness1->y());
  InputParameterChange();
}

// Pages 0 to 3 get the cloth or no-cloth facing picture; the perf page uses the current hole
// pattern. The cloth resistance edit, its unit and all existing cloth mirrors follow the box.
void InputPages::SetPorousCloth() {
  const bool cloth = CBPorousCloth_->isChecked();
  for (int page = 0; page < 4; ++page) {
    SetPicture(pages_[page].facing, FacingPicture(page, cloth, perfPatternIndex()));
  }
  // The panel page always shows the same facing, whatever the cloth box says.
  SetPicture(pages_[4].facing, FacingPicture(4, false, 0));
  edit(Parameter::ClothFlowResistance)->setVisible(cloth);
  labels_.value("LbClothFRes")->setVisible(cloth);
  for (Mirrors& m : mirrors_) {
    if (m.cloth) m.cloth->setVisible(cloth);
    if (m.clothUnit) m.clothUnit->setVisible(cloth);
  }
  InputParameterChange();
}

// Picks the backing picture for all five pages. A concrete backing is used unless Light wall is
// checked; then the light-wall picture is used, with a separate picture when Insulation is also
// checked. Both boxes' captions are reset from the localised texts according to their states.
void InputPages::SetWallType() {
  const bool light = CBWallType_->isChecked();
  const i18n::LocalisedTexts& t = i18n::Texts();
  QString backing = QStringLiteral("back_concrete");
  if (light) {
    backing = CBLWIsPorous_->isChecked() ? QStringLiteral("BACK_LIGHTWALLP")
                                         : QStringLiteral("back_lightwall");
    CBLWIsPorous_->setText(CBLWIsPorous_->isChecked() ? t.LangEmpty : t.LangInsulation);
    CBWallType_->setText(t.LangConcrete);
  } else {
    CBWallType_->setText(t.LangLightWall);
  }
  for (Page& p : pages_) SetPicture(p.backing, backing);
  // The insulation box itself is hidden along with the light-wall depth, mass and calculator when
  // the backing is concrete.
  for (QWidget* c : std::initializer_list<QWidget*>{
           edit(Parameter::LightWallDepth), labels_.value("mmLW"), edit(Parameter::LightWallMass),
           labels_.value("LbLWMass"), SBLWCalcMsurf_, CBLWIsPorous_}) {
    c->setVisible(light);
  }
  for (Mirrors& m : mirrors_) {
    for (QLabel* l : {m.lwThickness, m.lwMass, m.lwMassUnit}) l->setVisible(light);
  }
  InputParameterChange();
}

// Updates only the perf page's facing picture and the second hole spacing field. It does not emit
// inputChanged; the pattern click handler requests a calculation instead.
void InputPages::SetPerfPattern() {
  const int item = perfPatternIndex();
  // checkedId returns -1 when no button is checked. In that case nothing changes.
  if (item < 0 || item > 2) return;
  SetPicture(pages_[2].facing, FacingPicture(2, CBPorousCloth_->isChecked(), item));
  // Only the third pattern, Diamond Rectangle (id 2), uses a second spacing.
  edit(Parameter::HoleSecondSpacing)->setVisible(item == 2);
  labels_.value("LbPerfd2")->setVisible(item == 2);
}

QString InputPages::text(Parameter field) const {
  return edit(field)->text();
}

void InputPages::setText(Parameter field, const QString& text) {
  edit(field)->setText(text);
}

// The fields are in aggregate order: light wall, cavity insulated, two layers, porous cloth,
// pattern index. ApplyChoices reads them by name.
ConstructionChoices InputPages::choices() const {
  return {CBWallType_->isChecked(), CBLWIsPorous_->isChecked(), CBdoublelayers_->isChecked(),
          CBPorousCloth_->isChecked(), perfPatternIndex()};
}

// Returns -1 when no pattern button is checked.
int InputPages::perfPatternIndex() const {
  return patternButtons_->checkedId();
}

QLabel* InputPages::openAreaLabel(OpenAreaLabel label) const {
  switch (label) {
    case OpenAreaLabel::Slats:
      return LbPercentageOpenArea_;
    case OpenAreaLabel::Perforations:
      return LbPercentageOpenAreaPerf_;
    case OpenAreaLabel::Slots:
      return LbPercentOpenAreaSlotted_;
  }
  // Reached only for a value outside the three enumerators.
  return nullptr;
}

// When the captions' natural widths, each plus 12 px padding, add up to more than the page width,
// every tab is capped to an equal share. With 5 tabs that is 498 / 5 − 12 = 87 px. Elided text
// then ends in "…".
void InputPages::FitTabs() {
  constexpr int kPadding = 12;  // left and right padding of a tab, with room for its frame
  const QFontMetrics metrics(tabBar()->font());
  int natural = 0;
  for (int i = 0; i < count(); ++i) natural += metrics.horizontalAdvance(tabText(i)) + kPadding;
  QString style = QStringLiteral("QTabBar::tab { padding: 4px 5px; }");
  if (natural > kPageWidth) {
    style = QStringLiteral("QTabBar::tab { padding: 4px 5px; max-width: %1px; }")
                .arg(kPageWidth / count() - kPadding);
  }
  tabBar()->setStyleSheet(style);
}

void InputPages::ChangeUnits() {
  const QString length = QString::fromStdString(conversion_.LengthUnitLabel);
  // These are the unit labels of every length field, including the second hole spacing. All of
  // them were created with " mm".
  for (const char* name :
       {"mm1Lay", "mm2Lay", "mmLW", "LbPerfd2", "Label5", "Label8", "Label9", "Label12", "Label13",
        "Label14", "Label15", "Label19", "Label20", "Label21", "Label22"}) {
    labels_.value(QString::fromLatin1(name))->setText(length);
  }
  const QString mass = QString::fromStdString(conversion_.SurfaceMassUnitLabel);
  labels_.value("Label6")->setText(mass);
  labels_.value("LbLWMass")->setText(mass);
  labels_.value("Label23")->setText(QString::fromStdString(conversion_.SpanUnitLabel));
}

// Shows a model: selects the tab, fills every edit, refreshes the mirrors, then sets the boxes and
// pattern and applies their pictures and visibility.
void InputPages::DisplayModelData(const IOrvikModel& model) {
  // The absorber's numeric value is used directly as the tab index, matching the build order of
  // the pages.
  setCurrentIndex(static_cast<int>(model.getAbsorber()));

  const std::string separator = numbers::DecimalSeparator().toStdString();
  for (const ParameterInfo& p : Parameters()) {
    // The texts are formatted with the locale's decimal separator and converted with conversion_.
    setText(p.id, QString::fromStdString(ShownText(p, model, conversion_, separator)));
  }
  // A text that did not change runs no change handler; the mirrors follow all the same (a
  // thickness mirror carries the unit, which may have changed).
  MirrorThickness(&Mirrors::lwThickness, text(Parameter::LightWallDepth));
  MirrorText(&Mirrors::lwMass, text(Parameter::LightWallMass));
  MirrorText(&Mirrors::flowRes2, text(Parameter::OuterFlowResistivity));
  MirrorThickness(&Mirrors::thickness2, text(Parameter::OuterThickness));
  MirrorText(&Mirrors::flowRes1, text(Parameter::InnerFlowResistivity));
  MirrorThickness(&Mirrors::thickness1, text(Parameter::InnerThickness));
  MirrorText(&Mirrors::cloth, text(Parameter::ClothFlowResistance));

  const TFacingParameter& f = model.getFacing();
  // button() returns null for an id without a button. The previous pattern then stays checked.
  if (QAbstractButton* b = patternButtons_->button(static_cast<int>(f.Perfs.PerfPattern))) {
    b->setChecked(true);
  }
  // setChecked emits toggled only when the state changes. The explicit Set* calls below apply
  // pictures and visibility even when no signal fired.
  CBLWIsPorous_->setChecked(model.getLightWall().IsPorous);
  CBdoublelayers_->setChecked(model.getIsInfillDouble());
  CBPorousCloth_->setChecked(f.IsPorCloth);
  CBWallType_->setChecked(model.getIsLightWeight());

  // SetPorousCloth also redraws the perf facing, using the pattern already checked above, so the
  // two calls agree whatever their order.
  SetPerfPattern();
  SetDbLayer();
  SetPorousCloth();
  SetWallType();
}

}  // namespace orvik
