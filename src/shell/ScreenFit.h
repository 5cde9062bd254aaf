#pragma once

#include <QSize>

class QWidget;

namespace torvane {

// The size at which a window opens: the size that it asks for, or the screen's available
// area less the window's frame, whichever is smaller in each direction.
QSize sizeOnScreen(const QWidget& window, const QSize& wanted);

}  // namespace torvane
