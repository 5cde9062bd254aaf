#include "shell/ScreenFit.h"

#include <QScreen>
#include <QWidget>

namespace torvane {

QSize sizeOnScreen(const QWidget& window, const QSize& wanted) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return wanted;
  // The frame is known once the window has been shown.
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  return wanted.boundedTo(screen->availableGeometry().size() - frame);
}

}  // namespace torvane
