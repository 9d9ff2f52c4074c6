// The construction input pages.
#include "app/inputs/input_pages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/window/artwork.h"
#include "i18n/language.h"
#include "i18n/localised_texts.h"
#include "i18n/qt_numbers.h"

namespace orvik {
namespace {

// The section drawing in its own units: backing, porous layers and facing side by side.
constexpr double kDrawingWidth = 498;
// Layout multiplies every coordinate below by scale_ (x by its width, y by its height), so
// positions stay in the drawing's own units and only scale_ changes with font, language or field
// widths.
constexpr double kDrawingHeight = 431;
// The backing picture spans 0 to kPorousX, the porous picture kPorousX to kFacingX, and the facing
// picture the rest up to kDrawingWidth (see Layout).
constexpr double kPorousX = 87;
constexpr double kFacingX = 236;

// Points of the drawing where fields stand (their top-left corners).
constexpr double kFlowResY = 118;  // flow resistivities, with their units and calculators
// NeededScale takes the room between the two flow-resistivity columns, 174 - 96 - 4 = 74 units, as
// what the inner field and its unit must fit into.
constexpr double kInnerFlowResX = 96;
constexpr double kOuterFlowResX = 174;
constexpr double kThicknessY = 394;                 // the row of thicknesses along the bottom
// Indexed by whether two layers are checked (LayoutPlainPage): a single inner thickness stands at
// 141; with two layers it moves left to 100 so the outer one fits at 172.
constexpr double kInnerThicknessX[2] = {141, 100};  // one layer, two layers
constexpr double kOuterThicknessX = 172;
constexpr double kWallDepthX = 6;
constexpr double kWallMassX = 4;
constexpr double kWallMassY = 198;
// The cloth field on the Plain page stands at x 250; its mirrors on the facing pages stand further
// right, at kClothMirrorX.
constexpr double kClothX = 250;        // where the cloth's leader line ends
constexpr double kClothMirrorX = 272;  // clear of the slats drawn in front of the cloth
constexpr double kClothY = 12;
constexpr double kFacingEditX = 392;  // the column of facing dimensions
constexpr double kNoteX = 276;        // open areas, the pattern, the span caption
constexpr double kOpenAreaY = 388;
constexpr double kPatternY = 266;
// Also used below a field for its unit label or calculator button, in rightOf, below and
// LayoutFacingPage.
constexpr int kGap = 2;  // pixels between a field and its unit or button

// Fields are at least this wide, in characters ("47.63", "20000"); a longer text widens its
// field, so a value is always seen whole.
constexpr int kFieldCharacters = 5;

// Indexed by mirror set 0 to 3, which is the facing page minus one; MakeMirrors builds label names
// from it, such as LbSlatFr1 or LbPerfL2.
const char* const kMirrorPrefix[4] = {"Slat", "Perf", "Slot", "Panel"};

// Picks a facing picture name: page 0 none, 1 slats, 2 perforations by pattern, 3 slots, any other
// page the panel. With cloth a "t" follows "fac_", so page 1 with cloth gives fac_tslat; the panel
// never gets the cloth variant.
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
      // A pattern outside 0 to 2, such as -1 when no button is checked, falls back to the first
      // perforation picture.
      kind = perf[pattern >= 0 && pattern < 3 ? pattern : 0];
      break;
    case 3:
      kind = "slot";
      break;
    default:
      return QStringLiteral("fac_panel");
  }
  return QStringLiteral("fac_") + (cloth ? "t" : "") + kind;
}

// Mirror labels get a mostly opaque white background so their text stays readable over the
// drawing; the cloth mirrors pass red = true and are drawn in dark red.
void SetMirrorStyle(QLabel* label, bool red = false) {
  label->setStyleSheet(QStringLiteral("QLabel { background: rgba(255,255,255,215); "
                                      "padding: 0px 2px; color: %1; }")
                           .arg(red ? "#b00000" : "#202020"));
}

// A caption on two lines, broken at the blank nearest its middle; one word stays as it is.
QString TwoLines(const QString& caption) {
  // simplified() turns runs of whitespace, including an earlier line break, into single blanks, so
  // a caption already on two lines is split afresh.
  const QString text = caption.simplified();
  int best = -1;
  // Keeps the blank closest to the middle; the strict < keeps the first one on a tie. Example:
  // "Perf Facing" has 11 characters, middle 5, its only blank at 4, giving "Perf" over "Facing".
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char(' ') &&
        (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2))) {
      best = i;
    }
  }
  // A caption without any blank, such as "Plain", stays on one line.
  if (best < 0) return text;
  return text.left(best) + QLatin1Char('\n') + text.mid(best + 1);
}

// A page whose size the tab widget can ask for.
class SizedPage : public QWidget {
 public:
  // Layout gives each page a fixed size; reporting that size as both hints lets the tab widget's
  // sizeHint follow the pages, which Layout then fixes the whole widget to.
  QSize sizeHint() const override { return size(); }
  QSize minimumSizeHint() const override { return size(); }
};

}  // namespace

// The pages are built in tab order 0 to 4 so that pages_ indices equal tab indices; handlers and
// tab order come after, because they need every widget to exist.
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
  SetTabOrder();
  // Five tabs side by side, never scrolled and never shortened: FitTabs gives them room.
  setUsesScrollButtons(false);
  tabBar()->setExpanding(true);
  tabBar()->setElideMode(Qt::ElideNone);
  // Until here laidOut_ is false, so the mirror updates, the text-change refit, SetDbLayer,
  // SetWallType, changeEvent and ChangeUnits skip layout; FitTabs then computes the scale and lays
  // everything out once.
  laidOut_ = true;
  FitTabs();
}

// Each page is a white, auto-filled SizedPage carrying three picture holders for backing, porous
// layers and facing; Layout sizes them and lowers them beneath the fields.
InputPages::Page InputPages::MakePage(const QString& name, const QString& caption) {
  Page p;
  p.widget = new SizedPage;
  p.widget->setObjectName(name);
  p.widget->setAutoFillBackground(true);
  QPalette palette = p.widget->palette();
  palette.setColor(QPalette::Window, Qt::white);
  p.widget->setPalette(palette);
  const auto holder = [&](const char* holderName) {
    auto* label = new QLabel(p.widget);
    label->setObjectName(QString::fromLatin1(holderName));
    i18n::SetAccessibleName(label, QStringLiteral("Construction picture"));
    return label;
  };
  p.backing = holder("PicBacking");
  p.porous = holder("PicPorous");
  p.facing = holder("PicFacing");
  // addTab here makes the tab index equal to the order in which the pages are made.
  addTab(p.widget, caption);
  return p;
}

