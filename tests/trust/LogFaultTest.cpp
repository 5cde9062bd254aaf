// The log is the record of what a run changed: without it nothing is written, and a log
// that fails while it is written is told to the user.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compare/CompareCommand.h"
#include "trust/CommandFixture.h"
#include "trust/FaultInjection.h"
#include "trust/ModuleText.h"

namespace torvane::testing {
namespace {

using Names = std::vector<std::string>;

// A log path that cannot be opened, and what keeps it so while the run lasts.
struct UnopenableLog {
  const char* name;
  std::function<std::string(const TempDir& dir, std::unique_ptr<ReadOnlyPath>& guard)> make;
};

void PrintTo(const UnopenableLog& row, std::ostream* out) { *out << row.name; }

const UnopenableLog kUnopenableLogs[] = {
    {"DirectoryMissing",
     [](const TempDir& dir, std::unique_ptr<ReadOnlyPath>&) { return dir.file("absent/Torvane.log"); }},
    {"DirectoryReadOnly",
     [](const TempDir& dir, std::unique_ptr<ReadOnlyPath>& guard) {
       std::filesystem::create_directory(dir.path() / "logs");
       guard = std::make_unique<ReadOnlyPath>(dir.path() / "logs");
       return dir.file("logs/Torvane.log");
     }},
};

class UnopenableLogTest : public CommandFixture, public ::testing::WithParamInterface<UnopenableLog> {};

TEST_P(UnopenableLogTest, IsReportedAndNoFormIsWritten) {
  const std::string form = module("A.fmb", formWithDoomedAlert());
  const std::string before = readFile(form);
  std::unique_ptr<ReadOnlyPath> guard;
  env.logPath = GetParam().make(dir, guard);
  if (guard && !guard->honest()) GTEST_SKIP() << ReadOnlyPath::kWhyNot;

  CommandOutcome outcome = destroyDoomed({form});

  EXPECT_TRUE(outcome.ran && outcome.trouble.has(Trouble::Log));
  EXPECT_EQ(errors(), Names{"Unable to Open File '" + env.logPath + "'"});
  EXPECT_TRUE(readFile(form) == before) << "a form was written without a log";
  EXPECT_TRUE(ui.shownResults.empty());
}

INSTANTIATE_TEST_SUITE_P(Logs, UnopenableLogTest, ::testing::ValuesIn(kUnopenableLogs),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr rlim_t kLogRoom = 4096;
constexpr int kManyAlerts = 400;

// A form whose alerts all bear the one name: a log of what happens to them outgrows the room.
std::string formOfAlertsNamed(const std::string& name) {
  return formFile(repeated("      <Alert Name=\"" + name + "\"/>\n", kManyAlerts));
}

using LogWriteFaultTest = CommandFixture;

TEST_F(LogWriteFaultTest, AnOperationLogThatFillsTheDiskIsReportedAndTheFormIsNotSaved) {
  const std::string form = module("A.fmb", formOfAlertsNamed("DOOMED"));
  const std::string before = readFile(form);
  CommandOutcome outcome;
  {
    FileSizeLimit full(kLogRoom);
    outcome = destroyDoomed({form});
  }
  EXPECT_TRUE(outcome.trouble);
  EXPECT_EQ(errors(), (Names{"Could not Save Form " + form, "Unable to Write File '" + env.logPath + "'"}));
  EXPECT_TRUE(readFile(form) == before) << "a form was changed without a log of the change";
}

TEST_F(LogWriteFaultTest, AComparisonReportThatFillsTheDiskIsReported) {
  const std::string a = module("A.fmb", formOfAlertsNamed("ONLY_IN_A"));
  const std::string b = module("B.fmb", formOfAlertsNamed("ONLY_IN_B"));
  CompareRequest request{a, b, "", ""};
  CommandOutcome outcome;
  {
    FileSizeLimit full(kLogRoom);
    outcome = compareCommand(env, request);
  }
  EXPECT_TRUE(outcome.trouble.has(Trouble::Log));
  EXPECT_EQ(errors(), Names{"Cannot Write Log File '" + env.logPath + "'"});
}

}  // namespace
}  // namespace torvane::testing
