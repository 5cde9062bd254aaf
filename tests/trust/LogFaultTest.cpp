// The log is the record of what a run changed: without it nothing is written, and a log
// that fails while it is written is told to the user.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compare/CompareCommand.h"
#include "find/FindCommand.h"
#include "fullcompare/FullCompareCommand.h"
#include "template/TemplateCommand.h"
#include "trust/CommandFixture.h"
#include "trust/FaultInjection.h"
#include "trust/ModuleText.h"

namespace torvane::testing {
namespace {

using Names = std::vector<std::string>;

// A log path that cannot be opened, and what keeps it so while the run lasts.
struct UnopenableLog {
  const char* name;
  // Sets up the obstacle and returns the path to log to. A row that must hold a directory
  // read-only hands the holder out through guard; the others leave it null.
  std::function<std::string(const TempDir& dir, std::unique_ptr<ReadOnlyPath>& guard)> make;
};

void PrintTo(const UnopenableLog& row, std::ostream* out) { *out << row.name; }

constexpr const char* kVictimText = "not a log\n";

// A file outside the run that a planted link points at; it must keep its bytes.
std::string victimOf(const TempDir& dir) {
  writeFile(dir.path() / "victim.txt", kVictimText);
  return dir.file("victim.txt");
}

// The rows fail for different reasons. A missing or read-only directory stops the open itself,
// while /dev/null would open without complaint, so its refusal has to come from what kind of file
// the path is. The two links differ in their target: one exists and could be overwritten, the
// other does not and could be created.
const UnopenableLog kUnopenableLogs[] = {
    {"DirectoryMissing",
     [](const TempDir& dir, std::unique_ptr<ReadOnlyPath>&) { return dir.file("absent/Torvane.log"); }},
    {"DirectoryReadOnly",
     [](const TempDir& dir, std::unique_ptr<ReadOnlyPath>& guard) {
       std::filesystem::create_directory(dir.path() / "logs");
       // Handed to the caller because a guard local to this function would be gone before the
       // command ran.
       guard = std::make_unique<ReadOnlyPath>(dir.path() / "logs");
       return dir.file("logs/Torvane.log");
     }},
    // Opened without waiting: a FIFO with no reader used to hang the run forever.
    {"NamedPipe",
     [](const TempDir& dir, std::unique_ptr<ReadOnlyPath>&) {
       ::mkfifo(dir.file("Torvane.log").c_str(), 0600);
       return dir.file("Torvane.log");
     }},
    {"Directory",
     [](const TempDir& dir, std::unique_ptr<ReadOnlyPath>&) {
       std::filesystem::create_directory(dir.path() / "Torvane.log");
       return dir.file("Torvane.log");
     }},
    {"Device", [](const TempDir&, std::unique_ptr<ReadOnlyPath>&) { return std::string("/dev/null"); }},
    {"PlantedLink",
     [](const TempDir& dir, std::unique_ptr<ReadOnlyPath>&) {
       // The link's target already holds text, so a log opened through the link would change bytes
       // that expectVictimIntact compares.
       std::filesystem::create_symlink(victimOf(dir), dir.path() / "Torvane.log");
       return dir.file("Torvane.log");
     }},
    {"PlantedDanglingLink",
     [](const TempDir& dir, std::unique_ptr<ReadOnlyPath>&) {
       // The target does not exist, and an open that creates files and follows links would make
       // it. The destroy test looks for that name afterwards.
       std::filesystem::create_symlink(dir.path() / "created-through-link.txt", dir.path() / "Torvane.log");
       return dir.file("Torvane.log");
     }},
};

class UnopenableLogTest : public CommandFixture, public ::testing::WithParamInterface<UnopenableLog> {
 protected:
  void expectVictimIntact() const {
    // Only the PlantedLink row makes this file; for the other rows there is nothing to compare.
    if (std::filesystem::exists(dir.path() / "victim.txt")) {
      EXPECT_EQ(readFile(dir.file("victim.txt")), kVictimText);
    }
  }
};

TEST_P(UnopenableLogTest, IsReportedAndNoFormIsWritten) {
  const std::string form = module("A.fmb", formWithDoomedAlert());
  const std::string before = readFile(form);
  std::unique_ptr<ReadOnlyPath> guard;
  env.logPath = GetParam().make(dir, guard);
  // Asked after make, since only then is there a guard to ask. The guard stays in the test's own
  // scope, so it lasts through the run and the checks.
  if (guard && !guard->honest()) GTEST_SKIP() << ReadOnlyPath::kWhyNot;

  CommandOutcome outcome = destroyDoomed({form});

  // The command counts as run although its log could not be opened. A module named as the log is
  // treated otherwise: ModuleAsLogTest expects ran to be false.
  EXPECT_TRUE(outcome.ran && outcome.trouble.has(Trouble::Log));
  // Comparing the whole list also catches a second error, such as one for the form that was not
  // saved.
  EXPECT_EQ(errors(), Names{"Unable to Open File '" + env.logPath + "'"});
  // Compared inside EXPECT_TRUE so that a failure prints the sentence and not two whole module
  // files.
  EXPECT_TRUE(readFile(form) == before) << "a form was written without a log";
  EXPECT_TRUE(ui.shownResults.empty());
  expectVictimIntact();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "created-through-link.txt"));
}

