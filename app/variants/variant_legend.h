// The legend of the variants' curves under the absorption chart: a sample of each curve's
// line and marker beside its name, in rows of up to three, so that twelve names stay
// readable where the chart's own one-row legend would cut them to a few letters.
#pragma once

#include <QFont>
#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;

namespace orvik {

class VariantList;

class VariantLegend : public QWidget {
  Q_OBJECT

 public:
  explicit VariantLegend(QWidget* parent = nullptr);

  // One entry per variant, in the order of the list; hidden while there is none.
  void Show(const VariantList& variants);
  // The names shown, in order (elided where long; the tool tips hold them whole).
  QStringList names() const;
  // The names as they read on screen, elided or not.
  QStringList shownNames() const;
  int columns() const { return columns_; }
  // The names in this font: the chart's, so that the legend reads as the chart's own.
  void setNameFont(const QFont& font);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Lays the entries out in as many columns as their names fit into at the legend's width
  // (fewer columns, more rows, for long names), eliding only what still does not fit.
  void Arrange();

  QGridLayout* grid_ = nullptr;
  QList<QLabel*> samples_;
  QList<QLabel*> names_;
  int columns_ = 0;
  QFont font_;
};

}  // namespace orvik
