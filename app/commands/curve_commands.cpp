// Comparison and reference curves.
#include "app/commands/curve_commands.h"

#include <QToolButton>

#include "app/document/document.h"
#include "app/window/main_window.h"
#include "app/results/results_view.h"
#include "app/window/user_dialogs.h"
#include "calc/errors.h"
#include "i18n/qt_numbers.h"

namespace orvik {

CurveCommands::CurveCommands(TfmOrvik& window) : QObject(&window), window_(window) {}

void CurveCommands::ControlComparison() {
  Document& document = window_.document();
  if (window_.toolButton("SBSetComp")->isChecked()) {
    document.setComparison(document.results().AlphaRandom);
  } else {
    document.setComparison(std::nullopt);
  }
  window_.Calculate();
}

void CurveCommands::SetComparison() {
  window_.toolButton("SBSetComp")->setChecked(true);
  ControlComparison();
}

void CurveCommands::ClearComparison() {
  window_.toolButton("SBSetComp")->setChecked(false);
  ControlComparison();
}

void CurveCommands::ControlReference() {
  Document& document = window_.document();
  if (!window_.toolButton("SBSetRef")->isChecked()) {
    document.setReference(std::nullopt);
    window_.Calculate();
    return;
  }
  // The cells are read in band order; a cell that is not a number stops the command, and
  // the values read before it stay.
  Construction model = document.model();
  model.SetShowReference(true);
  for (int band : kScreenBands) {
    try {
      model.SetReference(band, numbers::Parse(window_.resultsView()->refCell(band)));
    } catch (const ConversionError& e) {
      document.setModel(model);
      window_.dialogs().errorBox(&window_, QString::fromStdString(e.what()));
      return;
    }
  }
  document.setModel(model);
  window_.Calculate();
}

void CurveCommands::SetReference() {
  window_.toolButton("SBSetRef")->setChecked(true);
  ControlReference();
}

void CurveCommands::ClearReference() {
  window_.toolButton("SBSetRef")->setChecked(false);
  ControlReference();
}

void CurveCommands::ClearReferenceFig() {
  for (int band : kScreenBands) window_.resultsView()->setRefCell(band, QStringLiteral("0"));
  ClearReference();
}

}  // namespace orvik