TEST_P(UnopenableLogTest, IsReportedByCompare) {
  const std::string a = module("A.fmb", formWithDoomedAlert());
  const std::string b = module("B.fmb", formFile(""));
  std::unique_ptr<ReadOnlyPath> guard;
  env.logPath = GetParam().make(dir, guard);
  if (guard && !guard->honest()) GTEST_SKIP() << ReadOnlyPath::kWhyNot;
  CompareRequest request{a, b};

  compareCommand(env, request);

  // Compare words this failure differently from Destroy. Only the first error is looked at, and
  // at() throws if there was none, which fails the test.
  EXPECT_EQ(errors().at(0), "Cannot Open Log File '" + env.logPath + "' For Write");
  expectVictimIntact();
}

INSTANTIATE_TEST_SUITE_P(Logs, UnopenableLogTest, ::testing::ValuesIn(kUnopenableLogs),
                         [](const auto& info) { return std::string(info.param.name); });

// A log path that names a module of the run, and which one the refusal names.
struct ModuleAsLog {
  const char* name;
  // May create a link as well as name one, so a second call in the same test would find the link
  // already there and throw.
  std::function<std::string(const std::string& form, const TempDir& dir)> logFor;
};

void PrintTo(const ModuleAsLog& row, std::ostream* out) { *out << row.name; }

// Each row needs a stronger notion of sameness than the one before. Equal strings settle the
// first, a tidied path the second and a resolved link the third; a hard link has a path of its
// own, and only the identity of the file itself gives it away.
const ModuleAsLog kModulesAsLog[] = {
    {"SamePath", [](const std::string& form, const TempDir&) { return form; }},
    {"OtherSpelling",
     [](const std::string& form, const TempDir&) {
       const std::filesystem::path path(form);
       // Turns dir/B.fmb into dir/./B.fmb, a different string for the same file.
       return (path.parent_path() / "." / path.filename()).string();
     }},
    {"SymbolicLink",
     [](const std::string& form, const TempDir& dir) {
       std::filesystem::create_symlink(form, dir.path() / "link.log");
       return dir.file("link.log");
     }},
    {"HardLink",
     [](const std::string& form, const TempDir& dir) {
       std::filesystem::create_hard_link(form, dir.path() / "hard.log");
       return dir.file("hard.log");
     }},
};

class ModuleAsLogTest : public CommandFixture, public ::testing::WithParamInterface<ModuleAsLog> {
 protected:
  // Runs the command with the log on the module and checks that it was refused untouched.
  void expectRefused(const std::string& form, const std::function<CommandOutcome()>& command) {
    const std::string before = readFile(form);
    // The log path is moved only while it still has its default value. A test that calls this
    // twice keeps the link made the first time, instead of failing on creating it again.
    if (env.logPath == dir.file("Torvane.log")) env.logPath = GetParam().logFor(form, dir);
    const CommandOutcome outcome = command();
    EXPECT_FALSE(outcome.ran);
    // The message names the module as the caller listed it, not the spelling or link under which
    // the log path reached it.
    EXPECT_EQ(errors(), Names{"Cannot Use Module '" + form + "' As Log File"});
    EXPECT_EQ(ui.messages.at(0).request.icon, MessageIcon::Warning);
    EXPECT_EQ(ui.messages.at(0).request.buttons, MessageButtons::Ok);
    EXPECT_TRUE(readFile(form) == before) << "the module was written over";
    EXPECT_TRUE(ui.shownResults.empty());
  }
};

