// A backup holds the module as the run loaded it, copied from the file the load opened: a path
// swapped meanwhile is neither waited on nor followed, and an older backup that is not the run's
// alone to replace stays as it is.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"
#include "template/TemplateCommand.h"
#include "trust/CommandFixture.h"
#include "trust/FaultInjection.h"
#include "trust/ModuleText.h"

namespace torvane::testing {
namespace {

using Names = std::vector<std::string>;

const std::string kOtherForm = formFile("      <Alert Name=\"OTHER\"/>\n");

// What happens to the first listed form, or beside it, and what the run then makes of it.
struct BackupCase {
  const char* name;
  std::function<void(const std::string& form, const TempDir& dir)> happen;
  bool beforeTheRun;    // else between the load and the backup
  bool backedUp;        // the backup holds the form as it was loaded
  const char* message;  // before the form's path, or its backup's when none was made
  const char* reason;
};

void PrintTo(const BackupCase& row, std::ostream* out) { *out << row.name; }

const BackupCase kBackupCases[] = {
    // The backup once opened the path again and waited for a writer.
    {"SwappedForAPipe",
     [](const std::string& form, const TempDir&) {
       std::filesystem::remove(form);
       ASSERT_EQ(::mkfifo(form.c_str(), 0600), 0);
     },
     false, true, "Could not Save Form ", "the file was replaced or removed since the form was loaded"},
    // The backup once copied the link's target.
    {"SwappedForALink",
     [](const std::string& form, const TempDir& dir) {
       writeFile(dir.path() / "victim.fmb", kOtherForm);
       std::filesystem::remove(form);
       std::filesystem::create_symlink(dir.path() / "victim.fmb", form);
     },
     false, true, "Could not Save Form ", "the path is a symbolic link now"},
    {"EditedInPlace", [](const std::string& form, const TempDir&) { writeFile(form, kOtherForm); }, false,
     false, "Could not Write Backup ", "the file was changed since the form was loaded"},
    // A rename over it would leave the other name with the older backup.
    {"OlderBackupHardLinked",
     [](const std::string& form, const TempDir& dir) {
       writeFile(form + ".bak", "an older backup");
       std::filesystem::create_hard_link(form + ".bak", dir.path() / "kept.bak");
     },
     true, false, "Could not Write Backup ",
     "the older backup is a link, has more than one hard link or may not be written by this user"},
};

class BackupTest : public CommandFixture, public ::testing::WithParamInterface<BackupCase> {};

TEST_P(BackupTest, HoldsTheFormAsLoadedOrIsRefusedWithItsReason) {
  const std::string form = module("A.fmb", formWithDoomedAlert());
  const std::string other = module("B.fmb", formWithDoomedAlert());
  const std::string loaded = readFile(form);
  const std::string otherLoaded = readFile(other);
  const std::string backup = form + ".bak";
  if (GetParam().beforeTheRun)
    GetParam().happen(form, dir);
  else
    store.beforeBackup = [&] { GetParam().happen(form, dir); };
  const std::string olderBackup = std::filesystem::exists(backup) ? readFile(backup) : "";

  const CommandOutcome outcome = destroyCommand(env, DestroyRequest{ObjectType::Alert, "DOOMED"},
                                                {form, other}, SaveOptions{false, true});

  EXPECT_TRUE(outcome.ran && outcome.trouble.has(Trouble::Save));
  EXPECT_EQ(errors(), Names{GetParam().message + (GetParam().backedUp ? form : backup)});
  EXPECT_EQ(ui.messages.back().request.reason, GetParam().reason);
  EXPECT_NE(readFile(env.logPath).find("FORM NOT SAVED ===> " + form + "\n"), std::string::npos);
  if (GetParam().backedUp) {
    EXPECT_TRUE(readFile(backup) == loaded) << "the backup is not the form as it was loaded";
  } else {
    EXPECT_EQ(std::filesystem::exists(backup) ? readFile(backup) : "", olderBackup);
  }
  if (std::filesystem::exists(dir.path() / "kept.bak")) {
    EXPECT_EQ(readFile(dir.path() / "kept.bak"), "an older backup");
  }
  EXPECT_EQ(alertsOnDisk(other), Names{"KEPT"});
  EXPECT_TRUE(readFile(other + ".bak") == otherLoaded);
  for (const auto& name : namesIn(modules)) EXPECT_NE(name.front(), '.') << "left behind: " << name;
}

INSTANTIATE_TEST_SUITE_P(Forms, BackupTest, ::testing::ValuesIn(kBackupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The modules folder as the current directory while it lives, so that paths may be spelled
// relative to it.
class InModulesFolder {
 public:
  explicit InModulesFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InModulesFolder() { std::filesystem::current_path(previous_); }
  InModulesFolder(const InModulesFolder&) = delete;
  InModulesFolder& operator=(const InModulesFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

// A run that keeps backups, over files spelled from the modules folder, and the refusal it gets.
struct BackupConflictCase {
  const char* name;
  std::function<void(const TempDir& dir)> prepare;
  std::function<CommandOutcome(CommandEnvironment& env)> run;
  const char* refusal;
};

void PrintTo(const BackupConflictCase& row, std::ostream* out) { *out << row.name; }

constexpr SaveOptions kBackups{false, true};

CommandOutcome destroyWithBackups(CommandEnvironment& env, const std::vector<std::string>& modules) {
  return destroyCommand(env, DestroyRequest{ObjectType::Alert, "DOOMED"}, modules, kBackups);
}

const BackupConflictCase kBackupConflicts[] = {
    // The form would be backed up over the template it is about to copy from.
    {"TheTemplate", [](const TempDir&) { writeFile("A.fmb.bak", formWithDoomedAlert()); },
     [](CommandEnvironment& env) {
       return copyReferenceCommand(
           env, {"A.fmb.bak", ObjectType::Alert, "KEPT", TemplateMode::Reference, true}, {"A.fmb"}, kBackups);
     },
     "Cannot Back Up 'A.fmb' Over 'A.fmb.bak'"},
    // What a "*" gives after an earlier run with backups.
    {"AListedModule", [](const TempDir&) { writeFile("A.fmb.bak", formWithDoomedAlert()); },
     [](CommandEnvironment& env) {
       return destroyWithBackups(env, {"A.fmb", "A.fmb.bak"});
     },
     "Cannot Back Up 'A.fmb' Over 'A.fmb.bak'"},
    {"AListedModuleSpelledOtherwise",
     [](const TempDir& dir) {
       std::filesystem::create_directory_symlink(dir.path() / "modules", dir.path() / "linked");
     },
     [](CommandEnvironment& env) {
       return destroyWithBackups(env, {"B.fmb", "../linked/sub/../B.fmb.bak"});
     },
     "Cannot Back Up 'B.fmb' Over 'B.fmb.bak'"},
    {"AListedBackup", [](const TempDir&) {},
     [](CommandEnvironment& env) {
       return destroyWithBackups(env, {"B.fmb", "./B.fmb.bak"});
     },
     "Cannot Back Up 'B.fmb' Over 'B.fmb.bak'"},
    {"ABackupAlone", [](const TempDir&) { writeFile("A.fmb.bak", formWithDoomedAlert()); },
     [](CommandEnvironment& env) { return destroyWithBackups(env, {"A.fmb.BAK"}); },
     "Cannot Back Up 'A.fmb.BAK': It Is a Backup"},
    // Two forms of one name in two folders, whose older backups are one file.
    {"AnotherModulesBackup",
     [](const TempDir& dir) {
       std::filesystem::create_directory("other");
       writeFile("other/A.fmb", formWithDoomedAlert());
       writeFile("other/A.fmb.bak", formWithDoomedAlert());
       std::filesystem::create_symlink(dir.path() / "modules/other/A.fmb.bak", "A.fmb.bak");
     },
     [](CommandEnvironment& env) {
       return destroyWithBackups(env, {"other/A.fmb", "A.fmb"});
     },
     "Cannot Back Up 'A.fmb' Over 'A.fmb.bak'"},
};

class BackupConflictTest : public CommandFixture, public ::testing::WithParamInterface<BackupConflictCase> {};

TEST_P(BackupConflictTest, IsRefusedBeforeAnythingIsTouched) {
  module("A.fmb", formWithDoomedAlert());
  module("B.fmb", formWithDoomedAlert());
  std::filesystem::create_directory(modules / "sub");
  const InModulesFolder here(modules);
  GetParam().prepare(dir);
  std::vector<std::pair<std::string, std::string>> before;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
    if (entry.is_regular_file()) before.emplace_back(entry.path().string(), readFile(entry.path()));

  const CommandOutcome outcome = GetParam().run(env);

  EXPECT_FALSE(outcome.ran);
  EXPECT_EQ(errors(), Names{GetParam().refusal});
  std::vector<std::pair<std::string, std::string>> after;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
    if (entry.is_regular_file()) after.emplace_back(entry.path().string(), readFile(entry.path()));
  EXPECT_TRUE(after == before) << "a file was written, made or removed";
}

INSTANTIATE_TEST_SUITE_P(Runs, BackupConflictTest, ::testing::ValuesIn(kBackupConflicts),
                         [](const auto& info) { return std::string(info.param.name); });

using ListedBackupTest = CommandFixture;

TEST_F(ListedBackupTest, ABackupListedWithoutBackupsIsChangedAsAnyForm) {
  const std::string backup = module("A.fmb.bak", formWithDoomedAlert());
  EXPECT_TRUE(destroyDoomed({backup}).ran);
  EXPECT_EQ(alertsOnDisk(backup), Names{"KEPT"});
}

using LogAsBackupTest = CommandFixture;

// A log that is a backup of the run, in any spelling, even before that backup exists.
TEST_F(LogAsBackupTest, ALogNamedAsABackupInAnySpellingIsRefused) {
  module("A.fmb", formWithDoomedAlert());
  std::filesystem::create_directory(modules / "sub");
  std::filesystem::create_directory_symlink(modules, dir.path() / "linked");
  const InModulesFolder here(modules);
  for (const std::string& log :
       {std::string("./A.fmb.bak"), (modules / "A.fmb.bak").string(), std::string("sub/../A.fmb.bak"),
        (dir.path() / "linked/A.fmb.bak").string()}) {
    ui.messages.clear();
    env.logPath = log;
    const CommandOutcome outcome = destroyWithBackups(env, {"A.fmb"});
    EXPECT_FALSE(outcome.ran) << log;
    EXPECT_EQ(errors(), Names{"Cannot Use Module 'A.fmb.bak' As Log File"}) << log;
    EXPECT_FALSE(std::filesystem::exists("A.fmb.bak")) << log;
    EXPECT_EQ(alertsOnDisk("A.fmb"), (Names{"DOOMED", "KEPT"})) << log;
  }
}

}  // namespace
}  // namespace torvane::testing
