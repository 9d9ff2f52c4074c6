// Pictures from the resource system, rendered from SVG at the size they are shown.
#include "artwork.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace orvik::artwork {
namespace {

QPixmap Render(const QString& path, QSize size, qreal ratio) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  QPixmap pixmap(size * ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  painter.end();
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

}  // namespace

QPixmap Picture(const QString& name, QSize size, qreal ratio) {
  // Rendering an SVG takes a few milliseconds; the pages switch pictures on every click of
  // an option, so rendered pictures are kept.
  static QHash<QString, QPixmap> cache;
  const QString path = QStringLiteral(":/artwork/%1.svg").arg(name.toLower());
  const QString key =
      QStringLiteral("%1@%2x%3@%4").arg(path).arg(size.width()).arg(size.height()).arg(ratio);
  auto it = cache.find(key);
  if (it == cache.end()) {
    if (!QFile::exists(path)) return {};
    it = cache.insert(key, Render(path, size, ratio));
  }
  return *it;
}

QIcon Icon(const QString& name) {
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(name.toLower()));
}

QIcon ProgramIcon() {
  return QIcon(QStringLiteral(":/artwork/orvik_icon.svg"));
}

}  // namespace orvik::artwork