// Creates a parameter's line edit, named and described from its ParameterInfo, and records it in
// edits_ by the parameter's number; the event filter brings Enter, F9, clicks and focus loss to
// eventFilter. Its unit label goes into labels_ under the info's unitLabel name.
QLineEdit* InputPages::MakeEdit(QWidget* page, Parameter field) {
  const ParameterInfo& p = ParameterOf(field);
  auto* e = new QLineEdit(page);
  e->setObjectName(QString::fromLatin1(p.control));
  i18n::SetAccessibleName(e, QString::fromLatin1(p.accessibleName));
  // A tool tip is set only when the info's text is not empty.
  if (*p.toolTip) e->setToolTip(QString::fromLatin1(p.toolTip));
  e->installEventFilter(this);
  edits_[static_cast<int>(field)] = e;
  MakeLabel(page, p.unitLabel, UnitLabelText(p.unit));
  return e;
}

// The text comes from UnitText with the current conversion, so ChangeUnits can recompute every
// unit label after a switch of units.
QString InputPages::UnitLabelText(UnitKind unit) const {
  const QString text = QString::fromStdString(UnitText(unit, conversion_));
  // Flow units stand under their fields; the others beside them, after a blank.
  if (unit == UnitKind::FlowResistivity || unit == UnitKind::FlowResistance) return text;
  return QLatin1Char(' ') + text;
}

// Every label made here is kept in labels_ by its object name; later code finds unit labels and
// captions by that name.
QLabel* InputPages::MakeLabel(QWidget* page, const char* name, const QString& text) {
  auto* l = new QLabel(text, page);
  l->setObjectName(QString::fromLatin1(name));
  labels_.insert(l->objectName(), l);
  return l;
}

// A facing row pairs the edit with the unit label MakeEdit just made and the drawing y where
// LayoutFacingPage puts it; the order of rows is also their tab order in SetTabOrder.
QLineEdit* InputPages::MakeFacingRow(int page, Parameter field, double y) {
  QLineEdit* e = MakeEdit(pages_[page].widget, field);
  facingRows_[page].push_back(
      {e, labels_.value(QString::fromLatin1(ParameterOf(field).unitLabel)), y});
  return e;
}

// The button is fixed to its own size hint so layout can place it beside or below a field without
// it stretching; the hint doubles as tool tip and accessible name.
QToolButton* InputPages::MakeCalcButton(QWidget* page, const char* name, const QString& hint) {
  auto* b = new QToolButton(page);
  b->setObjectName(QString::fromLatin1(name));
  b->setIcon(artwork::Icon(QStringLiteral("calculator")));
  b->setFixedSize(b->sizeHint());
  b->setToolTip(hint);
  b->setAccessibleName(hint);
  return b;
}

void InputPages::BuildPlainPage() {
  Page& p = pages_[0] = MakePage(QStringLiteral("TabPlain"), QStringLiteral("Plain"));
  QWidget* w = p.widget;

  // Each check box gets the event filter as well, so Enter or F9 on a focused box requests a
  // calculation.
  const auto checkBox = [&](QCheckBox*& box, const char* name, const char* text,
                            const char* accessible) {
    box = new QCheckBox(QString::fromLatin1(text), w);
    box->setObjectName(QString::fromLatin1(name));
    i18n::SetAccessibleName(box, QString::fromLatin1(accessible));
    box->installEventFilter(this);
  };
  // The order of creation does not set the focus order; SetTabOrder does that afterwards.
  checkBox(CBWallType_, "CBWallType", "Light wall", "Light wall backing");
  checkBox(CBLWIsPorous_, "CBLWIsPorous", "Insulation", "Light wall cavity insulated");
  checkBox(CBdoublelayers_, "CBdoublelayers", "Two layers", "Two porous layers");
  checkBox(CBPorousCloth_, "CBPorousCloth", "Porous cloth", "Porous cloth");

  // Light wall: lining mass and cavity depth.
  MakeEdit(w, Parameter::LightWallMass);
  SBLWCalcMsurf_ = MakeCalcButton(w, "SBLWCalcMsurf", QStringLiteral("calculate surface mass"));
  MakeEdit(w, Parameter::LightWallDepth);

  // Porous layers.
  MakeEdit(w, Parameter::InnerFlowResistivity);
  SBFlowRes1Lay_ = MakeCalcButton(w, "SBFlowRes1Lay", QStringLiteral("calculate flow resistivity"));
  MakeEdit(w, Parameter::OuterFlowResistivity);
  SBFlowRes2Lay_ = MakeCalcButton(w, "SBFlowRes2Lay", QStringLiteral("calculate flow resistivity"));
  MakeEdit(w, Parameter::InnerThickness);
  MakeEdit(w, Parameter::OuterThickness);

  // Porous cloth.
  MakeEdit(w, Parameter::ClothFlowResistance);
}

// Mirrors are read-only labels on the facing pages that repeat the Plain page's values at the same
// places of the drawing; index 0 to 3 selects both the mirror set and the page index + 1.
void InputPages::MakeMirrors(int index, const QString& prefix, bool withCloth) {
  Page& page = pages_[index + 1];
  QWidget* w = page.widget;
  Mirrors& m = mirrors_[index];
  const auto label = [&](const QString& name, const QString& text, bool red = false) {
    QLabel* l = MakeLabel(w, name.toLatin1().constData(), text);
    SetMirrorStyle(l, red);
    return l;
  };
  m.flowRes1 = label("Lb" + prefix + "Fr1", QString());
  m.flowRes1Unit = label("Lb" + prefix + "Fr1Unit", UnitLabelText(UnitKind::FlowResistivity));
  m.flowRes2 = label("Lb" + prefix + "Fr2", QString());
  m.flowRes2Unit = label("Lb" + prefix + "Fr2Unit", UnitLabelText(UnitKind::FlowResistivity));
  m.thickness1 = label("Lb" + prefix + "L1", QString());
  m.thickness2 = label("Lb" + prefix + "L2", QString());
  m.lwThickness = label("Lb" + prefix + "LWL", QString());
  // The panel page's mass mirror has always been called LbPaneLWM.
  m.lwMass = label(index == 3 ? QStringLiteral("LbPaneLWM") : "Lb" + prefix + "LWM", QString());
  // trimmed() drops the blank UnitLabelText puts in front, since this unit stands below its
  // mirror, not beside it.
  m.lwMassUnit = label("Lb" + prefix + "LWKg", UnitLabelText(UnitKind::SurfaceMass).trimmed());
  // The panel page is built with withCloth false, so its cloth mirrors stay unset; SetPorousCloth
  // and LayoutMirrors test m.cloth before using them.
  if (withCloth) {
    m.cloth = label("Lb" + prefix + "CFR", QString(), true);
    m.clothUnit = label("Lb" + prefix + "R", UnitLabelText(UnitKind::FlowResistance), true);
  }
  // The band above the drawing says what the Plain page's options are, and leads there.
  page.choices = MakeLabel(w, ("Lb" + prefix + "Choices").toLatin1().constData(), QString());
  // The choices band is clickable: eventFilter turns a mouse release on it into a switch to the
  // Plain page.
  page.choices->setCursor(Qt::PointingHandCursor);
  page.choices->installEventFilter(this);
  i18n::SetAccessibleName(page.choices, QStringLiteral("Backing, layers and cloth"));
}

