// ProbabilityBars: the probability of each absorption class as a bar chart, each bar in its
// class's colour (the colours of the design map) with its percentage above it.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

namespace orvik {

class ProbabilityBars : public QWidget {
  Q_OBJECT

 public:
  explicit ProbabilityBars(QWidget* parent = nullptr);

  // By the classes 'A' ... 'E', '-'; nothing for no bars.
  void setProbabilities(const std::optional<std::array<double, 6>>& probabilities);
  const std::optional<std::array<double, 6>>& probabilities() const { return probabilities_; }
  void setTexts(const QString& title, const QString& notClassified);
  void render(QPainter& painter, const QRectF& target) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<std::array<double, 6>> probabilities_;
  QString title_;
  QString notClassified_;
};

}  // namespace orvik
