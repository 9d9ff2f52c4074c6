// Fixed window sizes that leave room for the caption and stay on the screen.
#include "caption_fit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace orvik::tools {
namespace {

// The title bar's icon, buttons and margins beside the caption, generously: window managers
// differ.
constexpr int kTitleBarExtras = 130;

class CaptionFitter : public QObject {
 public:
  CaptionFitter(QWidget* window, QSize least) : QObject(window), least_(least) {}

  void Fit(QWidget* window) const {
    QFont font = QApplication::font();
    font.setBold(true);  // as most title bars draw it
    const int caption = QFontMetrics(font).horizontalAdvance(window->windowTitle());
    QSize size = window->sizeHint().expandedTo(least_);
    size.setWidth(std::max(size.width(), caption + kTitleBarExtras));
    // Never larger than the screen, so that the buttons stay on it; wrapped texts take the
    // height they need at that width.
    if (const QScreen* screen = window->screen()) {
      const QSize room = screen->availableGeometry().size();
      if (size.width() > room.width()) {
        size.setWidth(room.width());
        if (window->layout() && window->layout()->hasHeightForWidth()) {
          size.setHeight(
              std::max(size.height(), window->layout()->totalHeightForWidth(size.width())));
        }
      }
      size = size.boundedTo(room);
    }
    window->setFixedSize(size);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::Show) {
      Fit(static_cast<QWidget*>(watched));
    }
    return false;
  }

 private:
  QSize least_;
};

}  // namespace

void FitCaption(QWidget* window, QSize least) {
  auto* fitter = new CaptionFitter(window, least);
  window->installEventFilter(fitter);
  fitter->Fit(window);
}

}  // namespace orvik::tools
