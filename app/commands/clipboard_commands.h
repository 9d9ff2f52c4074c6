// The clipboard commands of the main window, which exchange spectra with spreadsheets as
// text: Edit ▸ Copy and the Copy tool button (the absorption spectrum with NRC and αw), the
// Table page's admittance copy, and Edit ▸ Paste with the Table page's paste button (a
// reference spectrum into the Ref column, shown at once). Numbers carry the user's decimal
// separator both ways.
#pragma once

#include <QObject>

namespace orvik {

class TfmOrvik;

class ClipboardCommands : public QObject {
  Q_OBJECT

 public:
  // Wires itself to SBCopy, miCopy, SBCopyAdmittance, SBPaste and miPaste.
  explicit ClipboardCommands(TfmOrvik& window);

  // The copies write the results of the last calculation; neither recalculates.
  void SBCopyClick();
  void SBCopyAdmittanceClick();
  // Reads the clipboard text into the Ref cells of 50 Hz to 5 kHz, switches the reference
  // curve on and recalculates. Without text on the clipboard, or when no line holds a
  // number, it says so and changes nothing.
  void SBRefPasteClick();

 private:
  TfmOrvik& window_;
};

}  // namespace orvik
