// The Variants page beside the results: one row per variant kept — its name beside a sample
// of its curve, αw with shape indicators, class, NRC, SAA and the octave values from 125 Hz
// to 4 kHz — and the buttons that restore, rename, remove, move and save the chosen one.
#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace orvik {

class VariantList;

class VariantsPage : public QWidget {
  Q_OBJECT

 public:
  explicit VariantsPage(QWidget* parent = nullptr);

  // Shows the list, keeping the chosen row where there still is one.
  void Show(const VariantList& variants);
  // The chosen row, or -1.
  int current() const;
  void setCurrent(int row);

  QTableWidget* table() const { return table_; }
  // The list and its buttons in the order the keyboard reaches them.
  std::vector<QWidget*> focusOrder() const;

 signals:
  void restoreRequested(int row);
  void renameRequested(int row);
  void removeRequested(int row);
  void moveRequested(int from, int to);
  void saveRequested(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitNameColumn();
  QPushButton* Button(const char* name, const QString& text);
  void EnableButtons();

  QLabel* empty_ = nullptr;
  QTableWidget* table_ = nullptr;
  QPushButton* restore_ = nullptr;
  QPushButton* rename_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  QPushButton* save_ = nullptr;
};

}  // namespace orvik
