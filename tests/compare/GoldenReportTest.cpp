#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compare/CompareCommand.h"
#include "forms/store/ModuleStore.h"
#include "kit/ReportDiff.h"
#include "kit/ReportRuns.h"
#include "report/ResultsWindow.h"
#include "support/RealExports.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace torvane {
namespace {

using namespace torvane::testing;

const std::filesystem::path kFixtures = std::filesystem::path(TORVANE_SOURCE_DIR) / "tests/compare/fixtures";

struct GoldenCase {
  const char* what;
  const char* moduleA;
  const char* moduleB;
  const char* report;  // null: the report is empty
};

const GoldenCase kGoldenCases[] = {
    {"forms touching every kind", "kinds_a.fmb", "kinds_b.fmb", "kinds.report"},
    {"libraries", "library_a.pll", "library_b.pll", "library.report"},
    {"identical forms", "kinds_a.fmb", "kinds_a.fmb", nullptr},
    {"identical libraries", "library_b.pll", "library_b.pll", nullptr},
};

std::string expectedReport(const GoldenCase& c) {
  return c.report != nullptr ? readFile(kFixtures / c.report) : std::string();
}

// Runs the Compare command on two modules and expects it to show the report it wrote, with no message.
std::string compareReport(const std::string& moduleA, const std::string& moduleB, const char* what) {
  TempDir dir;
  ModuleStore store;
  RecordingUserInterface ui;
  ResultsWindow results(ui);
  CommandEnvironment env{store, ui, results, dir.file("Torvane.log")};
  CompareRequest request{moduleA, moduleB};
  const CommandOutcome outcome = compareCommand(env, request);
  const std::string written = readFile(dir.file("Torvane.log"));
  EXPECT_EQ(ui.shownResults, std::vector<std::string>{written}) << what;
  EXPECT_TRUE(ui.messages.empty()) << what;
  EXPECT_TRUE(outcome.ran && !outcome.trouble) << what;
  return written;
}

TEST(GoldenReport, CompareCommandWritesAndShowsTheExpectedReport) {
  for (const auto& c : kGoldenCases) {
    const std::string written =
        compareReport((kFixtures / c.moduleA).string(), (kFixtures / c.moduleB).string(), c.what);
    EXPECT_EQ(reportDifference(expectedReport(c), written), "") << c.what;
  }
}

// One form exported by Forms 14 with Dump="All" (numbers, every default written) and by Forms 12
// in the default mode (words, defaults left out, empty texts written ""): nothing differs.
TEST(GoldenReport, OneFormExportedBothWaysComparesEqual) {
  TORVANE_NEED_REAL_EXPORTS();
  const std::filesystem::path exports = realExportsDir();
  TempDir dir;
  std::filesystem::copy_file(exports / "khalidh_QAFE_FORM1_fmb.xml", dir.path() / "QAFE_FORM1_14.fmb");
  std::filesystem::copy_file(exports / "pratikdas_QAFE_FORM1_fmb.xml", dir.path() / "QAFE_FORM1_12.fmb");
  EXPECT_EQ(compareReport(dir.file("QAFE_FORM1_14.fmb"), dir.file("QAFE_FORM1_12.fmb"), "14 against 12"), "");
  EXPECT_EQ(compareReport(dir.file("QAFE_FORM1_12.fmb"), dir.file("QAFE_FORM1_14.fmb"), "12 against 14"), "");
}

// The hand-written reports hold for the literal nested walk as well.
TEST(GoldenReport, LiteralNestedWalkWritesTheSameReports) {
  for (const auto& c : kGoldenCases) {
    TempDir dir;
    ModuleStore store;
    const std::string report = literalComparisonReport(store, (kFixtures / c.moduleA).string(),
                                                       (kFixtures / c.moduleB).string(), dir.file("r.log"));
    EXPECT_EQ(reportDifference(expectedReport(c), report), "") << c.what;
  }
}

}  // namespace
}  // namespace torvane
