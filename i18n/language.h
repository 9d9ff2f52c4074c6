// Applying a language: the table's texts go to the windows' controls, found by objectName,
// and to the localised text variables.
#pragma once

#include <QList>
#include <QString>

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
// as "TfmOrvik") and to the localised text variables. A language outside the five applies
// nothing; a target a window does not have is skipped.
void ChangeLanguage(int language, const QList<QWidget*>& windows);

}  // namespace orvik::i18n
