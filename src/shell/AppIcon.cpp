/*
 * Draws the icon in code at three sizes, so that each is painted for its own pixels rather than
 * scaled from one picture.
 */
#include "shell/AppIcon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace torvane {

namespace {

// A blue tile with a white "T", drawn at the size asked for.
QPixmap tile(int size) {
  QPixmap pixmap(size, size);
  // A new pixmap's content is undefined, and the corners outside the rounded tile are never
  // painted.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x1f, 0x4e, 0x8c));
  // Proportions follow the size: 48 gives a radius of 8 and a letter 36 pixels high.
  const qreal radius = size / 6.0;
  painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), radius, radius);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(size * 3 / 4);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("T"));
  return pixmap;
}

}  // namespace

QIcon appIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addPixmap(tile(size));
  return icon;
}

}  // namespace torvane