TEST_P(ModuleAsLogTest, AListedModuleIsRefusedByFindAndDestroy) {
  const std::string other = module("A.fmb", formWithDoomedAlert());
  const std::string form = module("B.fmb", formWithDoomedAlert());
  // The module in question stands second in the list, so the check has to look past the first, and
  // the error must name this one.
  expectRefused(form, [&] {
    FindCriteria criteria;
    criteria.searchText = "DOOMED";
    criteria.alerts = true;
    return findCommand(env, criteria, {other, form});
  });
  EXPECT_EQ(alertsOnDisk(other), (Names{"DOOMED", "KEPT"}));
  // expectRefused wants exactly one error and looks at the first message, so what the Find left
  // behind has to go before the Destroy is checked.
  ui.messages.clear();
  expectRefused(form, [&] { return destroyDoomed({other, form}); });
  // The first form could have been changed before the second was looked at; both of its alerts
  // being there shows that the refusal came before any work.
  EXPECT_EQ(alertsOnDisk(other), (Names{"DOOMED", "KEPT"})) << "a form was changed by a refused run";
}

TEST_P(ModuleAsLogTest, TheTemplateIsRefused) {
  const std::string form = module("A.fmb", formFile(""));
  const std::string templateForm = module("TEMPLATE.fmb", formWithDoomedAlert());
  // The template is not in the list of forms to change, so a check over that list alone would miss
  // it.
  expectRefused(templateForm, [&] {
    return copyReferenceCommand(env, {templateForm, ObjectType::Alert, "KEPT", TemplateMode::Copy, false},
                                {form});
  });
}

TEST_P(ModuleAsLogTest, ACompareInputIsRefused) {
  const std::string a = module("A.fmb", formWithDoomedAlert());
  const std::string b = module("B.fmb", formFile(""));
  expectRefused(a, [&] {
    CompareRequest request{a, b};
    return compareCommand(env, request);
  });
}

INSTANTIATE_TEST_SUITE_P(Logs, ModuleAsLogTest, ::testing::ValuesIn(kModulesAsLog),
                         [](const auto& info) { return std::string(info.param.name); });

using MemoryReportTest = CommandFixture;

TEST_F(MemoryReportTest, FindAndCompareShowTheirReportAndWriteNoFile) {
  const std::string a = module("A.fmb", formWithDoomedAlert());
  const std::string b = module("B.fmb", formFile(""));
  env.logStorage = ReportStorage::Memory;
  FindCriteria criteria;
  criteria.searchText = "DOOMED";
  criteria.alerts = true;
  // The first form has one alert of that name and the second has none, hence one entry.
  EXPECT_EQ(findCommand(env, criteria, {a, b}).entries, 1);
  CompareRequest request{a, b};
  EXPECT_GT(compareCommand(env, request).entries, 0);

  // Stops the test here on a wrong count, since the lines below index both reports.
  ASSERT_EQ(ui.shownResults.size(), 2u);
  EXPECT_EQ(ui.shownResults[0],
            "SEARCH CRITERIA SPECIFIED ===> DOOMED\n\n\nFORM ===> " + a + "\n\nALERT NAME ===> DOOMED\n\n");
  EXPECT_NE(ui.shownResults[1].find("DOOMED"), std::string::npos);
  EXPECT_TRUE(errors().empty());
  // With the report kept in memory, even an empty file at the log path would be wrong.
  EXPECT_FALSE(std::filesystem::exists(env.logPath));
}

// The log of a run holds the modules' text: a new one may be read by no one who may not read
// them all, whatever the umask would allow.
struct LogModeRow {
  const char* name;
  std::vector<mode_t> modules;  // the listed forms' modes; the first is also the template and Form A
  mode_t umask;
  // In each row this equals the bits that the modules' modes share, less the umask. 0640 and 0604
  // share only 0600; 0666 twice shares 0666, and a umask of 027 leaves 0640.
  mode_t expected;
};

void PrintTo(const LogModeRow& row, std::ostream* out) { *out << row.name; }

