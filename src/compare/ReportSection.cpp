/*
 * Writes the banner ahead of the first line, then passes later lines straight to the report.
 */
#include "compare/ReportSection.h"

namespace torvane {

void ReportSection::writeReportLine(std::string_view text) {
  if (headerPending_) {
    report_.writeLine("\n******************** " + header_ + " ********************");
    headerPending_ = false;
  }
  report_.writeLine(text);
}

}  // namespace torvane
