// A backup holds the module as the run loaded it, copied from the file the load opened: a path
// swapped meanwhile is neither waited on nor followed, and an older backup that is not the run's
// alone to replace stays as it is.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

  const CommandOutcome outcome =
      destroyCommand(env, DestroyRequest{"ALERT", "DOOMED"}, {form, other}, SaveOptions{false, true});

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
  for (const auto& name : entriesOf(modules)) EXPECT_NE(name.front(), '.') << "left behind: " << name;
}

INSTANTIATE_TEST_SUITE_P(Forms, BackupTest, ::testing::ValuesIn(kBackupCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvane::testing
