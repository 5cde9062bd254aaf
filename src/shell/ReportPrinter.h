#pragma once

#include <QtGlobal>
#include <functional>

#include "report/PrintedPages.h"

class QFont;
class QPrinter;
class QString;

namespace torvane {

// A tab moves to the next of the stops every eight columns of the font, in the text box and on
// paper alike. The text box's distance, in the font's own metrics; the print writes a tab as the
// spaces to its stop.
qreal tabStopDistance(const QFont& font);

// Prints the text page after page inside one-inch margins of the printable area, whole
// inches of it; a line too long for the page goes on to the next line. Returns the number
// of pages printed, 0 when the printer would not start. Calls afterPage when each page is done.
int printText(const QString& text, const QFont& font, QPrinter& printer,
              const std::function<void()>& afterPage);

}  // namespace torvane
