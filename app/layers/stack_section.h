// The section drawing of a stack of elements, for the Layers page and the report: the backing
// on the left (the rigid wall hatched, or the light wall's cavity and lining), then each
// element from the backing towards the room in a texture of its own and as deep as it is, all
// at one scale. An element thinner than a least width (a 0.5 mm sheet, a cloth) is drawn that
// wide, so that it stays visible. Above each element stands its number, below it its depth;
// a text that would run into the one before goes a row further out, with a leader to its
// element, so that every text stays readable.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

#include "calc/layer_stack.h"

class QPaintDevice;
class QPainter;

namespace orvik {

struct SectionContent {
  LayerStack stack;
  std::vector<QString> depths;  // per element: "12.5 mm", or empty for one without a depth
  int selected = -1;            // the element drawn as chosen; -1 none
};

// Where the parts stand in the drawing's rectangle.
struct SectionLayout {
  QRectF backing;
  std::vector<QRectF> elements;
  QRectF body;  // between the rows of numbers above and of depths below
};

// The places of the parts for a drawing in `rect` with texts in `font` on `device`.
SectionLayout LayOutSection(const QRectF& rect, const SectionContent& content, const QFont& font,
                            QPaintDevice* device);

// Draws the section into `rect`.
void PaintStackSection(QPainter& painter, const QRectF& rect, const SectionContent& content,
                       const QFont& font);

// The drawing on the Layers page; a click on an element chooses it.
class StackSectionView : public QWidget {
  Q_OBJECT

 public:
  explicit StackSectionView(QWidget* parent = nullptr);
  void setContent(const SectionContent& content);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The element clicked, counted from 0 at the backing; -1 for the backing.
  void elementClicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  SectionContent content_;
};

}  // namespace orvik
