/*
 * Loads forms from disk through a StoreSession, in some tests adds an Alert, saves them and then
 * judges the outcome by what lies on disk: bytes, permissions, links and directory entries. The
 * save is given no path, so it goes back to where the form was loaded from, and a test prepares or
 * spoils that place before the call. Untouched forms, edited forms, writes that cannot succeed and
 * handles that must be refused each have their tests. A handle counts only with the store that
 * gave it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "FormsFixture.h"
#include "forms/PropertyCodes.h"
#include "support/StoreSession.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

namespace fs = std::filesystem;
using K = ObjectKind;

// Puts a CR before each LF, so "a\nb" becomes "a\r\nb". A CR already there is not looked for: text
// with CRLF line ends would come out with CR CR LF.
std::string withCarriageReturns(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST(StoreSave, WritesAnUnchangedFormBackByteForByte) {
  const std::string fixture = readFile(formsFixture("every_list.fmb"));
  struct Case {
    const char* what;
    std::string content;
    std::string expected;  // empty: the content itself
  };
  // Only the third case expects bytes other than its input: an Alert written with separate start
  // and end tags comes back self-closed although nothing was set. In the last case &co;, &#x41;
  // and the odd blanks must come back as spelled, so a save that wrote out decoded values would
  // fail.
  const Case cases[] = {
      {"as the exports write it", fixture, ""},
      {"with CRLF line ends", withCarriageReturns(fixture), ""},
      {"without declaration or final line end, an empty element self-closed",
       "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"F\"><Alert Name=\"A\"></Alert>"
       "<![CDATA[kept]]><?keep this?></FormModule></Module>",
       "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"F\"><Alert Name=\"A\"/>"
       "<![CDATA[kept]]><?keep this?></FormModule></Module>"},
      {"with a byte order mark, a comment and quotes",
       "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- before -->\n<Module "
       "xmlns=\"http://xmlns.oracle.com/Forms\">"
       "<FormModule Name=\"F\" Title=\"&quot;a&quot; &amp; 'b' &lt;c> &#x9;\"/></Module>\n\n",
       ""},
      {"spelled otherwise: quotes, blanks, references and an internal entity",
       "<!DOCTYPE Module [<!ENTITY co 'Co'>]>\n<Module xmlns='http://xmlns.oracle.com/Forms'>\n"
       "<FormModule  Name = 'F'\n   Title='say \"hi\" &#10;&co;&#x41;&gt;' \tComment=\"a\tb\"  ><Alert "
       "Name=\"A\" "
       "/></FormModule></Module>\n",
       ""},
  };
  for (const auto& c : cases) {
    TempDir dir;
    writeFile(dir.path() / "form.fmb", c.content);
    StoreSession s;
    ModuleHandle form = s.form(dir.file("form.fmb"));
    // ASSERT leaves the whole test at the first save that fails, so later cases do not run; the
    // EXPECTs below let them go on.
    ASSERT_TRUE(s.store.saveForm(s.context, form).ok()) << c.what;
    EXPECT_EQ(readFile(dir.path() / "form.fmb"), c.expected.empty() ? c.content : c.expected) << c.what;
    // A temporary file left behind by the save would show here as a second name.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"form.fmb"}) << c.what;
  }
}

// What the run sets is written as the exports write it; what it leaves stays as it was.
TEST(StoreSave, WritesWhatItSetsWellFormedAndKeepsTheRest) {
  TempDir dir;
  // Holds what a rewrite from decoded values would lose: single quotes, an entity reference, and a
  // CR LF and a tab written out, which a reader turns into blanks.
  const std::string kept = "<Alert Name='OLD' Title=\"&co; &#10;\r\n\t\"/>";
  writeFile(dir.path() / "form.fmb",
            "<!DOCTYPE Module [<!ENTITY co 'Co'>]>\n<Module xmlns=\"http://xmlns.oracle.com/Forms\">"
            "<FormModule Name=\"F\">" +
                kept + "</FormModule></Module>\n");
  StoreSession s;
  ModuleHandle form = s.form(dir.file("form.fmb"));
  ObjectHandle alert = nullptr;
  ASSERT_TRUE(s.store.createObject(K::Alert, s.context, form, alert, "NEW\x1b]0;x\x07\t & <\"q\">\n").ok());
  ASSERT_TRUE(s.store.saveForm(s.context, form).ok());
  const std::string saved = readFile(dir.path() / "form.fmb");
  EXPECT_NE(saved.find(kept), std::string::npos) << saved;
  // XML 1.0 allows no reference to ESC or BEL, so they are written in the exports' own form with
  // its ampersand escaped: 27 becomes &amp;#27; and 7 becomes &amp;#7;. The line feed goes the
  // same way, the tab becomes a plain &#x9;, and > needs no escape.
  EXPECT_NE(saved.find("Name=\"NEW&amp;#27;]0;x&amp;#7;&#x9; &amp; &lt;&quot;q&quot;>&amp;#10;\""),
            std::string::npos)
      << saved;
  // A second session reads the file afresh, so the names below come from the saved bytes and not
  // from the objects the first store still holds.
  StoreSession reloaded;
  ModuleHandle again = reloaded.form(dir.file("form.fmb"));
  // The order counts too: the created Alert follows the one that was already there.
  EXPECT_EQ(reloaded.names(K::FormModule, again, prop::Alerts, K::Alert),
            (std::vector<std::string>{"OLD", "NEW\x1b]0;x\x07\t & <\"q\">\n"}));
}

TEST(StoreSave, KeepsThePermissionsOfTheFileAndTheLinkToIt) {
  TempDir dir;
  fs::copy_file(formsFixture("every_list.fmb"), dir.path() / "real.fmb");
  // Mode 640 differs from the usual 644 and from the 600 of a private temporary file, so a new
  // file put in place without the old mode would be noticed.
  fs::permissions(dir.path() / "real.fmb",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The target is relative and so is resolved from the link's own directory, not from the current
  // one.
  fs::create_symlink("real.fmb", dir.path() / "link.fmb");
  StoreSession s;
  ModuleHandle form = s.form(dir.file("link.fmb"));
  ObjectHandle alert = nullptr;
  // The result may be dropped because the search for ADDED below fails if nothing was created.
  s.store.createObject(K::Alert, s.context, form, alert, "ADDED").ignore();
  ASSERT_TRUE(s.store.saveForm(s.context, form).ok());
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.fmb"));
  EXPECT_NE(readFile(dir.path() / "real.fmb").find("<Alert Name=\"ADDED\"/>"), std::string::npos);
  // The status call follows links, and the mask keeps the set-id and sticky bits, so these must be
  // unset as well.
  EXPECT_EQ(fs::status(dir.path() / "real.fmb").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(StoreSave, FailureLeavesTheOriginalAsItWasAndIsReported) {
  const std::string original = readFile(formsFixture("every_list.fmb"));
  struct Case {
    const char* what;
    // Done after the load: makes the place of the file unwritable (tests may run as root).
    void (*spoil)(const fs::path& directory);
    // Where the original is to be found afterwards.
    const char* kept;
  };
  // Neither obstacle rests on permissions, which would not stop root. In the first case the path
  // leads through a regular file, so nothing can be made there; in the second a file cannot be
  // renamed over a directory.
  const Case cases[] = {
      {"its directory replaced by a file",
       [](const fs::path& directory) {
         fs::rename(directory / "forms", directory / "moved");
         writeFile(directory / "forms", "");
       },
       "moved/form.fmb"},
      {"the file replaced by a directory",
       [](const fs::path& directory) {
         fs::rename(directory / "forms" / "form.fmb", directory / "kept.fmb");
         fs::create_directory(directory / "forms" / "form.fmb");
       },
       "kept.fmb"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    fs::create_directory(dir.path() / "forms");
    writeFile(dir.path() / "forms" / "form.fmb", original);
    StoreSession s;
    ModuleHandle form = s.form((dir.path() / "forms" / "form.fmb").string());
    ObjectHandle alert = nullptr;
    // The added Alert makes the bytes to be written differ from the original, so a write that
    // still reached the moved file would show in the comparison below.
    s.store.createObject(K::Alert, s.context, form, alert, "ADDED").ignore();
    c.spoil(dir.path());
    EXPECT_FALSE(s.store.saveForm(s.context, form).ok()) << c.what;
    EXPECT_EQ(readFile(dir.path() / c.kept), original) << c.what;
    // Holds for the second case only, where form.fmb is the directory put in the file's place. In
    // the first case forms is itself a file and has no entries to list.
    if (fs::is_directory(dir.path() / "forms")) {
      EXPECT_EQ(namesIn(dir.path() / "forms"), std::vector<std::string>{"form.fmb"})
          << "no temporary file left";
    }
  }
}

// Makes a directory current and removes it, for its lifetime; then the previous one is current again.
class RemovedCurrentDirectory {
 public:
  // The previous path is read before anything changes, since asking for the current path fails
  // once that directory is gone. For the same reason a second object made during the lifetime of
  // the first would throw here.
  explicit RemovedCurrentDirectory(const fs::path& directory) : previous_(fs::current_path()) {
    fs::create_directory(directory);
    fs::current_path(directory);
    // Removal comes after entering: POSIX lets an empty directory go while a process is in it, and
    // from then on relative paths lead nowhere.
    fs::remove(directory);
  }
  ~RemovedCurrentDirectory() { fs::current_path(previous_); }
  RemovedCurrentDirectory(const RemovedCurrentDirectory&) = delete;
  RemovedCurrentDirectory& operator=(const RemovedCurrentDirectory&) = delete;

 private:
  fs::path previous_;
};

// The temporary file goes beside the form: made in the current directory, it could not be
// renamed over a form on another file system, nor made at all where that directory is gone.
TEST(StoreSave, MakesItsTemporaryFileBesideTheFormWhateverTheCurrentDirectory) {
  TempDir dir, elsewhere;
  fs::copy_file(formsFixture("every_list.fmb"), dir.path() / "form.fmb");
  // Declared after both temporary directories and so destroyed before them: the previous directory
  // is current again by the time they are cleaned up.
  RemovedCurrentDirectory current(elsewhere.path() / "gone");
  StoreSession s;
  ModuleHandle form = s.form(dir.file("form.fmb"));
  ObjectHandle alert = nullptr;
  s.store.createObject(K::Alert, s.context, form, alert, "ADDED").ignore();
  ASSERT_TRUE(s.store.saveForm(s.context, form).ok());
  EXPECT_NE(readFile(dir.path() / "form.fmb").find("<Alert Name=\"ADDED\"/>"), std::string::npos);
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"form.fmb"});
}

TEST(StoreSave, RefusesLibrariesAndObjectsThatAreNoForm) {
  TempDir dir;
  fs::copy_file(formsFixture("units.pll"), dir.path() / "units.pll");
  StoreSession s;
  ModuleHandle library = s.library(dir.file("units.pll"));
  // Loaded straight from the shared fixture, not from a copy, so a save of it that went through
  // would write into the fixture itself. Each save below must be refused.
  ModuleHandle form = s.form(formsFixture("every_list.fmb"));
  ObjectHandle block = s.named(K::FormModule, form, prop::Blocks, K::Block, "EMP");
  // With the file gone, any write of the library would make it exist again, which the check after
  // the save looks for.
  fs::remove(dir.path() / "units.pll");
  EXPECT_FALSE(s.store.saveForm(s.context, library).ok());
  EXPECT_FALSE(fs::exists(dir.path() / "units.pll")) << "libraries are never written";
  EXPECT_FALSE(s.store.saveForm(s.context, block).ok());
  EXPECT_FALSE(s.store.saveForm(s.context, nullptr).ok());
  // The form is still loaded and valid in the first session, so only its belonging to another
  // store can be the ground for this refusal.
  StoreSession other;
  EXPECT_FALSE(other.store.saveForm(other.context, form).ok()) << "a module of another store";
}

}  // namespace
}  // namespace torvane::testing
