#pragma once

class QPrinter;
class QTextDocument;

namespace torvane {

// Every report goes to the printer under this job name.
inline constexpr const char* kPrintJobName = "VeduvOzuz.Log";

// Prints the text page after page inside one-inch margins of the printable area, whole
// inches of it. Returns the number of pages printed, 0 when the printer would not start.
int printText(const QTextDocument& text, QPrinter& printer);

}  // namespace torvane
