/*
 * Measures the font once, in the constructor, and then scales units by the two stored base sizes,
 * so a later font change does not affect an existing object.
 */
#include "shell/DialogUnits.h"

#include <QFontMetrics>

namespace torvane {

namespace {

// The average width of the 52 letters, rounded, as dialog templates measure it.
int averageLetterWidth(const QFontMetrics& metrics) {
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Halves with rounding up: 338 pixels for the 52 letters give 338 / 26 = 13, then (13 + 1) / 2 =
  // 7 for an average of 6.5.
  return (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
}

// Adding half the divisor rounds to the nearest pixel: 7 units at base 6 and divisor 4 give (42 +
// 2) / 4 = 11.
int scaled(int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; }

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  baseWidth_ = averageLetterWidth(metrics);
  baseHeight_ = metrics.height();
}

int DialogUnits::x(int units) const { return scaled(units, baseWidth_, 4); }

int DialogUnits::y(int units) const { return scaled(units, baseHeight_, 8); }

// Position and size are rounded separately, so a right edge can differ by a pixel from x(left +
// width): at base width 6, x(1) + x(1) is 4 but x(2) is 3.
QRect DialogUnits::rect(int left, int top, int width, int height) const {
  return {x(left), y(top), x(width), y(height)};
}

QSize DialogUnits::size(int width, int height) const { return {x(width), y(height)}; }

}  // namespace torvane
