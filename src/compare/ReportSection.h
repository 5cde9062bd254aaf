#pragma once

#include <string>
#include <string_view>

#include "compare/TextDifferences.h"
#include "report/ResultsWindow.h"

namespace torvane {

// One section of the comparison report: its banner goes before its first line, and a
// section that writes nothing leaves no trace.
class ReportSection : public LineWriter {
 public:
  ReportSection(ComparisonReport& report, std::string_view header) : report_(report), header_(header) {}

  void writeReportLine(std::string_view text) override;

 private:
  ComparisonReport& report_;
  std::string header_;
  bool headerPending_ = true;
};

}  // namespace torvane
