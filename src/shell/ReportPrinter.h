#pragma once

class QFont;
class QPrinter;
class QString;

namespace torvane {

// Every report goes to the printer under this job name.
inline constexpr const char* kPrintJobName = "VeduvOzuz.Log";

// Prints the text page after page inside one-inch margins of the printable area, whole
// inches of it; a line too long for the page goes on to the next line. Returns the number
// of pages printed, 0 when the printer would not start.
int printText(const QString& text, const QFont& font, QPrinter& printer);

}  // namespace torvane
