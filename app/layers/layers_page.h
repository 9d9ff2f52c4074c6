// The Layers page, the sixth page of the absorber types: any stack of elements on the rigid
// wall or the light wall. It shows the construction's stack — the stack in one line, the
// section drawing, the list of elements from the backing towards the room — and edits it: a
// new element of the chosen kind on the room side of the chosen one, remove, move towards the
// backing or the room, and the chosen element's fields with their units (or the backing with
// the light wall's cavity and lining). Like the other pages it holds no construction of its
// own: a change of the stack's shape or of a choice goes to the window at once as the changed
// construction, and typed numbers stay edits until the window reads them, as the other
// pages' are (Enter, F9 or a click into a field calculates).
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <array>
#include <stdexcept>
#include <vector>

#include "model/construction.h"
#include "model/orvik_state.h"
#include "model/units.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace orvik {

class StackSectionView;

// A field of the page that cannot be read, or whose value the calculation cannot take; the
// message names the element and the field in the language applied.
class LayerInputError : public std::runtime_error {
 public:
  // position: of the element from 1 at the backing; 0 for the backing's fields (field set) or
  // the stack as a whole (field empty).
  LayerInputError(int position, QString field, const QString& message)
      : std::runtime_error(message.toStdString()), position_(position), field_(std::move(field)) {}
  int position() const { return position_; }
  const QString& field() const { return field_; }

 private:
  int position_;
  QString field_;
};

class LayersPage : public QWidget {
  Q_OBJECT

 public:
  // The backing's fields by name: its cavity depth and lining mass.
  static constexpr const char* kCavityDepth = "depth";
  static constexpr const char* kLiningMass = "mass";

  LayersPage(const ConversionState& conversion, const IOrvikState& state,
             QWidget* parent = nullptr);

  // Construction → page: the stack, the backing and the chosen element's fields but those the
  // user has edited (all of them, when `replaced`: a new job drops such edits).
  void ShowConstruction(const Construction& model, bool replaced);
  // Edits → construction: every edited field in the units it is shown in. With `check` (a
  // Layers construction) each value is held to the field table and the stack on its backing
  // must be one the calculation takes. Raises LayerInputError at the first field that is not
  // a number or not valid; the fields read before it are stored.
  void Read(Construction& model, bool check);
  // Every edited field that holds a number into the model, without checks; those that hold
  // none stay edits.
  void ReadNumbers(Construction& model);
  bool hasEdits() const;
  // The unit labels and values after the unit system changed.
  void ChangeUnits();
  // The texts of the language of the application state.
  void ApplyLanguage();
  // Chooses the element (from 0 at the backing; -1: the backing) and shows its fields.
  void select(int index);
  int selected() const { return selected_; }
  // Puts the focus into a field an error named (as LayerInputError counts) and returns its
  // edit, or nullptr where the error names no edit.
  QLineEdit* FocusField(int position, const QString& field);
  // The page's controls in drawing order: the list with its buttons, then every editor's fields
  // (the hidden editors' fields are passed over by the focus).
  std::vector<QWidget*> focusOrder() const;

  // The edit and the chooser of a field of an element of that kind (the backing's fields with
  // the kind left out), for tests and help.
  QLineEdit* edit(LayerKind kind, const char* field) const;
  QLineEdit* backingEdit(const char* field) const;

 signals:
  // Enter in a field: the window calculates.
  void calculateRequested();
  // A click into a field: the window calculates, unless the user is correcting a field it has
  // just reported.
  void clickedIntoField(QLineEdit* field);
  // The user typed into a field: the results are stale.
  void inputChanged();
  // The user changed the stack's shape or a choice: the construction to take.
  void constructionChanged(const orvik::Construction& model);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A row of an editor: a number with its unit, or a choice.
  struct FieldRow {
    QString name;
    QLabel* caption = nullptr;
    QLineEdit* edit = nullptr;
    QComboBox* choice = nullptr;
    QLabel* unit = nullptr;
    UnitKind unitKind = UnitKind::Length;
  };
  struct Editor {
    QWidget* page = nullptr;
    std::vector<FieldRow> rows;
  };

  void BuildEditors();
  Editor BuildEditor(LayerKind kind);
  Editor BuildBackingEditor();
  FieldRow MakeRow(QWidget* page, const QString& prefix, const QString& name, UnitKind unit,
                   bool choice);
  // The chosen element's editor, filled from the construction and the edits.
  void ShowEditor();
  void ShowList();
  void ShowSection();
  void ShowUnits();
  QString Shown(UnitKind unit, double si, int digits) const;
  // The name of an element in messages and in the editor's title: "Element 2 (Porous layer)".
  QString ElementTitle(int position, LayerKind kind) const;
  QString FieldCaption(LayerKind kind, const QString& field) const;

  // The changes of the stack's shape, each handed to the window.
  void Add();
  void Remove();
  void MoveBy(int step);
  void ChooseBacking(int index);
  void ChooseCode(const QString& field, int value);
  void Hand(const Construction& model);

  const ConversionState& conversion_;
  const IOrvikState& state_;
  Construction model_;  // as last shown
  int selected_ = -1;
  bool showing_ = false;
  // Typed texts not yet read, by field name: per element, and the backing's.
  std::vector<QHash<QString, QString>> edits_;
  QHash<QString, QString> backingEdits_;

  QLabel* line_ = nullptr;
  StackSectionView* section_ = nullptr;
  QListWidget* list_ = nullptr;
  QComboBox* newKind_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
  QGroupBox* fields_ = nullptr;
  QStackedWidget* editors_ = nullptr;
  std::array<Editor, kLayerKindCount> kindEditors_;
  Editor backingEditor_;
};

}  // namespace orvik
