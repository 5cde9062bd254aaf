/*
 * Runs a comparison into a report file and returns the file's bytes, so that two ways of comparing
 * can be checked against each other. Both public functions share reportWrittenBy and differ only
 * in the callback they hand it.
 */
#include "kit/ReportRuns.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "compare/CompareRun.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "kit/LiteralAlgorithms.h"
#include "kit/SilentUserInterface.h"
#include "report/ResultsWindow.h"

namespace torvane::testing {

namespace {

using Comparison = std::function<void(UserInterface&, ComparisonReport&)>;

// What the comparison writes to the report opened at reportPath, read back once it is closed.
std::string reportWrittenBy(const std::filesystem::path& reportPath, const Comparison& compare) {
  SilentUserInterface ui;
  ResultsWindow report(ui);
  report.setPath(reportPath.string());
  report.openForWriting();
  compare(ui, report);
  // The report must be closed before it is read, as text still buffered would be missing from the
  // file.
  report.close();
  std::ifstream file(reportPath, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace

std::string comparisonReport(FormsApi& api, const std::string& pathA, const std::string& pathB,
                             const std::filesystem::path& reportPath) {
  return reportWrittenBy(reportPath, [&](UserInterface& ui, ComparisonReport& report) {
    // A path of unknown type is compared as a form, which is also what the literal run does with
    // it.
    CompareRun(api, ui, report, moduleTypeOf(pathA).value_or(ModuleType::Form), pathA, pathB).run();
  });
}

std::string literalComparisonReport(FormsApi& api, const std::string& pathA, const std::string& pathB,
                                    const std::filesystem::path& reportPath) {
  return reportWrittenBy(reportPath, [&](UserInterface& ui, ComparisonReport& report) {
    // The result is dropped: after a failed load the returned text is whatever the report holds by
    // then.
    literalCompareRun(api, ui, report, pathA, pathB);
  });
}

}  // namespace torvane::testing