void InputPages::BuildSlatPage() {
  pages_[1] = MakePage(QStringLiteral("TabSlat"), QStringLiteral("Slat Absorber"));
  MakeMirrors(0, kMirrorPrefix[0], true);
  // Rows are 80 drawing units apart; the y is where the field's top-left corner stands.
  MakeFacingRow(1, Parameter::SlatGap, 68);
  MakeFacingRow(1, Parameter::SlatWidth, 148);
  MakeFacingRow(1, Parameter::SlatDepth, 228);
  LbPercentageOpenArea_ = MakeLabel(pages_[1].widget, "LbPercentageOpenArea", QString());
  i18n::SetAccessibleName(LbPercentageOpenArea_, QStringLiteral("Open area of the slats"));
}

void InputPages::BuildPerfPage() {
  // pages_[2] is assigned and its widget taken in one expression so the pattern group below can be
  // parented to that page.
  QWidget* w =
      (pages_[2] = MakePage(QStringLiteral("TabPerf"), QStringLiteral("Perf Facing"))).widget;
  MakeMirrors(1, kMirrorPrefix[1], true);
  MakeFacingRow(2, Parameter::HoleDiameter, 48);
  MakeFacingRow(2, Parameter::HoleSpacing, 108);
  MakeFacingRow(2, Parameter::HoleSecondSpacing, 168);
  MakeFacingRow(2, Parameter::PerfThickness, 228);

  RGPerfPattern_ = new QGroupBox(w);
  RGPerfPattern_->setObjectName(QStringLiteral("RGPerfPattern"));
  i18n::SetAccessibleName(RGPerfPattern_, QStringLiteral("Hole pattern"));
  auto* layout = new QVBoxLayout(RGPerfPattern_);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setSpacing(2);
  // The group belongs to this widget, not to the page; its ids 0 to 2 are the pattern index that
  // perfPatternIndex returns and FacingPicture and SetPerfPattern use.
  patternButtons_ = new QButtonGroup(this);
  const char* items[3] = {"Square", "Diamond Square", "Diamond Rectangle"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(QString::fromLatin1(items[i]), RGPerfPattern_);
    layout->addWidget(b);
    patternButtons_->addButton(b, i);
  }
  // Checking the first button up front gives perfPatternIndex a valid 0 before any construction is
  // shown.
  patternButtons_->button(0)->setChecked(true);
  LbPercentageOpenAreaPerf_ = MakeLabel(w, "LbPercentageOpenAreaPerf", QString());
  i18n::SetAccessibleName(LbPercentageOpenAreaPerf_,
                          QStringLiteral("Open area of the perforations"));
}

void InputPages::BuildSlotPage() {
  pages_[3] = MakePage(QStringLiteral("TabSlot"), QStringLiteral("Slot absorber"));
  MakeMirrors(2, kMirrorPrefix[2], true);
  // Slot rows are 55 units apart, since this page has five fields.
  MakeFacingRow(3, Parameter::SlotLength, 48);
  MakeFacingRow(3, Parameter::SlotEndGap, 103);
  MakeFacingRow(3, Parameter::SlotWidth, 158);
  MakeFacingRow(3, Parameter::SlotRowSpacing, 213);
  MakeFacingRow(3, Parameter::SlotSheetThickness, 268);
  LbPercentOpenAreaSlotted_ = MakeLabel(pages_[3].widget, "LbPercentOpenAreaSlotted", QString());
  i18n::SetAccessibleName(LbPercentOpenAreaSlotted_, QStringLiteral("Open area of the slots"));
}

void InputPages::BuildPanelPage() {
  QWidget* w = (pages_[4] = MakePage(QStringLiteral("TabPanel"), QStringLiteral("Panel"))).widget;
  // No cloth mirrors here: the panel page's facing picture never shows cloth either.
  MakeMirrors(3, kMirrorPrefix[3], false);
  MakeFacingRow(4, Parameter::PanelMass, 98);
  SBCalcMSurf_ = MakeCalcButton(w, "SBCalcMSurf", QStringLiteral("calculate surface mass"));
  // LayoutFacingPage places this caption just above the span field, at the note column.
  MakeLabel(w, "LbSpan", QStringLiteral("Spacing between supports"));
  // The span is an input like the others: a change makes the results stale, Enter
  // calculates.
  MakeFacingRow(4, Parameter::PanelSpan, 198);
}

