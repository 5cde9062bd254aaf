// A full comparison that runs out of memory says so in words and shows no report.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "forms/store/ModuleStore.h"
#include "fullcompare/FullCompareCommand.h"
#include "kit/ObservingFormsApi.h"
#include "report/ResultsWindow.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSamples = fs::path(TORVANE_SOURCE_DIR) / "samples";

// Two modules or two directories to compare, and the two paths the message names.
struct Compared {
  const char* name;
  std::function<FullCompareRequest(const TempDir& dir)> request;
  std::function<std::string(const TempDir& dir)> named;
};

void PrintTo(const Compared& row, std::ostream* out) { *out << row.name; }

const Compared kCompared[] = {
    {"TwoModules",
     [](const TempDir&) {
       return fullCompareRequestOf((kSamples / "ORDERS.fmb").string(), (kSamples / "ORDERS_V2.fmb").string());
     },
     [](const TempDir&) {
       return (kSamples / "ORDERS.fmb").string() + " and " + (kSamples / "ORDERS_V2.fmb").string();
     }},
    // The pair at hand, not the directories.
    {"TwoDirectories",
     [](const TempDir& dir) {
       for (const char* side : {"a", "b"}) {
         fs::create_directory(dir.path() / side);
         fs::copy_file(kSamples / "ORDERS.fmb", dir.path() / side / "ORDERS.fmb");
       }
       return fullCompareRequestOf(dir.file("a"), dir.file("b"));
     },
     [](const TempDir& dir) { return dir.file("a/ORDERS.fmb") + " and " + dir.file("b/ORDERS.fmb"); }},
};

class FullCompareOutOfMemoryTest : public ::testing::TestWithParam<Compared> {};

// Today's fault: the exception left the command, and the command line printed "Exception: std::bad_alloc".
TEST_P(FullCompareOutOfMemoryTest, IsReportedWithTheModulesAtHandAndShowsNoReport) {
  TempDir dir;
  ModuleStore store;
  ObservingFormsApi api{store};
  api.outOfMemoryAtObjectRead = 5;
  RecordingUserInterface ui;
  ResultsWindow results{ui};
  CommandEnvironment env{api, ui, results, dir.file("Torvane.log")};
  const FullCompareRequest request = GetParam().request(dir);

  const CommandOutcome outcome = fullCompareCommand(env, request);

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].request.text, "Not enough free Memory to compare " + GetParam().named(dir));
  EXPECT_EQ(ui.messages[0].request.caption, "Error");
  EXPECT_TRUE(ui.shownResults.empty());
  EXPECT_TRUE(outcome.ran && outcome.trouble.has(Trouble::Memory));
  EXPECT_FALSE(ui.progressVisible);
  EXPECT_EQ(api.liveContexts, 0);
}

INSTANTIATE_TEST_SUITE_P(Compared, FullCompareOutOfMemoryTest, ::testing::ValuesIn(kCompared),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvane::testing