// Today's fault: every new log was 0666 less the umask.
const LogModeRow kNewLogModes[] = {
    {"OwnerOnlyModule", {0644, 0600}, 022, 0600},
    {"GroupReadableModules", {0640, 0664}, 022, 0640},
    {"NoBitSharedByAll", {0640, 0604}, 022, 0600},
    {"UmaskStillApplies", {0666, 0666}, 027, 0640},
};

class NewLogModeTest : public CommandFixture, public ::testing::WithParamInterface<LogModeRow> {
 protected:
  void SetUp() override {
    // The umask belongs to the whole process, so the old one is kept here and put back in
    // TearDown, which runs after a failed check too. Otherwise later tests would create their
    // files under this row's umask.
    previousUmask_ = ::umask(GetParam().umask);
    for (std::size_t at = 0; at < GetParam().modules.size(); ++at) {
      // The mode is set explicitly after the file is made, because the umask already in force
      // would trim it: 0666 under 027 would come out as 0640.
      forms_.push_back(module("F" + std::to_string(at) + ".fmb", formWithDoomedAlert()));
      ::chmod(forms_.back().c_str(), GetParam().modules[at]);
    }
  }
  void TearDown() override { ::umask(previousUmask_); }

  // The mode of the log that the command created.
  mode_t newLogModeAfter(const std::function<void()>& command) {
    // An existing log keeps its mode, as ExistingLogTest shows, so without this removal only the
    // first command would be measured.
    std::filesystem::remove(env.logPath);
    command();
    struct stat status {};
    // No row expects 0, so a command that created no log fails the comparison.
    if (::stat(env.logPath.c_str(), &status) != 0) return 0;
    return status.st_mode & 07777;
  }

  std::vector<std::string> forms_;
  mode_t previousUmask_ = 0;
};

TEST_P(NewLogModeTest, GrantsNoMoreThanEveryModuleRead) {
  FindCriteria criteria;
  criteria.searchText = "DOOMED";
  criteria.alerts = true;
  const std::vector<std::string> others(forms_.begin() + 1, forms_.end());
  const std::string& first = forms_.front();
  // The commands run in this order on the same files. Find comes while DOOMED is still there,
  // Destroy then removes it, and the copy names KEPT, which survives. Destroy also has to leave
  // the forms' modes as they were, because the later commands are held to the same expected mode.
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"Find", [&] { findCommand(env, criteria, forms_); }},
      {"Destroy", [&] { destroyDoomed(forms_); }},
      {"Copy, the first as template",
       [&] {
         copyReferenceCommand(env, {first, ObjectType::Alert, "KEPT", TemplateMode::Copy, true}, others);
       }},
      {"Compare",
       [&] {
         CompareRequest request{first, forms_.back()};
         compareCommand(env, request);
       }},
      {"Full comparison", [&] { fullCompareCommand(env, fullCompareRequestOf(first, forms_.back())); }},
  };
  for (const auto& [name, command] : commands)
    EXPECT_EQ(newLogModeAfter(command), GetParam().expected) << name;
  EXPECT_TRUE(errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Logs, NewLogModeTest, ::testing::ValuesIn(kNewLogModes),
                         [](const auto& info) { return std::string(info.param.name); });

using ExistingLogTest = CommandFixture;

