// The clipboard commands, which exchange spectra with spreadsheets as text: Edit ▸ Copy and
// the Copy tool button (the absorption spectrum with NRC and αw), the Table page's admittance
// copy, and Edit ▸ Paste with the Table page's paste button (a reference spectrum, shown at
// once). Numbers carry the user's decimal separator both ways.
#pragma once

#include <QObject>

#include "app/commands/command_context.h"

namespace orvik {

class ClipboardCommands : public QObject {
  Q_OBJECT

 public:
  explicit ClipboardCommands(const CommandContext& context, QObject* parent = nullptr);

  // The copies calculate first and copy nothing when the calculation stops: the clipboard
  // never gets results the window calls out of date.
  void copy();
  void copyAdmittance();
  // Reads the clipboard text into the reference values of 50 Hz to 5 kHz, switches the
  // reference curve on and recalculates. Without text on the clipboard, or when no line
  // holds a number, it says so and changes nothing.
  void paste();

 private:
  CommandContext context_;
};

}  // namespace orvik
