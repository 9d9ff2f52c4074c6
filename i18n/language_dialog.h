// TDialogSetLanguage: the language choice, one radio item per language in the order of
// Language. The dialog only records the choice; the command that shows it applies it.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TDialogSetLanguage;
}
class QButtonGroup;

namespace orvik::i18n {

class TDialogSetLanguage : public QDialog {
  Q_OBJECT

 public:
  explicit TDialogSetLanguage(QWidget* parent = nullptr);
  ~TDialogSetLanguage() override;

  // The selected item, -1 when none is.
  int itemIndex() const;
  void setItemIndex(int index);

 private:
  std::unique_ptr<Ui::TDialogSetLanguage> ui_;
  QButtonGroup* items_;
};

}  // namespace orvik::i18n
