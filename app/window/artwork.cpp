// Pictures from the resource system, rendered from SVG at the size they are shown.
#include "app/window/artwork.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace orvik::artwork {
namespace {

// The section drawings keep their first 52 units free of drawing.
constexpr double kSectionTop = 52;

QPixmap Render(const QString& path, QSize size, qreal ratio, bool section) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  if (section) {
    const QRectF box = renderer.viewBoxF();
    renderer.setViewBox(
        QRectF(box.x(), box.y() + kSectionTop, box.width(), box.height() - kSectionTop));
  }
  QPixmap pixmap(size * ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  painter.end();
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

QPixmap Cached(const QString& name, QSize size, qreal ratio, bool section) {
  // Rendering an SVG takes a few milliseconds; the pages switch pictures on every click of
  // an option, so rendered pictures are kept.
  static QHash<QString, QPixmap> cache;
  const QString path = QStringLiteral(":/artwork/%1.svg").arg(name.toLower());
  const QString key = QStringLiteral("%1@%2x%3@%4%5")
                          .arg(path)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(ratio)
                          .arg(section ? QStringLiteral("s") : QString());
  auto it = cache.find(key);
  if (it == cache.end()) {
    if (!QFile::exists(path)) return {};
    it = cache.insert(key, Render(path, size, ratio, section));
  }
  return *it;
}

}  // namespace

QPixmap Picture(const QString& name, QSize size, qreal ratio) {
  return Cached(name, size, ratio, false);
}

QPixmap Section(const QString& name, QSize size, qreal ratio) {
  return Cached(name, size, ratio, true);
}

QIcon Icon(const QString& name) {
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(name.toLower()));
}

QIcon ProgramIcon() {
  return QIcon(QStringLiteral(":/artwork/orvik_icon.svg"));
}

}  // namespace orvik::artwork
