// TfmVersion: the answer of the update check, the running and the latest version, where to
// download it, and a check box to be left alone about that version. Made for each showing.
#pragma once

#include <QDialog>
#include <memory>

#include "settings/update_check.h"

namespace Ui {
class TfmVersion;
}

namespace orvik {

class TfmVersion : public QDialog {
  Q_OBJECT

 public:
  explicit TfmVersion(const updates::VersionNotice& notice, QWidget* parent = nullptr);
  ~TfmVersion() override;

  bool doNotShowAgain() const;
  void setDoNotShowAgain(bool on);
  QString currentVersionText() const;
  QString latestVersionText() const;
  QString downloadText() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TfmVersion> ui_;
  QString download_;
};

}  // namespace orvik
