// Applying a language: the table's texts go to the windows' controls, found by objectName,
// and to the localised text variables.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "model/orvik_types.h"

class QWidget;

namespace orvik::i18n {

// A chart whose titles a table can set (the chart widgets implement it).
class TranslatableChart {
 public:
  virtual ~TranslatableChart() = default;
  virtual void setTitleLine0(const QString& text) = 0;
  virtual void setLeftAxisTitle(const QString& text) = 0;
  virtual void setBottomAxisTitle(const QString& text) = 0;
  virtual void setSeriesTitle(int index, const QString& text) = 0;
};

// Applies the table of `language` to the given windows (each named by its objectName, such
// as "TfmOrvik"; the program passes all its windows) and to the localised text variables,
// and gives the windows' controls their accessible names in that language. A language
// outside the five applies nothing; the entries of a window that is not given are skipped.
void ChangeLanguage(int language, const QList<QWidget*>& windows);

// Gives a chart made outside the main window (the report's) the main window's absorption
// chart's titles in a language: its axis titles and the names of its curves.
void TranslateAbsorptionChart(int language, TranslatableChart& chart);

// Gives a control an accessible name of the program's own (one the translation tables do
// not hold), in English; each language applied then gives it that language's name.
void SetAccessibleName(QWidget* control, const QString& english);

// The entries of the table of `language` for the given windows that name no control of
// them (or an item it does not have), as "window/object" texts: none, when the table and
// the windows agree.
QStringList UnresolvedEntries(int language, const QList<QWidget*>& windows);

// The controls of the given windows with an accessible name that has no translations.
QStringList UntranslatedAccessibleNames(const QList<QWidget*>& windows);

}  // namespace orvik::i18n
