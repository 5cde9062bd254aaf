// A form that cannot be written keeps its old content whole, the failure is told in words,
// and the run goes on with the next module.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/PropertyCodes.h"
#include "replace/ReplaceCommand.h"
#include "support/StoreSession.h"
#include "support/TempDir.h"
#include "trust/CommandFixture.h"
#include "trust/FaultInjection.h"
#include "trust/ModuleText.h"

namespace torvane::testing {
namespace {

using Names = std::vector<std::string>;

// 64 * 1024 is 65536 bytes, and four times that is 262144. The second form has to stay below the
// first number, or its save would fail as well.
constexpr rlim_t kDiskRoom = 64 * 1024;
constexpr std::size_t kMoreThanTheRoom = 4 * kDiskRoom;

// Shares the checks for a run over A.fmb, which cannot be saved, and B.fmb, which can. The stuck
// form comes first, so a run that stopped at the failure would leave B.fmb with its DOOMED alert
// and fail the check on its alerts.
class SaveFaultTest : public CommandFixture {
 protected:
  // Destroy over a form that cannot be saved and one that can, in that order.
  void expectFirstKeptAndSecondSaved(const std::string& stuck, const std::string& free,
                                     const std::string& before, const CommandOutcome& outcome) {
    EXPECT_TRUE(outcome.ran && outcome.trouble.has(Trouble::Save));
    EXPECT_EQ(errors(), Names{"Could not Save Form " + stuck});
    // Comparing inside EXPECT_TRUE keeps a failure short: EXPECT_EQ would print both contents,
    // which can be hundreds of kilobytes here.
    EXPECT_TRUE(readFile(stuck) == before) << "the form that could not be saved changed";
    EXPECT_EQ(alertsOnDisk(free), Names{"KEPT"});
    // The full list of names is compared, so one extra file left by the failed save is enough to
    // fail.
    EXPECT_EQ(namesIn(modules), (Names{"A.fmb", "B.fmb"})) << "a temporary file was left behind";
  }
};

TEST_F(SaveFaultTest, AFullDiskKeepsTheFormAsItWasAndTheRunGoesOn) {
  const std::string stuck = module("A.fmb", formWithDoomedAlert(kMoreThanTheRoom));
  const std::string free = module("B.fmb", formWithDoomedAlert());
  const std::string before = readFile(stuck);
  CommandOutcome outcome;
  {
    // Both modules are written before the limit starts, and the block ends it before the checks
    // read the results.
    FileSizeLimit full(kDiskRoom);
    outcome = destroyDoomed({stuck, free});
  }
  expectFirstKeptAndSecondSaved(stuck, free, before, outcome);
}

TEST_F(SaveFaultTest, AReadOnlyFormIsNotChangedByDestroyAndTheRunGoesOn) {
  const std::string stuck = module("A.fmb", formWithDoomedAlert());
  const std::string free = module("B.fmb", formWithDoomedAlert());
  const std::string before = readFile(stuck);
  CommandOutcome outcome;
  {
    ReadOnlyPath readOnly(stuck);
    // The skip returns from the test body, so no check runs where the read-only state cannot be
    // had.
    if (!readOnly.honest()) GTEST_SKIP() << ReadOnlyPath::kWhyNot;
    outcome = destroyDoomed({stuck, free});
  }
  expectFirstKeptAndSecondSaved(stuck, free, before, outcome);
}

// A user without write permission on a form: as root, the save runs in a child that drops to nobody.
TEST(ReadOnlyFormTest, AFormWithoutWritePermissionIsNotReplacedByItsSave) {
  constexpr uid_t kNobody = 65534;
  constexpr int kCannotDropRoot = 2;
  TempDir dir;
  // Replacing a file by rename needs write permission on its directory, not on the file. With the
  // directory open to everyone, only the mode of the form itself is left to stop the save.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  const std::string form = dir.file("A.fmb");
  writeFile(form, formWithDoomedAlert());
  // Mode 0444: nobody can still read the form after the switch of user, but has no right to write
  // it.
  std::filesystem::permissions(form, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  const std::string before = readFile(form);

  // A process that gives up root by setuid cannot take it back, so the switch happens in a child
  // and the test process keeps its user.
  pid_t child = ::fork();
  if (child == 0) {
    // The group goes first, because after setuid the process may no longer change it. A run that
    // is not root skips both calls and saves as the current user. Leaving by _exit runs no
    // destructors, so the child does not remove the directory the parent still uses.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(kCannotDropRoot);
    StoreSession probe;
    probe.load(form, ModuleType::Form).ignore();
    // Taking out the first alert makes the module differ from the disk, so a save that went
    // through would show in the byte comparison at the end.
    probe.store
        .destroyObject(ObjectKind::Alert, probe.context,
                       probe.first(ObjectKind::FormModule, probe.module, prop::Alerts))
        .ignore();
    ::_exit(probe.store.saveForm(probe.context, probe.module).ok() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // WEXITSTATUS has a meaning only for a child that exited by itself, not for one ended by a
  // signal.
  ASSERT_TRUE(WIFEXITED(status));
  // Status 2 means the save was never tried, so it has to be sorted out before the check for 1.
  if (WEXITSTATUS(status) == kCannotDropRoot) GTEST_SKIP() << "cannot run as another user";
  EXPECT_EQ(WEXITSTATUS(status), 1) << "the save of a read-only form succeeded";
  EXPECT_TRUE(readFile(form) == before) << "a read-only form was replaced";
}

// Root can open a 0444 file for writing, so a plain attempt to write would succeed. The refusal
// expected here has to come from looking at the mode bits.
TEST_F(SaveFaultTest, AFormWithoutAnyWritePermissionIsNotChangedByDestroyEvenForRoot) {
  const std::string stuck = module("A.fmb", formWithDoomedAlert());
  const std::string free = module("B.fmb", formWithDoomedAlert());
  const std::string before = readFile(stuck);
  using std::filesystem::perms;
  std::filesystem::permissions(stuck, perms::owner_read | perms::group_read | perms::others_read);
  const CommandOutcome outcome = destroyDoomed({stuck, free});
  expectFirstKeptAndSecondSaved(stuck, free, before, outcome);
}

// What happens to the second module after the list was made and before the run opens it.
struct Disappearance {
  // Also the suffix of the test name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::function<void(const std::string& path)> happen;
};

// GoogleTest finds this overload by the argument's type and prints the row's name instead of its
// raw bytes.
void PrintTo(const Disappearance& row, std::ostream* out) { *out << row.name; }

const Disappearance kDisappearances[] = {
    {"Deleted", [](const std::string& path) { std::filesystem::remove(path); }},
    {"ReplacedByADirectory",
     [](const std::string& path) {
       // A directory cannot be created where a file still stands, so the file goes first.
       std::filesystem::remove(path);
       std::filesystem::create_directory(path);
     }},
    {"ReplacedByALibrary", [](const std::string& path) { writeFile(path, libraryFile("")); }},
    {"ReplacedByAHalfWrittenCopy",
     [](const std::string& path) {
       // The content is read in full before the same path is written. Of 1000 bytes the first 500
       // stay, so the closing tags are lost.
       const std::string whole = readFile(path);
       writeFile(path, whole.substr(0, whole.size() / 2));
     }},
};

class ModuleGoneTest : public CommandFixture, public ::testing::WithParamInterface<Disappearance> {};

TEST_P(ModuleGoneTest, IsReportedUntouchedAndTheRunGoesOn) {
  const std::string first = module("A.fmb", formWithDoomedAlert());
  const std::string gone = module("B.fmb", formWithDoomedAlert());
  const std::string third = module("C.fmb", formWithDoomedAlert());
  GetParam().happen(gone);
  // True for the library and the half-written copy, false for the deleted file and the directory,
  // which have no bytes to compare.
  const bool wasFile = std::filesystem::is_regular_file(gone);
  const std::string left = wasFile ? readFile(gone) : "";

  // The lost module stands in the middle, so the checks cover a form handled before it and one
  // handled after it.
  CommandOutcome outcome = destroyDoomed({first, gone, third});

  EXPECT_TRUE(outcome.ran && outcome.trouble);
  EXPECT_EQ(errors(), Names{"Could not Load Form " + gone});
  EXPECT_EQ(alertsOnDisk(first), Names{"KEPT"});
  EXPECT_EQ(alertsOnDisk(third), Names{"KEPT"});
  // A deleted module must not come back as a file, and the directory must still not be one.
  EXPECT_EQ(std::filesystem::is_regular_file(gone), wasFile);
  if (wasFile) {
    EXPECT_TRUE(readFile(gone) == left) << "a module that did not load was written";
  }
}

INSTANTIATE_TEST_SUITE_P(Modules, ModuleGoneTest, ::testing::ValuesIn(kDisappearances),
                         [](const auto& info) { return std::string(info.param.name); });

// What another program does to the first listed form, before the run or while the run works
// on it: the save is refused and the path keeps what that program left there.
struct Interference {
  // Before the run; between the load and the save; or in the save, after its temporary file is
  // written and before its last check and the rename.
  enum Moment { BeforeTheRun, BetweenLoadAndSave, BeforeTheRename };
  const char* name;
  Moment moment;
  std::function<void(const std::string& form, const TempDir& dir)> happen;
  // Compared in full with the last message, so rows that end with the same bytes at the path can
  // still be told apart by cause.
  const char* reason;  // the reason the message gives
};

void PrintTo(const Interference& row, std::ostream* out) { *out << row.name; }

// Still holds DOOMED and adds EDITED, so it differs both from the form that was loaded and from
// what the run would have saved.
const std::string kEditedForm = formFile("      <Alert Name=\"DOOMED\"/>\n      <Alert Name=\"EDITED\"/>\n");

const Interference kInterferences[] = {
    {"EditedInPlace", Interference::BetweenLoadAndSave,
     [](const std::string& form, const TempDir&) { writeFile(form, kEditedForm); },
     "the file was changed since the form was loaded"},
    {"ReplacedByRename", Interference::BetweenLoadAndSave,
     [](const std::string& form, const TempDir& dir) {
       writeFile(dir.path() / "edited.fmb", kEditedForm);
       // The path now leads to a different file, whereas EditedInPlace puts the same bytes into
       // the file already there. That is why the two rows expect different reasons.
       std::filesystem::rename(dir.path() / "edited.fmb", form);
     },
     "the file was replaced or removed since the form was loaded"},
    // As root, a save through the link would have written over any file.
    {"SwappedForALink", Interference::BetweenLoadAndSave,
     [](const std::string& form, const TempDir& dir) {
       writeFile(dir.path() / "victim.fmb", kEditedForm);
       // A symbolic link cannot be created over an existing path, so the form is removed first.
       std::filesystem::remove(form);
       std::filesystem::create_symlink(dir.path() / "victim.fmb", form);
     },
     "the path is a symbolic link now"},
    {"Removed", Interference::BetweenLoadAndSave,
     [](const std::string& form, const TempDir&) { std::filesystem::remove(form); },
     "the file was replaced or removed since the form was loaded"},
    // A rename would leave the other link with the old form; a write in place could be torn.
    {"GivenASecondLink", Interference::BetweenLoadAndSave,
     [](const std::string& form, const TempDir& dir) {
       // Neither the bytes nor the file at the path change here; only its link count rises from 1
       // to 2.
       std::filesystem::create_hard_link(form, dir.path() / "second-link.fmb");
     },
     "the file has more than one hard link"},
    {"HardLinkedBeforeTheRun", Interference::BeforeTheRun,
     [](const std::string& form, const TempDir& dir) {
       // The second link is there before the load, so comparing the file with its state at load
       // time would find no difference. The count itself must be checked.
       std::filesystem::create_hard_link(form, dir.path() / "second-link.fmb");
     },
     "the file has more than one hard link"},
    {"EditedInPlaceBeforeTheRename", Interference::BeforeTheRename,
     [](const std::string& form, const TempDir&) { writeFile(form, kEditedForm); },
     "the file was changed since the form was loaded"},
    {"GivenASecondLinkBeforeTheRename", Interference::BeforeTheRename,
     [](const std::string& form, const TempDir& dir) {
       std::filesystem::create_hard_link(form, dir.path() / "second-link.fmb");
     },
     "the file has more than one hard link"},
    {"ReplacedByRenameBeforeTheRename", Interference::BeforeTheRename,
     [](const std::string& form, const TempDir& dir) {
       writeFile(dir.path() / "edited.fmb", kEditedForm);
       std::filesystem::rename(dir.path() / "edited.fmb", form);
     },
     "the file was replaced or removed since the form was loaded"},
};

class InterferenceTest : public CommandFixture, public ::testing::WithParamInterface<Interference> {};

TEST_P(InterferenceTest, TheSaveIsRefusedAndThePathKeepsWhatTheOtherProgramLeft) {
  const std::string form = module("A.fmb", formWithDoomedAlert());
  const std::string other = module("B.fmb", formWithDoomedAlert());
  std::optional<std::filesystem::file_status> left;
  std::string leftBytes;
  // Acts as the other program, then notes what it left. symlink_status describes the link itself,
  // while exists and readFile follow it, so for SwappedForALink the bytes noted are those of
  // victim.fmb. After Removed there is nothing to read and leftBytes stays empty.
  const auto interfere = [&] {
    GetParam().happen(form, dir);
    left = std::filesystem::symlink_status(form);
    if (std::filesystem::exists(form)) leftBytes = readFile(form);
  };
  switch (GetParam().moment) {
    case Interference::BeforeTheRun:
      interfere();
      break;
    case Interference::BetweenLoadAndSave:
      // The stored function refers to locals of this test, while store belongs to the fixture and
      // outlives them. No save may therefore run after the test body ends.
      store.beforeSave = interfere;
      break;
    case Interference::BeforeTheRename:
      store.beforeTheRename = interfere;
      break;
  }

  const CommandOutcome outcome = destroyDoomed({form, other});

  EXPECT_TRUE(outcome.ran && outcome.trouble.has(Trouble::Save));
  EXPECT_EQ(errors(), Names{"Could not Save Form " + form});
  EXPECT_EQ(ui.messages.back().request.reason, GetParam().reason);
  EXPECT_NE(readFile(env.logPath).find("FORM NOT SAVED ===> " + form + "\n"), std::string::npos);
  // Empty if the hook was never called, in which case the checks below would prove nothing.
  ASSERT_TRUE(left);
  // Catches a removed form that was written again and a link that was replaced by a regular file,
  // even where the bytes agree.
  EXPECT_EQ(std::filesystem::symlink_status(form).type(), left->type());
  if (std::filesystem::exists(form)) {
    EXPECT_TRUE(readFile(form) == leftBytes) << "the save wrote over what the other program left";
  }
  // Only the SwappedForALink row creates this file.
  if (std::filesystem::exists(dir.path() / "victim.fmb")) {
    EXPECT_TRUE(readFile(dir.path() / "victim.fmb") == kEditedForm) << "the save went through the link";
  }
  EXPECT_EQ(alertsOnDisk(other), Names{"KEPT"});
  // The files in the folder differ by row, as Removed leaves no A.fmb, so leftovers are recognised
  // by a leading dot instead of by a fixed list.
  for (const auto& name : namesIn(modules)) EXPECT_NE(name.front(), '.') << "left behind: " << name;
}

INSTANTIATE_TEST_SUITE_P(Forms, InterferenceTest, ::testing::ValuesIn(kInterferences),
                         [](const auto& info) { return std::string(info.param.name); });

// A library that Replace changes is refused and reported as a library, in its words and its log line.
TEST_F(SaveFaultTest, ALibraryChangedUnderTheRunIsReportedAsALibrary) {
  const std::string unit =
      "      <ProgramUnit Name=\"API\" ProgramUnitType=\"Procedure\" ProgramUnitText=\"customers;\"/>\n";
  const std::string library = module("LIB.pll", libraryFile(unit));
  // Keeps "customers" and adds a unit, so it matches neither the library as loaded nor the result
  // with CLIENTS.
  const std::string edited = libraryFile(unit + "      <ProgramUnit Name=\"EDITED\"/>\n");
  // The edit lands at the last moment before the rename, when the replaced text has already been
  // written to the temporary file.
  store.beforeTheRename = [&] { writeFile(library, edited); };
  ReplaceRequest request;
  request.text = "customers";
  request.with = "CLIENTS";
  // The word to replace stands in the unit's text, so this choice gives the run a change to save;
  // without a save the hook would not be reached.
  request.texts.programUnitText = true;

  const CommandOutcome outcome = replaceCommand(env, request, {library});

  EXPECT_TRUE(outcome.ran && outcome.trouble.has(Trouble::Save));
  EXPECT_EQ(errors(), Names{"Could not Save Library " + library});
  EXPECT_EQ(ui.messages.back().request.reason, "the file was changed since the library was loaded");
  EXPECT_NE(readFile(env.logPath).find("LIBRARY NOT SAVED ===> " + library + "\n"), std::string::npos);
  EXPECT_TRUE(readFile(library) == edited);
}

}  // namespace
}  // namespace torvane::testing