void InputPages::ConnectHandlers() {
  using F = Parameter;
  // Each Plain-page field the drawing repeats updates its mirrors on every text change; the
  // thickness mirrors get the length unit suffix appended, the others show the text as it is.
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
  // A text the user changed (not one shown from the construction) is an edit the
  // construction does not have yet.
  for (const ParameterInfo& p : Parameters()) {
    connect(edit(p.id), &QLineEdit::textChanged, this, [this, id = p.id] {
      if (showing_) return;
      edited_[static_cast<size_t>(id)] = true;
      emit inputChanged();
    });
  }
  // A field widens with a long text, and what stands beside it moves along.
  for (QLineEdit* e : edits_) {
    connect(e, &QLineEdit::textChanged, this, [this, e] {
      if (!laidOut_) return;
      const int width = e->width();
      FitEdit(e);
      if (e->width() != width) FitTabs();
    });
  }
  // The choices go to the construction at once: they hold no text that could be wrong.
  const auto chosen = [this](void (InputPages::*display)()) {
    return [this, display] {
      (this->*display)();
      if (!showing_) emit choicesChanged(choices());
    };
  };
  connect(CBdoublelayers_, &QCheckBox::toggled, this, chosen(&InputPages::SetDbLayer));
  connect(CBPorousCloth_, &QCheckBox::toggled, this, chosen(&InputPages::SetPorousCloth));
  connect(CBWallType_, &QCheckBox::toggled, this, chosen(&InputPages::SetWallType));
  // Both wall boxes share SetWallType, since the insulation box also changes the backing picture
  // and the box captions.
  connect(CBLWIsPorous_, &QCheckBox::toggled, this, chosen(&InputPages::SetWallType));
  // A pattern click is stored and calculated at once; idClicked comes from clicks, not from
  // setChecked in ShowConstruction, so no showing_ test is needed.
  connect(patternButtons_, &QButtonGroup::idClicked, this, [this] {
    SetPerfPattern();
    emit choicesChanged(choices());
    emit calculateRequested();
  });
  // ShowConstruction's setCurrentIndex runs with showing_ set, so only a tab the user picks emits
  // absorberChanged.
  connect(this, &QTabWidget::currentChanged, this, [this](int page) {
    if (!showing_) emit absorberChanged(page);
  });
  // The argument names the layer whose resistivity is to be calculated: 0 inner, 1 outer.
  connect(SBFlowRes1Lay_, &QToolButton::clicked, this,
          [this] { emit flowResistivityCalculatorRequested(0); });
  connect(SBFlowRes2Lay_, &QToolButton::clicked, this,
          [this] { emit flowResistivityCalculatorRequested(1); });
  connect(SBLWCalcMsurf_, &QToolButton::clicked, this,
          [this] { emit lightWallMassCalculatorRequested(); });
  connect(SBCalcMSurf_, &QToolButton::clicked, this,
          [this] { emit panelMassCalculatorRequested(); });
}

void InputPages::SetTabOrder() {
  // As the drawing reads: the backing, the inner layer, the outer layer, the cloth; then
  // each facing page from its first field to its last.
  using F = Parameter;
  std::vector<QWidget*> order = {CBWallType_,
                                 CBLWIsPorous_,
                                 edit(F::LightWallMass),
                                 SBLWCalcMsurf_,
                                 edit(F::LightWallDepth),
                                 edit(F::InnerFlowResistivity),
                                 SBFlowRes1Lay_,
                                 edit(F::InnerThickness),
                                 CBdoublelayers_,
                                 edit(F::OuterFlowResistivity),
                                 SBFlowRes2Lay_,
                                 edit(F::OuterThickness),
                                 CBPorousCloth_,
                                 edit(F::ClothFlowResistance)};
  // Pages 1 to 4 follow in tab order, each with its rows in the order MakeFacingRow made them.
  for (int page = 1; page < 5; ++page) {
    for (const FacingRow& row : facingRows_[page]) {
      order.push_back(row.edit);
      // The panel's calculator comes straight after the mass field.
      if (row.edit == edit(F::PanelMass)) order.push_back(SBCalcMSurf_);
    }
    if (page == 2) {
      // On the perforation page the three pattern buttons follow the hole fields.
      for (QAbstractButton* b : patternButtons_->buttons()) order.push_back(b);
    }
  }
  // Chains each widget to the next, so one focus chain runs across all pages.
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  // The same order is kept in focusOrder_ for use elsewhere.
  focusOrder_.assign(order.begin(), order.end());
}

bool InputPages::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return, Enter and F9 all request a calculation; the filter itself does not consume the key.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F9) {
      emit calculateRequested();
    }
  } else if (event->type() == QEvent::MouseButtonRelease) {
    // A mouse release in a field is reported with that field; labels get this filter only as the
    // facing pages' choice bands, so a release on one switches to the Plain page.
    if (auto* e = qobject_cast<QLineEdit*>(watched)) {
      emit clickedIntoField(e);
    } else if (qobject_cast<QLabel*>(watched)) {
      setCurrentIndex(0);  // the choices of a facing page lead to where they are made
    }
  } else if (event->type() == QEvent::FocusOut) {
    // A value is read from its first character whenever it is not being typed in.
    if (auto* e = qobject_cast<QLineEdit*>(watched)) e->setCursorPosition(0);
  }
  return QTabWidget::eventFilter(watched, event);
}

// A font change alters every text width, so FitTabs recomputes the scale; during construction
// laidOut_ keeps this from running.
void InputPages::changeEvent(QEvent* event) {
  QTabWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange && laidOut_) FitTabs();
}

// The member pointer picks the same label in each of the four mirror sets; unset entries are
// skipped. All sets are laid out again because centring depends on the label's new width.
void InputPages::MirrorThickness(QLabel* Mirrors::*member, const QString& text) {
  for (Mirrors& m : mirrors_) {
    if (QLabel* l = m.*member) {
      l->setText(text + QString::fromStdString(conversion_.LengthUnitSuffix));
      l->adjustSize();
    }
  }
  if (laidOut_) {
    for (int i = 0; i < 4; ++i) LayoutMirrors(i);
  }
}

// Unset entries, such as the panel page's cloth mirror, are skipped.
void InputPages::MirrorText(QLabel* Mirrors::*member, const QString& text) {
  for (Mirrors& m : mirrors_) {
    if (QLabel* l = m.*member) {
      l->setText(text);
      l->adjustSize();
    }
  }
  if (laidOut_) {
    for (int i = 0; i < 4; ++i) LayoutMirrors(i);
  }
}

// Renders the picture at the holder's current size and device pixel ratio; the name is kept in the
// "picture" property so Layout can render it again after a resize.
void InputPages::SetPicture(QLabel* holder, const QString& name) {
  holder->setPixmap(artwork::Section(name, holder->size(), devicePixelRatioF()));
  holder->setProperty("picture", name);
}

// Switches every page's porous picture and shows the outer layer's field, calculator, labels and
// mirrors only with two layers.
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
  // The inner thickness moves to the left to make room for the outer one.
  if (laidOut_) Layout();
  ShowChoices();
}

// Pages 0 to 3 get the facing picture with or without cloth, the perforation page in its current
// pattern; the panel page always gets the panel picture.
void InputPages::SetPorousCloth() {
  const bool cloth = CBPorousCloth_->isChecked();
  for (int page = 0; page < 4; ++page) {
    SetPicture(pages_[page].facing, FacingPicture(page, cloth, perfPatternIndex()));
  }
  SetPicture(pages_[4].facing, FacingPicture(4, false, 0));
  edit(Parameter::ClothFlowResistance)->setVisible(cloth);
  labels_.value("LbClothFRes")->setVisible(cloth);
  for (Mirrors& m : mirrors_) {
    if (m.cloth) m.cloth->setVisible(cloth);
    if (m.clothUnit) m.clothUnit->setVisible(cloth);
  }
  ShowChoices();
}

