// The construction input pages: the tab widget "AbsorberType" with one page per absorber
// type. Each page shows the construction as three pictures (backing, porous material,
// facing) with its input fields placed over them. The common inputs live on the "Plain"
// page; the other pages repeat their texts in read-only mirror labels.
//
// Fields are placed at points of the section drawing, and the drawing is scaled so that
// every field, unit and mirror has the room its font needs: at larger fonts, in longer
// languages and in inches the pages grow rather than clip or overlap.
#pragma once

#include <QHash>
#include <QSizeF>
#include <QString>
#include <QTabWidget>
#include <array>
#include <vector>

#include "model/construction.h"
#include "model/parameters.h"
#include "model/units.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace orvik {

// The three facing pages that show an open area.
enum class OpenAreaLabel { Slats, Perforations, Slots };

// The construction's choices that are not numbers: backing, layers, cloth, hole pattern.
struct ConstructionChoices {
  bool lightWall = false;
  bool cavityInsulated = false;
  bool twoLayers = false;
  bool porousCloth = false;
  int perfPattern = 0;  // item of the pattern group, -1 when none is chosen
};

class InputPages : public QTabWidget {
  Q_OBJECT

 public:
  // The conversion state is read whenever lengths are shown or mirrored.
  InputPages(const ConversionState& conversion, QWidget* parent = nullptr);

  // Construction → controls: every field through the parameter table, but those the user
  // has edited and the construction does not hold yet (all of them, when `replaced`: a new
  // job drops such edits), the check boxes and the pattern, then the pictures, mirrors and
  // visibility that follow from them.
  void ShowConstruction(const Construction& model, bool replaced);
  // Whether the user changed a field's text since the construction last took it in.
  bool edited(Parameter field) const;
  bool hasEdits() const;
  // The construction holds the field's value now.
  void clearEdited(Parameter field);
  // Relabels the unit labels from the conversion state.
  void ChangeUnits();
  // Fits the pages to the texts they now hold (after a language, the units or the font
  // changed): each tab shows its whole caption, on two lines where one is too long, and the
  // drawing grows until fields, units and mirrors have room.
  void FitTabs();

  QLineEdit* edit(Parameter field) const { return edits_[static_cast<int>(field)]; }
  QString text(Parameter field) const;
  // Writes a field's text, shown from its first character, as if the user had typed it.
  void setText(Parameter field, const QString& text);
  ConstructionChoices choices() const;
  int perfPatternIndex() const;
  // The open-area label of a facing page.
  QLabel* openAreaLabel(OpenAreaLabel label) const;
  // The controls in the order the keyboard reaches them, as the drawing reads.
  const std::vector<QWidget*>& focusOrder() const { return focusOrder_; }
  // The scale of the section drawing across and down (1 at the size it was drawn for).
  QSizeF scale() const { return scale_; }
  // The pixel position of a point of the drawing (in its own units) on a page.
  QPoint At(double x, double y) const;

  // The option handlers, run by their check boxes and by ShowConstruction.
  void SetDbLayer();
  void SetPorousCloth();
  void SetWallType();
  void SetPerfPattern();

