// TfmAbout: which version and build runs on which system, the libraries the program
// includes and where their licences are, the switch of the automatic update check with a
// button that checks at once, and the maker's contact. It closes only by its buttons: OK,
// or "Exit Orvik" (the Cancel result), after which the program ends. Made for each showing.
#pragma once

#include <QDialog>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "settings/configuration.h"

namespace Ui {
class TfmAbout;
}

namespace orvik {

class TfmAbout : public QDialog {
  Q_OBJECT

 public:
  // The automatic-update setting is shown and switched here.
  explicit TfmAbout(UpdateSettings& updates, QWidget* parent = nullptr);
  ~TfmAbout() override;

  // Before each showing: equal tab widths, the first tab, the switch as set, the text.
  void FormShow();
  // The lines of the About tab.
  QStringList aboutLines() const;
  // The window's copy of the automatic-update setting.
  bool autoCheckUpdates() const { return fAutoCheckUpdates; }

  // The maker's contact page.
  static QUrl ContactUrl();

 signals:
  void checkForUpdatesRequested();
  void contactLinkActivated(const QUrl& url);

 public slots:
  // Escape and the window's close ask for this; the box stays until a button closes it.
  void reject() override;

 private:
  std::unique_ptr<Ui::TfmAbout> ui_;
  UpdateSettings& updates_;
  bool fAutoCheckUpdates = false;
};

}  // namespace orvik
