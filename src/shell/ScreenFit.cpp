/*
 * Keeps windows within the screen's available area, counting their frames. sizeOnScreen only
 * calculates a size, while fitOnScreen changes the dialog's minimum, size and position.
 */
#include "shell/ScreenFit.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace torvane {

QSize sizeOnScreen(const QWidget& window, const QSize& wanted) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return wanted;
  // The frame is known once the window has been shown.
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  return wanted.boundedTo(screen->availableGeometry().size() - frame);
}

void fitOnScreen(QWidget& dialog) {
  // A maximised window already fills the screen, and a resize would undo it.
  if (dialog.isMaximized()) return;
  const QWidget* owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
  const QScreen* screen = owner != nullptr ? owner->screen() : dialog.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QWidget& framed = owner != nullptr && owner->isVisible() ? *owner : dialog;
  const QSize frame = framed.frameGeometry().size() - framed.geometry().size();
  dialog.ensurePolished();
  const QSize room = area.size() - frame;
  // WA_Resized is set once a size was given explicitly, and that size then wins over the layout's
  // hint.
  const QSize wanted = dialog.testAttribute(Qt::WA_Resized) ? dialog.size() : dialog.sizeHint();
  const QSize size = wanted.expandedTo(dialog.minimumSizeHint()).boundedTo(room);
  // The minimum is capped at the room before the resize, because resize never goes below the
  // minimum size.
  dialog.setMinimumSize(dialog.minimumSize().expandedTo(dialog.minimumSizeHint()).boundedTo(room));
  dialog.resize(size);
  QRect placed(QPoint(), size + frame);
  placed.moveCenter(owner != nullptr ? owner->frameGeometry().center() : area.center());
  // QRect's right() is left + width - 1, hence the + 1: in an area from 0 to 1919, a width of 800
  // allows a left edge up to 1120. For a frame wider than the area, max keeps the upper bound from
  // falling below the lower, which clamp requires.
  placed.moveLeft(
      std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() + 1 - placed.width())));
  placed.moveTop(
      std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() + 1 - placed.height())));
  dialog.move(placed.topLeft());  // a window's position is its frame's
}

}  // namespace torvane
