// Pictures compiled into the program, looked up by name without regard to case.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace orvik::artwork {

// The page picture of that name (":/artwork/<name>.svg"), drawn at the given size in
// device-independent pixels for a screen of the given pixel ratio. A null pixmap when
// there is no such picture.
QPixmap Picture(const QString& name, QSize size, qreal devicePixelRatio = 1.0);

// A section drawing of the input pages (":/artwork/<name>.svg") without the white band its
// artwork keeps at the top, drawn at the given size.
QPixmap Section(const QString& name, QSize size, qreal devicePixelRatio = 1.0);

// A button icon (":/icons/<name>.svg").
QIcon Icon(const QString& name);

// The program's icon.
QIcon ProgramIcon();

}  // namespace orvik::artwork
