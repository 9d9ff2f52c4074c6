// The binder between the input pages and a construction model: it reads every field of the
// parameter table in its order (an empty essential field is asked for, a text that is not a
// number is refused), the check boxes and the hole pattern, and shows the facings' open
// areas. Showing a construction in the pages is the pages' own ShowConstruction.
#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

#include "app/inputs/input_pages.h"
#include "model/construction.h"
#include "model/units.h"

class QWidget;

namespace orvik {

class UserDialogs;

// The choices of the pages (backing, layers, cloth, hole pattern) into a construction.
void ApplyChoices(const ConstructionChoices& choices, Construction& model);

// An input that cannot be read or cannot be physical: the message names the input as the
// window shows it.
class InputError : public std::runtime_error {
 public:
  InputError(Parameter field, const QString& message)
      : std::runtime_error(message.toStdString()), field_(field) {}
  Parameter field() const { return field_; }

 private:
  Parameter field_;
};

class InputBinder {
 public:
  InputBinder(InputPages& pages, UserDialogs& dialogs, const ConversionState& conversion);

  // The pages into the model: the choices, and the fields the user edited (the others show
  // what the model holds). Raises InputError at the first field that is not a number, or
  // whose value cannot be physical (a negative length, flow resistivity or mass of a part the
  // construction has, or holes or slots that would open more than the whole sheet); the
  // choices and the fields read before it are stored.
  void Read(Construction& model, QWidget* dialogParent);

  // Every edited field that holds a number into the model, in the units the fields are shown
  // in, without questions or checks; the edited fields that hold none are returned, their
  // model values untouched.
  QList<Parameter> ReadNumbers(Construction& model) const;

  // The name of an input as the window shows it (in the language applied).
  QString FieldName(Parameter field) const;

  // "Open Area 6.3%" on the three facing pages, from the model's dimensions.
  void ShowOpenAreas(const Construction& model);

  // The caption, a blank and the percentage with one decimal in the user's format.
  static QString OpenAreaText(const QString& caption, double fraction);

 private:
  // The text of an essential field; an empty one is asked for, and the answer (or, when the
  // question is cancelled, the default) is written into the field first.
  QString EssentialText(const ParameterInfo& p, QWidget* dialogParent);
  InputPages& pages_;
  UserDialogs& dialogs_;
  const ConversionState& conversion_;
};

}  // namespace orvik