 signals:
  // Enter or F9 in an edit or one of the check boxes, or a click on the perforation
  // pattern: the window recalculates.
  void calculateRequested();
  // A click into a numeric edit: the window recalculates, unless the user is correcting a
  // field it has just reported.
  void clickedIntoField(QLineEdit* field);
  // The user changed a field: the results are stale.
  void inputChanged();
  // The user changed a choice: the backing, the layers, the cloth or the hole pattern.
  void choicesChanged(const orvik::ConstructionChoices& choices);
  // The user switched the absorber page.
  void absorberChanged(int page);
  // Buttons of the calculators (their windows come with their own commands).
  void flowResistivityCalculatorRequested(int layer);
  void lightWallMassCalculatorRequested();
  void panelMassCalculatorRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Page {
    QWidget* widget = nullptr;
    QLabel* backing = nullptr;
    QLabel* porous = nullptr;
    QLabel* facing = nullptr;
    QLabel* choices = nullptr;  // on the facing pages: what the Plain page's options are
  };
  // Mirror labels of one facing page (index 0 = slat, 1 = perf, 2 = slot, 3 = panel).
  struct Mirrors {
    QLabel* flowRes1 = nullptr;
    QLabel* flowRes1Unit = nullptr;
    QLabel* flowRes2 = nullptr;
    QLabel* flowRes2Unit = nullptr;
    QLabel* thickness1 = nullptr;
    QLabel* thickness2 = nullptr;
    QLabel* cloth = nullptr;      // not on the panel page
    QLabel* clothUnit = nullptr;  // not on the panel page
    QLabel* lwThickness = nullptr;
    QLabel* lwMass = nullptr;
    QLabel* lwMassUnit = nullptr;
  };
  // A field of a facing page: the edit and its unit at a point of the drawing.
  struct FacingRow {
    QLineEdit* edit;
    QLabel* unit;
    double y;  // drawing units
  };

  void BuildPlainPage();
  void BuildSlatPage();
  void BuildPerfPage();
  void BuildSlotPage();
  void BuildPanelPage();
  Page MakePage(const QString& name, const QString& caption);
  void MakeMirrors(int index, const QString& prefix, bool withCloth);
  // The edit of a parameter with its unit label, as the parameter table describes them.
  QLineEdit* MakeEdit(QWidget* page, Parameter field);
  QString UnitLabelText(UnitKind unit) const;
  QLabel* MakeLabel(QWidget* page, const char* name, const QString& text);
  // An edit in the facing column with its unit label beside it, at height y of the drawing.
  QLineEdit* MakeFacingRow(int page, Parameter field, double y);
  QToolButton* MakeCalcButton(QWidget* page, const char* name, const QString& hint);
  void ConnectHandlers();
  void SetTabOrder();

  // Sizes from the font: fields, then the scale of the drawing, then every position.
  int EditWidth(int characters) const;
  // A field as wide as its text needs, and at least as wide as a normal value needs.
  void FitEdit(QLineEdit* e) const;
  QSizeF NeededScale(bool withTabs) const;
  void Layout();
  void LayoutPlainPage();
  void LayoutMirrors(int index);
  void LayoutFacingPage(int page);
  void ShowChoices();

  void SetPicture(QLabel* holder, const QString& name);
  void MirrorThickness(QLabel* Mirrors::*member, const QString& text);
  void MirrorText(QLabel* Mirrors::*member, const QString& text);

  const ConversionState& conversion_;
  std::array<Page, 5> pages_;
  std::array<Mirrors, 4> mirrors_;
  std::array<std::vector<FacingRow>, 5> facingRows_;
  std::array<QLineEdit*, kParameterCount> edits_{};
  QCheckBox* CBdoublelayers_ = nullptr;
  QCheckBox* CBPorousCloth_ = nullptr;
  QCheckBox* CBWallType_ = nullptr;
  QCheckBox* CBLWIsPorous_ = nullptr;
  QGroupBox* RGPerfPattern_ = nullptr;
  QButtonGroup* patternButtons_ = nullptr;
  QHash<QString, QLabel*> labels_;  // by objectName
  QToolButton* SBFlowRes1Lay_ = nullptr;
  QToolButton* SBFlowRes2Lay_ = nullptr;
  QToolButton* SBLWCalcMsurf_ = nullptr;
  QToolButton* SBCalcMSurf_ = nullptr;
  QLabel* LbPercentageOpenArea_ = nullptr;
  QLabel* LbPercentageOpenAreaPerf_ = nullptr;
  QLabel* LbPercentOpenAreaSlotted_ = nullptr;
  QSizeF scale_{1, 1};
  int band_ = 0;  // height of the band above the drawing, in pixels
  bool laidOut_ = false;
  // The controls are being set from the construction: their changes are not the user's.
  bool showing_ = false;
  std::array<bool, kParameterCount> edited_{};
  std::vector<QWidget*> focusOrder_;
};

}  // namespace orvik
