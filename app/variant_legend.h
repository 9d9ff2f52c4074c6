// The legend of the variants' curves under the absorption chart: a sample of each curve's
// line and marker beside its name, in rows of three, so that twelve names stay readable
// where the chart's own one-row legend would cut them to a few letters.
#pragma once

#include <QWidget>

class QGridLayout;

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

 private:
  QGridLayout* grid_ = nullptr;
};

}  // namespace orvik
