// The start-up window: the product logo and one status line.
#pragma once

#include <QWidget>

class QLabel;

namespace orvik {

class TfmSplash : public QWidget {
  Q_OBJECT

 public:
  explicit TfmSplash(QWidget* parent = nullptr);
  // Sets the status line and lets the event loop paint it.
  void updateText(const QString& text);
  QString text() const;

 private:
  QLabel* lbSplash_;
};

}  // namespace orvik