// Sets the backing picture on every page and shows the light wall's fields, calculator, labels,
// insulation box and mirrors only for a light wall.
void InputPages::SetWallType() {
  const bool light = CBWallType_->isChecked();
  const i18n::LocalisedTexts& t = i18n::Texts();
  QString backing = QStringLiteral("back_concrete");
  if (light) {
    backing = CBLWIsPorous_->isChecked() ? QStringLiteral("BACK_LIGHTWALLP")
                                         : QStringLiteral("back_lightwall");
    // While checked, each box names the alternative, and the insulation box shows the language's
    // empty text; ShowChoices therefore builds the backing caption from the language texts, not
    // from these boxes.
    CBLWIsPorous_->setText(CBLWIsPorous_->isChecked() ? t.LangEmpty : t.LangInsulation);
    CBWallType_->setText(t.LangConcrete);
  } else {
    CBWallType_->setText(t.LangLightWall);
  }
  for (Page& p : pages_) SetPicture(p.backing, backing);
  for (QWidget* c : std::initializer_list<QWidget*>{
           edit(Parameter::LightWallDepth), labels_.value("mmLW"), edit(Parameter::LightWallMass),
           labels_.value("LbLWMass"), SBLWCalcMsurf_, CBLWIsPorous_}) {
    c->setVisible(light);
  }
  for (Mirrors& m : mirrors_) {
    for (QLabel* l : {m.lwThickness, m.lwMass, m.lwMassUnit}) l->setVisible(light);
  }
  if (laidOut_) Layout();
  ShowChoices();
}

// Returns early when no pattern is checked (checkedId gives -1); only the Diamond Rectangle
// pattern, id 2, shows the second spacing field and its label.
void InputPages::SetPerfPattern() {
  const int item = perfPatternIndex();
  if (item < 0 || item > 2) return;
  SetPicture(pages_[2].facing, FacingPicture(2, CBPorousCloth_->isChecked(), item));
  edit(Parameter::HoleSecondSpacing)->setVisible(item == 2);
  labels_.value("LbPerfd2")->setVisible(item == 2);
}

void InputPages::ShowChoices() {
  // The backing as it is (the check boxes name the alternative while checked), the layers
  // and the cloth, in the captions the language gave the check boxes.
  const i18n::LocalisedTexts& t = i18n::Texts();
  // An empty language text falls back to the English caption: an empty LangConcrete gives
  // "Concrete".
  const auto caption = [](const QString& own, const QString& fallback) {
    return own.isEmpty() ? fallback : own;
  };
  QStringList parts;
  if (CBWallType_->isChecked()) {
    QString wall = caption(t.LangLightWall, QStringLiteral("Light wall"));
    if (CBLWIsPorous_->isChecked()) {
      wall += QStringLiteral(", ") + caption(t.LangInsulation, QStringLiteral("Insulation"));
    }
    parts << wall;
  } else {
    parts << caption(t.LangConcrete, QStringLiteral("Concrete"));
  }
  // The layer and cloth boxes keep fixed captions, so their current text is used as it stands.
  if (CBdoublelayers_->isChecked()) parts << CBdoublelayers_->text();
  if (CBPorousCloth_->isChecked()) parts << CBPorousCloth_->text();
  for (int page = 1; page < 5; ++page) {
    // Example: a light wall with insulation and two layers gives "Light wall, Insulation  ·  Two
    // layers" with the fallback captions; the Plain page has no band and is skipped.
    pages_[page].choices->setText(parts.join(QStringLiteral("  ·  ")));
    pages_[page].choices->adjustSize();
  }
}

QString InputPages::text(Parameter field) const {
  return edit(field)->text();
}

// The cursor goes to the start unless the user is typing there, so a long value shows its
// beginning.
void InputPages::setText(Parameter field, const QString& text) {
  QLineEdit* e = edit(field);
  e->setText(text);
  if (!e->hasFocus()) e->setCursorPosition(0);
}

// The order matches ConstructionChoices: wall type, insulation, two layers, cloth, pattern.
ConstructionChoices InputPages::choices() const {
  return {CBWallType_->isChecked(), CBLWIsPorous_->isChecked(), CBdoublelayers_->isChecked(),
          CBPorousCloth_->isChecked(), perfPatternIndex()};
}

// -1 when no button of the group is checked.
int InputPages::perfPatternIndex() const {
  return patternButtons_->checkedId();
}

// Any value outside the three cases gives nullptr.
QLabel* InputPages::openAreaLabel(OpenAreaLabel label) const {
  switch (label) {
    case OpenAreaLabel::Slats:
      return LbPercentageOpenArea_;
    case OpenAreaLabel::Perforations:
      return LbPercentageOpenAreaPerf_;
    case OpenAreaLabel::Slots:
      return LbPercentOpenAreaSlotted_;
  }
  return nullptr;
}

// ---- sizes and positions -------------------------------------------------------------

void InputPages::FitEdit(QLineEdit* e) const {
  // Width in characters is one more than the text's width in widths of '0', never under
  // kFieldCharacters: a text nine zeros wide gets 10, "47.63" stays at 5. max(1, ...) keeps a
  // zero-width '0' from dividing by zero.
  const QFontMetrics metrics(e->font());
  const int text = metrics.horizontalAdvance(e->text());
  const int characters = std::max(
      kFieldCharacters, 1 + text / std::max(1, metrics.horizontalAdvance(QLatin1Char('0'))));
  e->setFixedSize(EditWidth(characters), e->sizeHint().height());
}

// Every field is measured with the inner flow-resistivity edit as sample for style, frame and
// font, so equal character counts give equal widths; 6 pixels are added to the text before the
// style adds its frame.
int InputPages::EditWidth(int characters) const {
  const QLineEdit* sample = edit(Parameter::InnerFlowResistivity);
  QStyleOptionFrame option;
  option.initFrom(sample);
  option.lineWidth = sample->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, sample);
  const QFontMetrics metrics(sample->font());
  const QSize text(metrics.horizontalAdvance(QString(characters, QLatin1Char('0'))) + 6,
                   metrics.height());
  return sample->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, sample).width();
}

