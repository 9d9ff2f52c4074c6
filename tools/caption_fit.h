// Fixed-size tool windows are as wide as their content, but the translated caption of some
// languages is wider than that and would be cut short in the title bar. A window fitted here
// takes its fixed size again at each showing and each change of caption: its content's size,
// at least `least`, and wide enough for the caption, but never larger than its screen.
#pragma once

#include <QSize>

class QWidget;

namespace orvik::tools {

void FitCaption(QWidget* window, QSize least = {});

}  // namespace orvik::tools
