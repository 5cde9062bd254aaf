/*
 * Checks how a path becomes a module kind, how a failed load is worded, and what opening and
 * finishing a module leave on screen and on disk. The tests of opening and finishing copy fixtures
 * into a temporary directory, run the real store on them, and read the messages back from a
 * recording user interface. A module goes through openModule first, and the result it returns is
 * what finishModule takes.
 */
#include "forms/modulefiles/ModuleFileNames.h"
#include "forms/modulefiles/ModuleLoading.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "FormsFixture.h"
#include "support/RecordingUserInterface.h"
#include "support/StoreSession.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

namespace fs = std::filesystem;

// An inode number belongs to the file and not to its path, so it tells a file that was replaced
// from one left alone, even when both hold the same bytes.
ino_t inodeOf(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_ino;
}

// The kind comes from the last three characters and not from an extension: "form.fmbx" gives MBX,
// and "ab", which is shorter, is taken whole. Each trailing ".bak" comes off first, so
// "emp.fmb.bak.bak" ends as "emp.fmb" and "emp.bak" as "emp". The dot is part of that suffix,
// which is why "empbak" stays BAK. A converter's name needs text before its underscore and a
// module's kind after it, so "_fmb.xml" and "notes_txt.xml" are plain XML.
TEST(ModuleLoading, KindIsTheLastThreeCharactersUpperCasedOfTheModuleABackupKeeps) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\forms\\emp.fmb", "FMB"},
      {"lib/utils.pll", "PLL"},
      {"notes.TxT", "TXT"},
      {"ab", "AB"},
      {"", ""},
      {"form.fmbx", "MBX"},
      // A backup takes its module's kind.
      {"emp.fmb.bak", "FMB"},
      {"lib/utils.PLL.Bak", "PLL"},
      {"emp.fmb.bak.bak", "FMB"},
      {"emp.bak", "EMP"},
      {".bak", ""},
      {"empbak", "BAK"},
      {"emp.fmb.bak2", "AK2"},
      // The Forms converter's names, in any case, where the platform reads them.
      {"forms/ORDERS_fmb.xml", kConverterNamesAreModules ? "FMB" : "XML"},
      {"libs/UTIL_PLL.XML", kConverterNamesAreModules ? "PLL" : "XML"},
      {"stndrd20_olb.xml", kConverterNamesAreModules ? "OLB" : "XML"},
      {"main_mmb.xml.bak", kConverterNamesAreModules ? "MMB" : "XML"},
      {"_fmb.xml", "XML"},
      {"notes_txt.xml", "XML"},
      {"ORDERSfmb.xml", "XML"},
  };
  for (const auto& [path, kind] : cases) EXPECT_EQ(moduleKindOf(path), kind) << path;
}

// The wording follows the type that the caller passes and not the path, which is why library rows
// can name a.fmb. The text for a file in use says "Library" where the others say "PL/SQL Library".
TEST(ModuleLoading, FailureMessageIsThePrefixOfTheStatusFollowedByThePath) {
  struct Case {
    StatusCode code;
    ModuleType type;
    const char* message;
  };
  const Case cases[] = {
      {StatusCode::OutOfMemory, ModuleType::Form, "Not enough free Memory, Form a.fmb"},
      {StatusCode::OutOfMemory, ModuleType::Library, "Not enough free Memory, PL/SQL Library a.fmb"},
      {StatusCode::SubclassParentMissing, ModuleType::Form,
       "Subclassed Module could not be found, Form a.fmb"},
      {StatusCode::SubclassParentMissing, ModuleType::Library,
       "Subclassed Module could not be found, PL/SQL Library a.fmb"},
      {StatusCode::InUseByAnotherRun, ModuleType::Form, "Form In Use By Another Run: a.fmb"},
      {StatusCode::InUseByAnotherRun, ModuleType::Library, "Library In Use By Another Run: a.fmb"},
      {StatusCode::Failed, ModuleType::Form, "Could not Load Form a.fmb"},
      {StatusCode::Failed, ModuleType::Library, "Could not Load PL/SQL Library a.fmb"},
  };
  for (const auto& c : cases) EXPECT_EQ(loadFailureMessage(c.code, c.type, "a.fmb"), c.message) << c.message;
}