// Returns how much the drawing must grow across and down so that each field, unit and caption fits
// its room: each entry is needed pixels over room in drawing units, and the 1.0 entries keep the
// drawing from shrinking below its own size.
QSizeF InputPages::NeededScale(bool withTabs) const {
  const QFontMetrics metrics(pages_[0].widget->font());
  const int normal = EditWidth(kFieldCharacters);
  // A field is as wide as a normal value needs, or as its own longer text needs.
  const auto field = [&](Parameter p) {
    const QLineEdit* e = edit(p);
    const int text = metrics.horizontalAdvance(e->text());
    return std::max(normal, EditWidth(1 + text / std::max(1, metrics.horizontalAdvance('0'))));
  };
  // A unit label's room: the widest of its kinds in either unit system.
  const auto unit = [&](std::initializer_list<UnitKind> kinds) {
    int width = 0;
    for (const UnitKind kind : kinds) {
      for (const Units units : {Units::mm, Units::inches}) {
        const QString text =
            QLatin1Char(' ') + QString::fromStdString(UnitText(kind, ConversionFor(units)));
        width = std::max(width, metrics.horizontalAdvance(text) + 4);
      }
    }
    return width;
  };
  // Example of an across entry: the inner thickness of two layers has 172 - 100 - 4 = 68 units; a
  // 60 px field, 2 px gap and 26 px unit need 88 px, so that entry asks for 88 / 68 ≈ 1.29.
  const int length = unit({UnitKind::Length});
  const int mass = unit({UnitKind::SurfaceMass});
  const int facingUnit = unit({UnitKind::Length, UnitKind::SurfaceMass, UnitKind::Span});
  const int button = SBCalcMSurf_->sizeHint().width();
  // Example of a down entry: a 24 px line under the thicknesses has 431 - 394 - 8 = 29 units,
  // asking for 0.83, so it does not grow the drawing past 1.0.
  const int lineHeight =
      std::max(edit(Parameter::InnerThickness)->sizeHint().height(), metrics.height() + 4);
  // The thickness mirrors: a normal value, or the one they show.
  int mirror = metrics.horizontalAdvance(QStringLiteral("00.000 mm ")) + 8;
  for (const Mirrors& m : mirrors_) {
    mirror = std::max({mirror, m.thickness1->sizeHint().width(), m.thickness2->sizeHint().width()});
  }
  // Facing rows need their widest field plus gap and unit within 498 - 392 - 2 = 104 units; a
  // field already widened by FitEdit counts at its current width.
  int facing = 0;
  for (int page = 1; page < 5; ++page) {
    for (const FacingRow& row : facingRows_[page]) {
      facing = std::max(facing, std::max(normal, row.edit->width()) + kGap + facingUnit);
    }
  }

  using F = Parameter;
  // Across: each field needs the room between its point of the drawing and the next field,
  // mirror or text to its right.
  std::vector<double> across = {
      1.0,
      (field(F::InnerThickness) + kGap + length) /
          (kOuterThicknessX - kInnerThicknessX[1] - 4),  // inner of two layers
      (field(F::OuterThickness) + kGap + length) / (kNoteX - kOuterThicknessX - 4),
      (field(F::LightWallDepth) + kGap + length) / (kInnerThicknessX[1] - kWallDepthX - 4),
      (field(F::LightWallMass) + kGap + button) / (kInnerFlowResX - kWallMassX - 4),
      double(mass) / (kInnerFlowResX - kWallMassX - 4),
      field(F::InnerFlowResistivity) / (kOuterFlowResX - kInnerFlowResX - 4),
      double(metrics.horizontalAdvance(UnitLabelText(UnitKind::FlowResistivity)) + 4) /
          (kOuterFlowResX - kInnerFlowResX - 4),
      facing / (kDrawingWidth - kFacingEditX - 2),
      mirror / ((kFacingX - kPorousX) / 2 - 2),
  };
  // The open areas, the pattern and the span caption on the right of the facing pages.
  const double noteWidth = kDrawingWidth - kNoteX - 4;
  // The notes column has 498 - 276 - 4 = 218 units; a pattern box 240 px wide asks for 240 / 218 ≈
  // 1.10.
  across.push_back(RGPerfPattern_->sizeHint().width() / noteWidth);
  // An open area is at most "100.0%"; its caption is the language's.
  const QString openArea = i18n::Texts().LangOpenArea.isEmpty() ? QStringLiteral("Open Area")
                                                                : i18n::Texts().LangOpenArea;
  // "100.0%" is the widest percentage, so the caption's room does not change with the calculated
  // value.
  across.push_back((metrics.horizontalAdvance(openArea + QStringLiteral(" 100.0%")) + 8) /
                   noteWidth);
  across.push_back((labels_.value("LbSpan")->sizeHint().width() + 4) / noteWidth);
  // The check boxes of the Plain page on one row.
  int options = 8;
  for (const QCheckBox* box : {CBWallType_, CBdoublelayers_, CBPorousCloth_}) {
    options += box->sizeHint().width() + 16;
  }
  across.push_back(options / kDrawingWidth);
  // Every tab with its whole caption.
  if (withTabs) across.push_back(tabBar()->sizeHint().width() / kDrawingWidth);

  // Down: a field with its unit and calculator below it, the span caption above its field,
  // the panel's calculator below its mass, the pattern between the last hole field and the
  // open area, the thicknesses above the bottom of the drawing.
  const std::vector<double> down = {
      1.0,
      (2.0 * lineHeight + button + 2 * kGap) / (kThicknessY - kFlowResY - 24),
      double(lineHeight) / 22,
      (lineHeight + button + 2.0 * kGap) / (176 - 98 - 4.0),
      RGPerfPattern_->sizeHint().height() / (kOpenAreaY - kPatternY - 4),
      lineHeight / (kDrawingHeight - kThicknessY - 8),
  };
  // Across and down are scaled independently; the largest entry of each wins, so the tightest spot
  // sets the scale of the whole drawing.
  return {*std::max_element(across.begin(), across.end()),
          *std::max_element(down.begin(), down.end())};
}

// Maps drawing units to page pixels, rounding each axis and offsetting y by the band above the
// drawing: with scale 1.2 × 1.1 and band_ 50, (100, 394) maps to (120, 483).
QPoint InputPages::At(double x, double y) const {
  return {static_cast<int>(std::lround(x * scale_.width())),
          band_ + static_cast<int>(std::lround(y * scale_.height()))};
}

