// The fit to a measurement.
#include "app/fit/fit_commands.h"

#include "app/app_context.h"
#include "app/document/document.h"
#include "app/fit/fit_window.h"
#include "app/variants/variant_commands.h"
#include "app/variants/variant_names.h"
#include "app/window/user_dialogs.h"
#include "i18n/fit_texts.h"

namespace orvik {

FitCommands::FitCommands(const CommandContext& context, QObject* parent)
    : QObject(parent), context_(context) {
  // One fit window is created with the main window as its parent and reused for every fit; its two
  // requests come back through these connections.
  window_ = new TFitWindow(context_.dialogs, &context_.window);
  connect(window_, &TFitWindow::applyRequested, this, &FitCommands::Apply);
  connect(window_, &TFitWindow::keepRequested, this, &FitCommands::Keep);
}

void FitCommands::fitToMeasurement() {
  // The fit starts from what the inputs show, edits not yet calculated included.
  if (!context_.calculate()) return;
  const Document& document = context_.document;
  window_->setJob(document.construction(), document.reference(), context_.app.conversion,
                  context_.app.state.getLanguage());
  // The window runs modally; Apply and Keep can be requested while it is open.
  context_.dialogs.exec(*window_);
}

void FitCommands::Apply(const Construction& fitted) {
  context_.document.setConstruction(fitted);
  // The fitted construction replaces the document's, and the results follow it.
  context_.calculate();
}

void FitCommands::Keep(const Construction& fitted, const CalculationResults& results) {
  Document& document = context_.document;
  // With the variant list full, a message is shown and nothing is added.
  if (document.variants().full()) {
    context_.dialogs.messageBox(window_, VariantsFullMessage(), UserDialogs::Kind::Information);
    return;
  }
  const Language language = context_.app.state.getLanguage();
  // For example, the fit prefix, a middle dot, then a name built from the fitted construction
  // against the variants already there.
  const QString name =
      QString::fromUtf8(i18n::FitWordsOf(language).variantPrefix) + QStringLiteral(" \u00b7 ") +
      VariantName(fitted, document.variants().items(), context_.app.conversion, language);
  document.variants().add(name, fitted, results);
}

}  // namespace orvik
