#include "kit/ReportRuns.h"

#include <fstream>
#include <sstream>

#include "compare/CompareRun.h"
#include "kit/LiteralAlgorithms.h"
#include "kit/SilentUserInterface.h"
#include "report/ResultsWindow.h"

namespace torvane::testing {

namespace {

std::string contentOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace

std::string comparisonReport(FormsApi& api, const std::string& pathA, const std::string& pathB,
                             const std::filesystem::path& reportPath) {
  SilentUserInterface ui;
  ResultsWindow report(ui);
  report.setPath(reportPath.string());
  report.openForWriting();
  CompareRun(api, ui, report, pathA, pathB).run();
  report.close();
  return contentOf(reportPath);
}

std::string literalComparisonReport(FormsApi& api, const std::string& pathA, const std::string& pathB,
                                    const std::filesystem::path& reportPath) {
  SilentUserInterface ui;
  ResultsWindow report(ui);
  report.setPath(reportPath.string());
  report.openForWriting();
  literalCompareRun(api, ui, report, pathA, pathB);
  report.close();
  return contentOf(reportPath);
}

}  // namespace torvane::testing