void InputPages::Layout() {
  const auto X = [this](double x) { return static_cast<int>(std::lround(x * scale_.width())); };
  const int checkHeight = CBWallType_->sizeHint().height();
  // The band holds two rows of check boxes plus margins: a box 20 px high gives 50.
  band_ = 2 * checkHeight + 10;
  const int width = X(kDrawingWidth);
  const int drawing = static_cast<int>(std::lround(kDrawingHeight * scale_.height()));
  const int height = band_ + drawing;
  for (Page& p : pages_) {
    // All five pages get the same fixed size, so switching tabs never resizes the widget.
    p.widget->setFixedSize(width, height);
    p.backing->setGeometry(0, band_, X(kPorousX), drawing);
    p.porous->setGeometry(X(kPorousX), band_, X(kFacingX) - X(kPorousX), drawing);
    p.facing->setGeometry(X(kFacingX), band_, width - X(kFacingX), drawing);
    // Each holder's picture is rendered again at its new size and lowered so the fields stay on
    // top of it.
    for (QLabel* holder : {p.backing, p.porous, p.facing}) {
      const QString picture = holder->property("picture").toString();
      if (!picture.isEmpty()) SetPicture(holder, picture);
      holder->lower();
    }
  }
  LayoutPlainPage();
  for (int i = 0; i < 4; ++i) LayoutMirrors(i);
  for (int page = 1; page < 5; ++page) LayoutFacingPage(page);
  // Fixing the tab widget to its own hint locks it to the pages' size plus the tab bar.
  setFixedSize(sizeHint());
}

void InputPages::LayoutPlainPage() {
  const auto P = [this](double x, double y) { return At(x, y); };
  // edits_ holds the fields of every page, so the facing fields are fitted here too before
  // LayoutFacingPage places them.
  for (QLineEdit* e : edits_) FitEdit(e);
  for (QLabel* l : labels_) l->adjustSize();

  // The options, on two rows above the drawing.
  const int row = CBWallType_->sizeHint().height();
  CBWallType_->adjustSize();
  CBLWIsPorous_->adjustSize();
  CBdoublelayers_->adjustSize();
  CBPorousCloth_->adjustSize();
  // The wall and insulation boxes stack in the left column; the other two go on the first row at
  // drawing x 146 and 300, or further right when the box before them is wider.
  CBWallType_->move(4, 4);
  CBLWIsPorous_->move(4, 6 + row);
  CBdoublelayers_->move(std::max(P(146, 0).x(), CBWallType_->geometry().right() + 16), 4);
  CBPorousCloth_->move(std::max(P(300, 0).x(), CBdoublelayers_->geometry().right() + 16), 4);

  // Places w after the anchor's right edge plus kGap, centred on the anchor's height.
  const auto rightOf = [](QWidget* w, QWidget* anchor) {
    w->move(anchor->geometry().right() + 1 + kGap,
            anchor->y() + (anchor->height() - w->height()) / 2);
  };
  const auto below = [](QWidget* w, QWidget* anchor) {
    w->move(anchor->x(), anchor->geometry().bottom() + 1 + kGap);
  };
  using F = Parameter;
  // Light wall.
  edit(F::LightWallMass)->move(P(kWallMassX, kWallMassY));
  rightOf(SBLWCalcMsurf_, edit(F::LightWallMass));
  below(labels_.value("LbLWMass"), edit(F::LightWallMass));
  edit(F::LightWallDepth)->move(P(kWallDepthX, kThicknessY));
  rightOf(labels_.value("mmLW"), edit(F::LightWallDepth));
  // Porous layers.
  edit(F::InnerFlowResistivity)->move(P(kInnerFlowResX, kFlowResY));
  below(labels_.value("LbInnerR1Unit"), edit(F::InnerFlowResistivity));
  below(SBFlowRes1Lay_, labels_.value("LbInnerR1Unit"));
  edit(F::OuterFlowResistivity)->move(P(kOuterFlowResX, kFlowResY));
  below(labels_.value("Rayl2lay"), edit(F::OuterFlowResistivity));
  below(SBFlowRes2Lay_, labels_.value("Rayl2lay"));
  // Selects kInnerThicknessX[1] with two layers, so the inner field moves left to leave room for
  // the outer one.
  const int two = CBdoublelayers_->isChecked() ? 1 : 0;
  edit(F::InnerThickness)->move(P(kInnerThicknessX[two], kThicknessY));
  rightOf(labels_.value("mm1Lay"), edit(F::InnerThickness));
  edit(F::OuterThickness)->move(P(kOuterThicknessX, kThicknessY));
  rightOf(labels_.value("mm2Lay"), edit(F::OuterThickness));
  // Cloth.
  edit(F::ClothFlowResistance)->move(P(kClothX, kClothY));
  rightOf(labels_.value("LbClothFRes"), edit(F::ClothFlowResistance));
}

void InputPages::LayoutMirrors(int index) {
  const auto P = [this](double x, double y) { return At(x, y); };
  Mirrors& m = mirrors_[index];
  Page& page = pages_[index + 1];
  for (QLabel* l : {m.flowRes1, m.flowRes1Unit, m.flowRes2, m.flowRes2Unit, m.thickness1,
                    m.thickness2, m.lwThickness, m.lwMass, m.lwMassUnit, m.cloth, m.clothUnit}) {
    if (l) l->adjustSize();
  }
  // A mirror stands where its field stands on the Plain page, lowered by the edit's frame,
  // so that the texts line up; the thickness mirrors are centred on their layer.
  const int lower = (edit(Parameter::InnerThickness)->height() - m.thickness1->height()) / 2;
  const auto at = [&](QLabel* l, double x, double y) { l->move(P(x, y) + QPoint(0, lower)); };
  const auto below = [](QLabel* l, QLabel* anchor) {
    l->move(anchor->x(), anchor->geometry().bottom() + 1 + kGap);
  };
  // Centres a label between two drawing x values: with one layer thickness1 spans 87 to 236; with
  // two the layers split at the middle, 161.5.
  const auto centred = [&](QLabel* l, double left, double right, double y) {
    const QPoint a = P(left, y);
    const int span = P(right, y).x() - a.x();
    l->move(a.x() + (span - l->width()) / 2, a.y() + lower);
  };
  at(m.flowRes1, kInnerFlowResX, kFlowResY);
  below(m.flowRes1Unit, m.flowRes1);
  at(m.flowRes2, kOuterFlowResX, kFlowResY);
  below(m.flowRes2Unit, m.flowRes2);
  const double middle = (kPorousX + kFacingX) / 2;
  if (CBdoublelayers_->isChecked()) {
    centred(m.thickness1, kPorousX, middle, kThicknessY);
    centred(m.thickness2, middle, kFacingX, kThicknessY);
  } else {
    centred(m.thickness1, kPorousX, kFacingX, kThicknessY);
  }
  // The light wall's cavity thickness is centred over the backing picture, 0 to 87.
  centred(m.lwThickness, 0, kPorousX, kThicknessY);
  at(m.lwMass, kWallMassX, kWallMassY);
  below(m.lwMassUnit, m.lwMass);
  if (m.cloth) {
    at(m.cloth, kClothMirrorX, kClothY);
    // The cloth unit follows the cloth mirror on the same top line, since both sit beside the
    // cloth's leader line.
    m.clothUnit->move(m.cloth->geometry().right() + 1 + kGap, m.cloth->y());
  }
  page.choices->adjustSize();
  // The choices text is centred vertically in the band above the drawing, 6 px from the left edge.
  page.choices->move(6, (band_ - page.choices->height()) / 2);
}

