// The start-up window.
#include "app/window/splash_window.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSvgWidget>

namespace orvik {

// Frameless and fixed at 350 by 315, with the logo above a centred one-line label for start-up
// text.
TfmSplash::TfmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("TfmSplash"));
  setFixedSize(350, 315);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  auto* logo = new QSvgWidget(QStringLiteral(":/artwork/orvik_logo.svg"), this);
  logo->setGeometry(10, 16, 330, 230);
  lbSplash_ = new QLabel(this);
  lbSplash_->setObjectName(QStringLiteral("lbSplash"));
  lbSplash_->setAlignment(Qt::AlignCenter);
  lbSplash_->setGeometry(10, 262, 330, 24);
  // Centres the window on the primary screen's free area; with no primary screen, the window stays
  // where it is.
  if (const QScreen* screen = QApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void TfmSplash::updateText(const QString& text) {
  lbSplash_->setText(text);
  // The repaint and the event pass show the new text while start-up work blocks the loop; user
  // input stays queued.
  lbSplash_->repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString TfmSplash::text() const {
  return lbSplash_->text();
}

}  // namespace orvik
