#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "compare/CompareCommand.h"
#include "forms/store/ModuleStore.h"
#include "kit/ReportDiff.h"
#include "kit/ReportRuns.h"
#include "report/ResultsWindow.h"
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

TEST(GoldenReport, CompareCommandWritesAndShowsTheExpectedReport) {
  for (const auto& c : kGoldenCases) {
    TempDir dir;
    ModuleStore store;
    RecordingUserInterface ui;
    ResultsWindow results(ui);
    CommandEnvironment env{store, ui, results, dir.file("Torvane.log")};
    CompareRequest request{(kFixtures / c.moduleA).string(), (kFixtures / c.moduleB).string(), "", ""};
    const CommandOutcome outcome = compareCommand(env, request);

    const std::string expected = expectedReport(c);
    const std::string written = readFile(dir.file("Torvane.log"));
    EXPECT_EQ(reportDifference(expected, written), "") << c.what;
    ASSERT_EQ(ui.shownResults.size(), 1u) << c.what;
    EXPECT_EQ(ui.shownResults[0], written) << c.what;
    EXPECT_TRUE(ui.messages.empty()) << c.what;
    EXPECT_TRUE(outcome.ran && !outcome.trouble) << c.what;
  }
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
