// The legend of the variants' curves under the absorption chart: a sample of each curve's
// line and marker beside its name, in rows of three, so that twelve names stay readable
// where the chart's own one-row legend would cut them to a few letters.
#pragma once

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

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Fits the names to the width the legend has.
  void ElideNames();

  QGridLayout* grid_ = nullptr;
  QList<QLabel*> names_;
};

}  // namespace orvik
