// Copy and paste of spectra.
#include "app/commands/clipboard_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cmath>

#include "app/document/document.h"
#include "app/window/user_dialogs.h"
#include "i18n/message_texts.h"
#include "i18n/qt_numbers.h"
#include "output/clipboard_texts.h"

namespace orvik {
namespace {

// The user's decimal separator as a string, which the copy texts write and the paste reader
// expects, so that numbers go both ways in the same form.
std::string Separator() {
  return numbers::DecimalSeparator().toStdString();
}

void SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace

ClipboardCommands::ClipboardCommands(const CommandContext& context, QObject* parent)
    : QObject(parent), context_(context) {}

void ClipboardCommands::copy() {
  // A copy is made only from results that calculate() has just refreshed.
  if (!context_.calculate()) return;
  SetClipboardText(AbsorptionCopyText(context_.document.results(), Separator()));
}

void ClipboardCommands::copyAdmittance() {
  if (!context_.calculate()) return;
  SetClipboardText(AdmittanceCopyText(context_.document.results(), Separator()));
}

void ClipboardCommands::paste() {
  // mimeData() can be null, so text is read only when there is data and it holds text; any other
  // case ends in the "no text" message.
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  const QString text = clipboard && clipboard->hasText() ? clipboard->text() : QString();
  if (text.isEmpty()) {
    context_.dialogs.messageBox(&context_.window, i18n::Say(i18n::Message::NoTextOnClipboard),
                                UserDialogs::Kind::Information);
    return;
  }
  const std::string separator = Separator();
  // converted counts the lines that held a number; values has one entry per band of kFileBands,
  // and NaN marks a band without a value.
  const ReferencePaste paste = ReadReferenceText(text.toStdString(), separator);
  if (paste.converted == 0) {
    // An all-zero reference would look like a measured one; better to change nothing.
    context_.dialogs.messageBox(&context_.window,
                                i18n::Say(i18n::Message::NothingPasted)
                                    .arg(ReferencePaste::kBands)
                                    .arg(QString::fromStdString(separator)),
                                UserDialogs::Kind::Information);
    return;
  }
  // As the Ref column shows values: with two decimals; a line without a number leaves its band
  // without a value. The bands beyond 5 kHz keep theirs.
  Document& document = context_.document;
  spectrum values = document.construction().ReferenceSpectrum();
  for (int band : kFileBands) {
    // The paste's values start at index 0 for kFileBands.first. Rounding goes through the same
    // formatting as the column, so 0.456 becomes "0.46" and then 0.46; a NaN is kept as it is.
    const double v = paste.values[band - kFileBands.first];
    values[band] = std::isnan(v) ? v : numbers::Parse(numbers::Fixed(v, 2));
  }
  // The values, the switch and the recalculation run in this order so that the chart shows the new
  // reference at once. A false result from calculate() still leaves the pasted values in the
  // document.
  document.setReferenceValues(values);
  document.setShowReference(true);
  context_.calculate();
  // A partial paste is kept and only reported, for example "20 of kBands".
  if (paste.converted < ReferencePaste::kBands) {
    context_.dialogs.messageBox(
        &context_.window,
        i18n::Say(i18n::Message::PartlyPasted).arg(paste.converted).arg(ReferencePaste::kBands),
        UserDialogs::Kind::Information);
  }
}

}  // namespace orvik
