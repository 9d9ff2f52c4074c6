// Copy and paste of spectra.
#include "app/commands/clipboard_commands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QToolButton>

#include "app/commands/curve_commands.h"
#include "app/document/document.h"
#include "app/window/main_window.h"
#include "app/results/results_view.h"
#include "app/window/user_dialogs.h"
#include "i18n/qt_numbers.h"
#include "output/clipboard_texts.h"

namespace orvik {
namespace {

std::string Separator() {
  return numbers::DecimalSeparator().toStdString();
}

void SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace

ClipboardCommands::ClipboardCommands(TfmOrvik& window) : QObject(&window), window_(window) {
  const auto button = [&](const char* name, void (ClipboardCommands::*handler)()) {
    if (auto* b = window_.findChild<QToolButton*>(QString::fromLatin1(name))) {
      b->setEnabled(true);
      connect(b, &QToolButton::clicked, this, handler);
    }
  };
  const auto item = [&](const char* name, void (ClipboardCommands::*handler)()) {
    if (auto* a = window_.findChild<QAction*>(QString::fromLatin1(name))) {
      a->setEnabled(true);
      connect(a, &QAction::triggered, this, handler);
    }
  };
  button("SBCopy", &ClipboardCommands::SBCopyClick);
  item("miCopy", &ClipboardCommands::SBCopyClick);
  button("SBCopyAdmittance", &ClipboardCommands::SBCopyAdmittanceClick);
  button("SBPaste", &ClipboardCommands::SBRefPasteClick);
  item("miPaste", &ClipboardCommands::SBRefPasteClick);
}

void ClipboardCommands::SBCopyClick() {
  SetClipboardText(AbsorptionCopyText(window_.document().results(), Separator()));
}

void ClipboardCommands::SBCopyAdmittanceClick() {
  SetClipboardText(AdmittanceCopyText(window_.document().results(), Separator()));
}

void ClipboardCommands::SBRefPasteClick() {
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  const QString text = clipboard && clipboard->hasText() ? clipboard->text() : QString();
  if (text.isEmpty()) {
    window_.dialogs().messageBox(&window_, QStringLiteral("There is no text on the Clipboard"),
                                 UserDialogs::Kind::Information);
    return;
  }
  const std::string separator = Separator();
  const ReferencePaste paste = ReadReferenceText(text.toStdString(), separator);
  if (paste.converted == 0) {
    // An all-zero reference would look like a measured one; better to change nothing.
    window_.dialogs().messageBox(
        &window_,
        QStringLiteral("No reference spectrum was pasted: none of the first %1 lines on the "
                       "Clipboard holds a number written with \"%2\" as decimal separator.")
            .arg(ReferencePaste::kBands)
            .arg(QString::fromStdString(separator)),
        UserDialogs::Kind::Information);
    return;
  }
  // Through the table as its cells show values: with two decimals. The cells beyond 5 kHz
  // keep their contents.
  for (int band : kFileBands) {
    window_.resultsView()->setRefCell(band,
                                      numbers::Fixed(paste.values[band - kFileBands.first], 2));
  }
  window_.toolButton("SBSetRef")->setChecked(true);
  window_.curves().ControlReference();
}

}  // namespace orvik