void InputPages::LayoutFacingPage(int page) {
  const auto P = [this](double x, double y) { return At(x, y); };
  for (const FacingRow& row : facingRows_[page]) {
    // Every facing field stands at x 392, its unit right after it and centred on the field's
    // height.
    row.edit->move(P(kFacingEditX, row.y));
    row.unit->move(row.edit->geometry().right() + 1 + kGap,
                   row.edit->y() + (row.edit->height() - row.unit->height()) / 2);
  }
  switch (page) {
    case 1:
      LbPercentageOpenArea_->move(P(kNoteX, kOpenAreaY));
      break;
    case 2:
      // The pattern group is fixed to its hint; NeededScale already made the notes column wide
      // enough for it.
      RGPerfPattern_->setFixedSize(RGPerfPattern_->sizeHint());
      RGPerfPattern_->move(P(kNoteX, kPatternY));
      LbPercentageOpenAreaPerf_->move(P(kNoteX, kOpenAreaY));
      break;
    case 3:
      LbPercentOpenAreaSlotted_->move(P(kNoteX, kOpenAreaY));
      break;
    case 4: {
      QLineEdit* mass = edit(Parameter::PanelMass);
      SBCalcMSurf_->move(mass->x(), mass->geometry().bottom() + 1 + kGap);
      QLabel* span = labels_.value("LbSpan");
      QLineEdit* spanEdit = edit(Parameter::PanelSpan);
      // The span caption starts at the notes column and ends kGap above the span field.
      span->move(P(kNoteX, 0).x(), spanEdit->y() - span->height() - kGap);
      break;
    }
    default:
      break;
  }
  // Open-area texts change with every calculation: they keep the room of the longest.
  for (QLabel* l : {LbPercentageOpenArea_, LbPercentageOpenAreaPerf_, LbPercentOpenAreaSlotted_}) {
    // From x 276 to 494 of the drawing: 218 units times the current scale.
    l->setFixedWidth(At(kDrawingWidth - 4, 0).x() - At(kNoteX, 0).x());
  }
}

void InputPages::FitTabs() {
  // The drawing's room for the fields first, then whole captions: on one line where the five
  // fit, else on two; the drawing grows further if even that is too wide.
  for (int i = 0; i < count(); ++i) setTabText(i, tabText(i).simplified());
  tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 5px; }"));
  // The first scale ignores the tabs, so the fields alone decide how wide the tabs may be.
  scale_ = NeededScale(false);
  const QFontMetrics metrics(tabBar()->font());
  const int room = static_cast<int>(std::lround(kDrawingWidth * scale_.width()));
  // When the one-line tabs are wider than the drawing, every caption breaks in two and the tabs
  // get a fixed height: a 16 px line spacing gives 42 px.
  if (tabBar()->sizeHint().width() > room) {
    for (int i = 0; i < count(); ++i) setTabText(i, TwoLines(tabText(i)));
    const int twoLines = 2 * metrics.lineSpacing() + 10;
    tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 4px 5px; height: %1px; }").arg(twoLines));
  }
  // The second pass counts the tab bar, so the drawing widens further if even two-line captions do
  // not fit.
  scale_ = NeededScale(true);
  // The tool tip keeps the whole caption on one line.
  for (int i = 0; i < count(); ++i) setTabToolTip(i, tabText(i).simplified());
  Layout();
  ShowChoices();
}

void InputPages::ChangeUnits() {
  // Every parameter's unit label is rewritten from the current conversion; flow units come without
  // the leading blank.
  for (const ParameterInfo& p : Parameters()) {
    labels_.value(QString::fromLatin1(p.unitLabel))->setText(UnitLabelText(p.unit));
  }
  // The mirrors of the lining mass show the same unit as its field.
  for (Mirrors& m : mirrors_) m.lwMassUnit->setText(UnitLabelText(UnitKind::SurfaceMass).trimmed());
  if (laidOut_) Layout();
}

void InputPages::ShowConstruction(const Construction& model, bool replaced) {
  // showing_ keeps the writes below from marking fields edited or emitting inputChanged,
  // choicesChanged or absorberChanged.
  showing_ = true;
  // A replaced construction drops all edits, so every field shows the new model's values.
  if (replaced) edited_.fill(false);
  // The absorber's number is the tab index, as the pages were added in that order.
  setCurrentIndex(static_cast<int>(model.Absorber()));

  const std::string separator = numbers::DecimalSeparator().toStdString();
  for (const ParameterInfo& p : Parameters()) {
    // A field the user edited keeps its text; only unedited fields show the model's value.
    if (edited(p.id)) continue;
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

  const TFacingParameter& f = model.Facing();
  // The pattern's number is the button id; a number without a button leaves the current pattern
  // checked.
  if (QAbstractButton* b = patternButtons_->button(static_cast<int>(f.Perfs.PerfPattern))) {
    b->setChecked(true);
  }
  CBLWIsPorous_->setChecked(model.LightWall().IsPorous);
  CBdoublelayers_->setChecked(model.TwoLayers());
  CBPorousCloth_->setChecked(f.IsPorCloth);
  CBWallType_->setChecked(model.OnLightWall());

  // These calls run even when no box changed state, because setChecked emits toggled only on a
  // change; they bring pictures, visibility and the choices band in line with the model.
  SetPerfPattern();
  SetDbLayer();
  SetPorousCloth();
  SetWallType();
  showing_ = false;
}

bool InputPages::edited(Parameter field) const {
  return edited_[static_cast<size_t>(field)];
}

// True when at least one field holds a user's text that the model does not have yet.
bool InputPages::hasEdits() const {
  return std::find(edited_.begin(), edited_.end(), true) != edited_.end();
}

// After this, the next ShowConstruction writes the model's value into this field again.
void InputPages::clearEdited(Parameter field) {
  edited_[static_cast<size_t>(field)] = false;
}

}  // namespace orvik
