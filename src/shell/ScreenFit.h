#pragma once

#include <QSize>

class QWidget;

namespace torvane {

// The size at which a window opens: the size that it asks for, or the screen's available
// area less the window's frame, whichever is smaller in each direction.
QSize sizeOnScreen(const QWidget& window, const QSize& wanted);

// Before a dialog opens: no larger than the screen's available area, its title bar and frame
// included (as its owner's are, while its own are not yet known), and placed over its owner
// inside that area. A dialog whose layout asks for more is given less.
void fitOnScreen(QWidget& dialog);

}  // namespace torvane
