// Tools ▸ "Specimen size…": the test specimen's two side lengths, asked for in the specimen
// dialog and kept with the construction.
#pragma once

#include <QObject>

#include "app/commands/command_context.h"

namespace orvik {

class TDialogSpecimen;

class SpecimenCommands : public QObject {
  Q_OBJECT

 public:
  explicit SpecimenCommands(const CommandContext& context, QObject* parent = nullptr);

  // Runs the dialog; on OK with a valid size, stores it and recalculates.
  void setSpecimenSize();
  TDialogSpecimen* dialog() const { return dialog_; }

 private:
  CommandContext context_;
  TDialogSpecimen* dialog_ = nullptr;
};

}  // namespace orvik