TEST(ModuleLoading, OpenLoadsByKindAndShowsEachFailure) {
  TempDir dir;
  fs::copy_file(formsFixture("units.pll"), dir.path() / "units.pll");
  fs::copy_file(formsFixture("every_list.fmb"), dir.path() / "form.fmb");
  writeFile(dir.path() / "notes.txt", "plain text");
  // No APPSTAND lies in the temporary directory, so this form parses but its block's parent cannot
  // be found, which has a status of its own.
  writeFile(dir.path() / "child.fmb",
            "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"C\"><Block Name=\"B\" "
            "ParentModule=\"APPSTAND\" ParentModuleType=\"12\" "
            "ParentFilename=\"APPSTAND\"/></FormModule></Module>");
  enum class Loaded { Form, Library, Nothing };
  struct Case {
    std::string path;
    // Empty for a path whose kind is neither form nor library; the message then speaks of a form.
    std::optional<ModuleType> type;
    Loaded loaded;
    StatusCode status;
    std::string message;  // empty: none shown
  };
  const Case cases[] = {
      {dir.file("units.pll"), ModuleType::Library, Loaded::Library, StatusCode::Ok, ""},
      {dir.file("form.fmb"), ModuleType::Form, Loaded::Form, StatusCode::Ok, ""},
      {dir.file("notes.txt"), std::nullopt, Loaded::Nothing, StatusCode::Failed,
       "Could not Load Form " + dir.file("notes.txt")},
      {dir.file("child.fmb"), ModuleType::Form, Loaded::Nothing, StatusCode::SubclassParentMissing,
       "Subclassed Module could not be found, Form " + dir.file("child.fmb")},
      {dir.file("missing.PLL"), ModuleType::Library, Loaded::Nothing, StatusCode::Failed,
       "Could not Load PL/SQL Library " + dir.file("missing.PLL")},
      {"", std::nullopt, Loaded::Nothing, StatusCode::Failed, "Could not Load Form "},
  };
  for (const auto& c : cases) {
    StoreSession s;
    RecordingUserInterface ui;
    // A failed open asks with OK and Cancel, so an answer has to be ready before the call. Cases
    // that load leave it unused.
    ui.scriptAnswers({MessageAnswer::Cancel});
    OpenedModule opened = openModule(s.store, ui, s.context, c.path, ModuleAccess::Read);
    // The type comes from the path and stays set when the load fails: missing.PLL is still a
    // library with no module behind it.
    EXPECT_EQ(opened.type, c.type) << c.path;
    EXPECT_EQ(opened.status.code(), c.status) << c.path;
    EXPECT_EQ(opened.formModule != nullptr, c.loaded == Loaded::Form) << c.path;
    EXPECT_EQ(opened.libraryModule != nullptr, c.loaded == Loaded::Library) << c.path;
    if (c.message.empty()) {
      EXPECT_TRUE(ui.messages.empty()) << c.path;
      continue;
    }
    // Exactly one message, and the test stops here otherwise, since front() of an empty list is
    // undefined.
    ASSERT_EQ(ui.messages.size(), 1u) << c.path;
    const MessageRequest& shown = ui.messages.front().request;
    EXPECT_EQ(shown.text, c.message);
    EXPECT_EQ(shown.caption, "Error");
    EXPECT_EQ(shown.owner, MessageOwner::None);
    EXPECT_EQ(shown.icon, MessageIcon::None);
    EXPECT_EQ(shown.buttons, MessageButtons::OkCancel);
  }

  // A limit of 16 bytes is below the size of the library, so the out-of-memory path runs without
  // using up any memory.
  StoreSession tight(ModuleStoreOptions{.maximumModuleBytes = 16, .searchPath = std::nullopt});
  RecordingUserInterface ui;
  OpenedModule opened = openModule(tight.store, ui, tight.context, dir.file("units.pll"), ModuleAccess::Read);
  EXPECT_EQ(opened.status.code(), StatusCode::OutOfMemory);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages.front().request.text,
            "Not enough free Memory, PL/SQL Library " + dir.file("units.pll"));
}

// An unchanged module must end as Done without touching its file, and a changed one must be
// written without any message.
TEST(ModuleLoading, FinishSavesOnlyChangedModulesAndReportsAFailedSave) {
  struct Case {
    const char* what;
    const char* file;
    bool changed;
    bool written;
  };
  const Case cases[] = {
      {"a changed form", "form.fmb", true, true},
      {"an unchanged form", "form.fmb", false, false},
      {"a changed library", "units.pll", true, true},
      {"an unchanged library", "units.pll", false, false},
  };
  for (const auto& c : cases) {
    TempDir dir;
    // One side is made a std::string because comparing two const char pointers would compare
    // addresses and not text.
    fs::copy_file(formsFixture(c.file == std::string("form.fmb") ? "every_list.fmb" : "units.pll"),
                  dir.path() / c.file);
    StoreSession s;
    RecordingUserInterface ui;
    // Opening for reading does not keep finishModule from writing: the changed cases below are
    // saved all the same.
    OpenedModule opened = openModule(s.store, ui, s.context, dir.file(c.file), ModuleAccess::Read);
    // Whether the file is written again shows in whether a new file took its place.
    const ino_t before = inodeOf(dir.file(c.file));
    EXPECT_EQ(finishModule(s.store, ui, s.context, opened, c.changed, dir.file(c.file)), StepEnd::Done)
        << c.what;
    EXPECT_EQ(inodeOf(dir.file(c.file)) != before, c.written) << c.what;
    EXPECT_TRUE(ui.messages.empty()) << c.what;
  }

  TempDir dir;
  fs::create_directory(dir.path() / "forms");
  fs::copy_file(formsFixture("every_list.fmb"), dir.path() / "forms" / "form.fmb");
  const std::string path = (dir.path() / "forms" / "form.fmb").string();
  StoreSession s;
  RecordingUserInterface ui;
  OpenedModule opened = openModule(s.store, ui, s.context, path, ModuleAccess::Read);
  // The directory moves away and a plain file takes its name, so nothing can be created under the
  // old path. This fails for any user, where a directory without write permission would not stop
  // root.
  fs::rename(dir.path() / "forms", dir.path() / "moved");
  writeFile(dir.path() / "forms", "");
  // The result tells the caller that the user has already seen the reason, so it need not be shown
  // again.
  EXPECT_EQ(finishModule(s.store, ui, s.context, opened, true, path), StepEnd::StoppedAndTold);
  ASSERT_EQ(ui.messages.size(), 1u);
  const MessageRequest& shown = ui.messages.front().request;
  EXPECT_EQ(shown.text, "Could not Save Form " + path);
  EXPECT_EQ(shown.caption, "Error");
  EXPECT_EQ(shown.owner, MessageOwner::None);
  // A failed save warns and offers only OK, unlike a failed open, which has no icon and can be
  // cancelled.
  EXPECT_EQ(shown.icon, MessageIcon::Warning);
  EXPECT_EQ(shown.buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace torvane::testing
