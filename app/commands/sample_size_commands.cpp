// The test specimen's size.
#include "app/commands/sample_size_commands.h"

#include "app/app_context.h"
#include "app/document/document.h"
#include "app/window/user_dialogs.h"
#include "tools/sample_size_dialog.h"

namespace orvik {

SpecimenCommands::SpecimenCommands(const CommandContext& context, QObject* parent)
    : QObject(parent), context_(context) {
  // One dialog, parented to the main window, is made here and reused by every call of
  // setSpecimenSize.
  dialog_ = new TDialogSpecimen(&context_.window);
}

void SpecimenCommands::setSpecimenSize() {
  Document& document = context_.document;
  dialog_->setSize(document.construction().Specimen(), context_.app.conversion);
  if (context_.dialogs.exec(*dialog_) != QDialog::Accepted) return;
  QString problem;
  const std::optional<SpecimenSize> size = dialog_->size(problem);
  if (!size) {
    context_.dialogs.errorBox(&context_.window, problem);
    return;
  }
  // An unchanged size returns before the document is set, so no change is emitted and no
  // recalculation runs.
  if (*size == document.construction().Specimen()) return;
  Construction model = document.construction();
  model.SetSpecimen(*size);
  document.setConstruction(model);
  context_.calculate();
}

}  // namespace orvik