// The module is 0600, so a newly created log would be 0600 as well; 0644 afterwards can only be
// the mode that the older log had.
TEST_F(ExistingLogTest, KeepsItsMode) {
  const std::string form = module("A.fmb", formWithDoomedAlert());
  ::chmod(form.c_str(), 0600);
  writeFile(env.logPath, "an older log\n");
  ::chmod(env.logPath.c_str(), 0644);
  destroyDoomed({form});
  struct stat status {};
  ASSERT_EQ(::stat(env.logPath.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0644u);
  EXPECT_EQ(alertsOnDisk(form), Names{"KEPT"});
}

using PathInTheLogTest = CommandFixture;

// Today's fault: a line break in a file name wrote a line of its own, a forged entry.
TEST_F(PathInTheLogTest, ControlCharactersOfAPathAreWrittenEscaped) {
  const std::string name = "A\nDESTROY BLOCK ===> EMP\x1b.fmb";
  const std::string form = module(name, formWithDoomedAlert());
  // The expected text holds a backslash, an x and two hex digits for each control character, so
  // the name stays on one line of the log.
  const std::string shown = modules.string() + "/A\\x0aDESTROY BLOCK ===> EMP\\x1b.fmb";
  // Edited between its load and its save, so that the save is refused and says so.
  store.beforeSave = [&] { writeFile(form, formWithDoomedAlert() + "\n"); };

  destroyCommand(env, DestroyRequest{ObjectType::Alert, "DOOMED"}, {form}, SaveOptions{.backup = true});

  // The whole file is compared, so an extra line anywhere fails the test. The name comes up three
  // times, for the form, its backup and the refused save, and has to be escaped in each.
  EXPECT_EQ(readFile(env.logPath), "\nFORM ===> " + shown + "\n\nBACKUP ===> " + shown +
                                       ".bak\n\nDESTROY ALERT ===> DOOMED\n\nFORM NOT SAVED ===> " + shown +
                                       "\n\n");
  // The message to the user carries the path as it is, with its line break; only the log text is
  // escaped.
  EXPECT_EQ(errors(), Names{"Could not Save Form " + form});
}

// Far less than the runs below need. One destroyed alert takes 27 bytes in the log, "DESTROY ALERT
// ===> DOOMED" and two line breaks, so 400 of them come to 10800.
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
    // Confined to this block so that it covers the command alone. The form is itself larger than
    // the limit, 400 lines of 29 bytes, and therefore has to be written before it.
    FileSizeLimit full(kLogRoom);
    outcome = destroyDoomed({form});
  }
  EXPECT_TRUE(outcome.trouble);
  // The order is part of the check: the form's failed save is reported before the log's failed
  // write.
  EXPECT_EQ(errors(), (Names{"Could not Save Form " + form, "Unable to Write File '" + env.logPath + "'"}));
  EXPECT_TRUE(readFile(form) == before) << "a form was changed without a log of the change";
}

TEST_F(LogWriteFaultTest, AComparisonReportThatFillsTheDiskIsReported) {
  // The two forms share no alert name, so no alert has a partner and the report has all of them to
  // tell of.
  const std::string a = module("A.fmb", formOfAlertsNamed("ONLY_IN_A"));
  const std::string b = module("B.fmb", formOfAlertsNamed("ONLY_IN_B"));
  CompareRequest request{a, b};
  CommandOutcome outcome;
  {
    FileSizeLimit full(kLogRoom);
    outcome = compareCommand(env, request);
  }
  EXPECT_TRUE(outcome.trouble.has(Trouble::Log));
  EXPECT_EQ(errors(), Names{"Cannot Write Log File '" + env.logPath + "'"});
}

}  // namespace
using UnreadableReportTest = CommandFixture;

// The report was written, but gone when the results window came to read it: every command
// says so and ends in trouble, rather than as if its report had been shown.
TEST_F(UnreadableReportTest, EveryCommandEndsInTroubleOfTheLog) {
  const std::string a = module("A.fmb", formWithDoomedAlert());
  const std::string b = module("B.fmb", formOfAlertsNamed("ONLY_IN_B"));
  FindCriteria criteria;
  criteria.searchText = "DOOMED";
  criteria.alerts = true;
  const std::vector<std::pair<const char*, std::function<CommandOutcome()>>> commands = {
      {"Find", [&] { return findCommand(env, criteria, {a}); }},
      {"Compare",
       [&] {
         return compareCommand(env, CompareRequest{a, b});
       }},
      {"Full comparison", [&] { return fullCompareCommand(env, fullCompareRequestOf(a, b)); }},
  };
  // Runs between the writing of the report and its reading. It stays set for the whole loop, so
  // the log of each command is removed in its turn.
  ui.beforeResultsRead = [&] { std::filesystem::remove(env.logPath); };
  for (const auto& [name, command] : commands) {
    // Each command must give exactly one error, so those of the command before are dropped.
    ui.messages.clear();
    const CommandOutcome outcome = command();
    EXPECT_TRUE(outcome.trouble.has(Trouble::Log)) << name;
    EXPECT_EQ(errors(), Names{"Cannot Open Log File '" + env.logPath + "' For Read"}) << name;
  }
}

}  // namespace torvane::testing
