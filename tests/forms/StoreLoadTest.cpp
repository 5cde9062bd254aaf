/*
 * Writes small module files into temporary directories, loads them through a store session and
 * checks the status code, the reason text and the module handle that come back. Loads that may
 * fail mostly go through one helper, which first plants a non-null handle so that a null
 * afterwards must come from the load. Several tests run a table of cases: some keep one session
 * across the rows, so that what earlier loads left behind is tested too, others give each row new
 * directories and a new session. The last test also changes FORMS60_PATH for the whole process and
 * puts it back at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "FormsFixture.h"
#include "forms/PropertyCodes.h"
#include "support/StoreSession.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

using K = ObjectKind;

// A form and a library that are both well-formed and in the right namespace, so when each is
// loaded as the other kind, only the kind can be the reason for the failure.
constexpr const char* kForm =
    "<?xml version = '1.0' encoding = 'UTF-8'?>\n"
    "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"F\"/></Module>\n";
constexpr const char* kLibrary =
    "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><LibraryModule Name=\"L\"/></Module>";

// The address of a static is non-null and stays valid for the whole run. It stands for a handle
// left over from earlier and is only meant to be compared, as it points to no module.
ObjectHandle stale() {
  static int marker;
  return reinterpret_cast<ObjectHandle>(&marker);
}

Status load(FormsApi& api, ContextHandle context, const std::string& path, bool library,
            ModuleHandle& module) {
  // Without this, a load that failed and left its output untouched could pass the null checks by
  // luck.
  module = stale();
  return library ? api.loadLibrary(context, module, path) : api.loadForm(context, module, path);
}

// A form whose block is subclassed from a parent module file.
std::string subclassedForm(const std::string& parentFilename, const std::string& parentModuleType) {
  // The arguments are pasted into the attributes unescaped, so they must hold no quotes,
  // ampersands or angle brackets. In the tables below, type 12 goes with a parent file ending in
  // .fmb and type 25 with one ending in .olb.
  return "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"CHILD\">"
         "<Block Name=\"B\" ParentModule=\"P\" ParentModuleType=\"" +
         parentModuleType + "\" ParentType=\"29\" ParentName=\"B\" ParentFilename=\"" + parentFilename +
         "\"/></FormModule></Module>";
}

// Shared by the cases that parse as XML but have the wrong root, namespace, number of modules or
// kind of module: the store gives one reason for them all.
constexpr const char* kNotAForm =
    "not a Forms module: no lone FormModule in a Module root of the namespace http://xmlns.oracle.com/Forms";

TEST(LoadStatus, FailsForWhatIsNoModuleFileOfTheKindAskedAndTheStoreSaysWhy) {
  TempDir dir;
  struct Case {
    const char* what;
    std::string path;
    // No value means that no file is written, while an empty string writes a file of no bytes. The
    // two must fail with different reasons.
    std::optional<std::string> content;
    bool library;
    const char* failure;
  };
  // The position in the mismatch case can be counted from its text: the closing Module tag is on
  // the third line, and column 3 is the first letter of its name, after the two characters that
  // open the tag.
  const Case cases[] = {
      {"a missing file", dir.file("missing.fmb"), std::nullopt, false, "no such file"},
      {"an empty path", "", std::nullopt, false, "no such file"},
      {"a directory", dir.path().string(), std::nullopt, false, "it is a directory"},
      {"an empty file", dir.file("empty.fmb"), "", false, "the file is empty"},
      {"text that is not well-formed", dir.file("broken.fmb"),
       "<Module xmlns=\"http://xmlns.oracle.com/Forms\">\n  <FormModule Name=\"F\">\n</Module>", false,
       "not well-formed XML: Start-end tags mismatch at line 3, column 3"},
      {"a root other than Module", dir.file("root.fmb"),
       "<Forms xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"F\"/></Forms>", false, kNotAForm},
      {"a Module outside the Forms namespace", dir.file("plain.fmb"),
       "<Module><FormModule Name=\"F\"/></Module>", false, kNotAForm},
      {"a Module without a module", dir.file("none.fmb"), "<Module xmlns=\"http://xmlns.oracle.com/Forms\"/>",
       false, kNotAForm},
      {"a Module with two forms", dir.file("two.fmb"),
       "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"A\"/><FormModule "
       "Name=\"B\"/></Module>",
       false, kNotAForm},
      {"a library loaded as a form", dir.file("lib.fmb"), kLibrary, false, kNotAForm},
      {"a form loaded as a library", dir.file("form.pll"), kForm, true,
       "not a Forms module: no lone LibraryModule in a Module root of the namespace "
       "http://xmlns.oracle.com/Forms"},
  };
  // One session serves every case in both passes, so a failure must not spoil the loads after it.
  StoreSession s;
  for (const auto& c : cases)
    if (c.content) writeFile(c.path, *c.content);
  // A module read ahead on another thread fails as it does when it is read on the load.
  for (const bool readAhead : {false, true})
    for (const auto& c : cases) {
      // The kind must be the one that the load then asks for, since what was read ahead as another
      // kind is not used by the load.
      if (readAhead) s.store.readAhead(c.path, c.library ? K::LibraryModule : K::FormModule);
      ModuleHandle module;
      const Status status = load(s.store, s.context, c.path, c.library, module);
      EXPECT_EQ(status.code(), StatusCode::Failed) << c.what << readAhead;
      EXPECT_EQ(module, nullptr) << c.what;
      EXPECT_EQ(status.reason(), c.failure) << c.what << readAhead;
    }
  ModuleHandle module;
  // The fixture itself loads in other tests, so the failure here comes from the null context
  // alone.
  EXPECT_EQ(load(s.store, nullptr, formsFixture("every_list.fmb"), false, module).code(), StatusCode::Failed)
      << "no context";
}

TEST(LoadStatus, IsOkForFormsAndLibrariesEvenPrefixedOrWithLatinOneBytes) {
  TempDir dir;
  // Real exports declare UTF-8 and may still hold Latin-1 letters.
  const std::string latinOne =
      "<?xml version = '1.0' encoding = 'UTF-8'?>\n<Module xmlns=\"http://xmlns.oracle.com/Forms\">\n"
      "   <FormModule Name=\"P\xC1GINA\" Title=\"Cr\xE9"
      "dito\"/>\n</Module>\n";
  // The bytes C1 and E9, each followed here by a plain letter, are not valid UTF-8, so a reader
  // that trusted the XML declaration would reject this file.
  writeFile(dir.path() / "latin.fmb", latinOne);
  writeFile(dir.path() / "prefixed.fmb",
            "<f:Module xmlns:f=\"http://xmlns.oracle.com/Forms\"><f:FormModule f:Name=\"PF\">"
            "<f:Alert f:Name=\"A\"/></f:FormModule></f:Module>");
  StoreSession s;
  ModuleHandle latin = s.form(dir.file("latin.fmb"));
  EXPECT_EQ(s.name(K::FormModule, latin), "P\xC1GINA");
  // The literal is split after E9 because the next letter, d, is also a hex digit and would be
  // taken into the escape.
  EXPECT_EQ(s.text(K::FormModule, latin, prop::Title),
            "Cr\xE9"
            "dito");
  // Nothing was changed since the load, so the save must give back the file byte for byte, with
  // its line breaks, its spacing and its Latin-1 letters.
  EXPECT_TRUE(s.store.saveForm(s.context, latin).ok());
  EXPECT_EQ(readFile(dir.path() / "latin.fmb"), latinOne) << "the bytes are kept as they are";

  // The prefix stands on the attributes as well as on the elements, so both have to be matched
  // without it for the alert's name to be found.
  ModuleHandle prefixed = s.form(dir.file("prefixed.fmb"));
  EXPECT_EQ(s.names(K::FormModule, prefixed, prop::Alerts, K::Alert), std::vector<std::string>{"A"});
  s.library(formsFixture("units.pll"));
}

TEST(LoadStatus, IsOutOfMemoryForAModuleLargerThanTheMemoryAllowed) {
  // The limit is taken from the fixture's real size, so the test still probes the exact boundary
  // when the fixture is edited.
  const auto size = std::filesystem::file_size(formsFixture("every_list.fmb"));
  // One byte under the file's size must refuse it. The second session below allows exactly that
  // size and must load it, so the limit is inclusive.
  StoreSession tight(ModuleStoreOptions{.maximumModuleBytes = size - 1, .searchPath = std::nullopt});
  ModuleHandle module;
  const Status status = load(tight.store, tight.context, formsFixture("every_list.fmb"), false, module);
  EXPECT_EQ(status.code(), StatusCode::OutOfMemory);
  EXPECT_EQ(module, nullptr);
  EXPECT_EQ(status.reason(), "it is larger than the limit of " + std::to_string(size - 1) + " bytes");
  // The same session is used again to show that the refusal concerns one module and does not block
  // the store. This needs units.pll to be smaller than every_list.fmb.
  EXPECT_EQ(load(tight.store, tight.context, formsFixture("units.pll"), true, module).code(), StatusCode::Ok)
      << "a smaller one still loads";

  StoreSession enough(ModuleStoreOptions{.maximumModuleBytes = size, .searchPath = std::nullopt});
  EXPECT_EQ(load(enough.store, enough.context, formsFixture("every_list.fmb"), false, module).code(),
            StatusCode::Ok);
}

TEST(LoadStatus, IsSubclassParentMissingWhenAParentModuleFileIsNowhereToBeFound) {
  struct Case {
    const char* what;
    std::string parentFilename;
    std::string parentModuleType;
    std::string besideModule;  // a file put beside the module, if any
    std::string inSearchPath;  // a file put in the second search directory, if any
    StatusCode status;
    // Left empty in the rows that succeed, where it is not read.
    const char* missing = "";  // the file name that the failure names
  };
  // The name looked for is the recorded one without its directory, with the extension of its type
  // added if it has none, compared without regard to case. So stndrd20 with type 25 becomes
  // stndrd20.olb and is met by STNDRD20.OLB, or by the converter's form of it, stndrd20_OLB.xml. A
  // bare APPSTAND or a stndrd20.fmb does not count, as the extension is part of the match.
  const Case cases[] = {
      {"a form found beside it, .fmb added, case ignored", "APPSTAND", "12", "appstand.FMB", "",
       StatusCode::Ok},
      {"an object library found beside it, .olb added", "stndrd20", "25", "STNDRD20.OLB", "", StatusCode::Ok},
      {"a file named with its extension", "stndrd20.olb", "25", "stndrd20.olb", "", StatusCode::Ok},
      {"a file in the search path", "stndrd20.olb", "25", "", "StNdRd20.olb", StatusCode::Ok},
      {"the converter's name beside it", "stndrd20", "25", "stndrd20_OLB.xml", "", StatusCode::Ok},
      {"the converter's name in the search path", "stndrd20.olb", "25", "", "STNDRD20_olb.xml",
       StatusCode::Ok},
      {"the converter's name of another type", "stndrd20", "25", "stndrd20_fmb.xml", "",
       StatusCode::SubclassParentMissing, "stndrd20.olb"},
      {"a parent recorded with a directory", "C:\\forms\\lib\\stndrd20.olb", "25", "stndrd20.olb", "",
       StatusCode::Ok},
      {"no file anywhere", "APPSTAND", "12", "", "", StatusCode::SubclassParentMissing, "APPSTAND.fmb"},
      {"a file without the extension its type adds", "APPSTAND", "12", "APPSTAND", "",
       StatusCode::SubclassParentMissing, "APPSTAND.fmb"},
      {"a file of another type", "stndrd20", "25", "stndrd20.fmb", "", StatusCode::SubclassParentMissing,
       "stndrd20.olb"},
  };
  for (const auto& c : cases) {
    // New directories for each case keep one row's parent file from satisfying the next row.
    TempDir modules, first, second;
    writeFile(modules.path() / "child.fmb", subclassedForm(c.parentFilename, c.parentModuleType));
    // The parent file is left empty, so these loads succeed on its presence alone and do not
    // depend on its content.
    if (!c.besideModule.empty()) writeFile(modules.path() / c.besideModule, "");
    // The file goes into the second directory while the first stays empty, so the search has to go
    // on past a directory without a match.
    if (!c.inSearchPath.empty()) writeFile(second.path() / c.inSearchPath, "");
    StoreSession s(ModuleStoreOptions{.searchPath = first.path().string() + ";" + second.path().string()});
    ModuleHandle module;
    const Status status = load(s.store, s.context, modules.file("child.fmb"), false, module);
    EXPECT_EQ(status.code(), c.status) << c.what;
    // The handle is null exactly when the load fails.
    EXPECT_EQ(module == nullptr, c.status != StatusCode::Ok) << c.what;
    if (c.status != StatusCode::Ok) {
      // The reason lists the directories in a fixed order: the module's own first, then the search
      // path as written. The file name keeps the case in which the parent was recorded and shows
      // the added extension, as in APPSTAND.fmb.
      EXPECT_EQ(status.reason(), std::string("the parent module file ") + c.missing + " is in none of " +
                                     modules.path().string() + ", " + first.path().string() + ", " +
                                     second.path().string())
          << c.what;
    }
    // A failed load leaves the context as it was, ready for the next module.
    if (c.status != StatusCode::Ok) s.form(formsFixture("every_list.fmb"));
  }
}

// What an entry of the module's directory named as the parent is: a directory, or a link to
// one, is no parent module file; a link to a file, or to nothing, is listed as one.
TEST(LoadStatus, CountsAsParentModuleFilesTheEntriesThatAreNoDirectories) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    // The entry is the path to create beside the module, and the other argument is a separate
    // directory for link targets, so that a target is not itself found as the parent. Lambdas
    // without captures convert to this plain function pointer.
    void (*make)(const fs::path& entry, const fs::path& elsewhere);
    StatusCode status;
  } cases[] = {
      {"a file", [](const fs::path& entry, const fs::path&) { writeFile(entry, ""); }, StatusCode::Ok},
      {"a directory", [](const fs::path& entry, const fs::path&) { fs::create_directory(entry); },
       StatusCode::SubclassParentMissing},
      {"a link to a file",
       [](const fs::path& entry, const fs::path& elsewhere) {
         writeFile(elsewhere / "parent", "");
         fs::create_symlink(elsewhere / "parent", entry);
       },
       StatusCode::Ok},
      {"a link to a directory",
       [](const fs::path& entry, const fs::path& elsewhere) {
         fs::create_directory_symlink(elsewhere, entry);
       },
       StatusCode::SubclassParentMissing},
      {"a link to nothing",
       [](const fs::path& entry, const fs::path& elsewhere) {
         // The target is not created, so the link dangles. It still counts, which means that the
         // store must not require the entry to open or resolve.
         fs::create_symlink(elsewhere / "gone", entry);
       },
       StatusCode::Ok},
  };
  for (const auto& c : cases) {
    TempDir modules, elsewhere;
    writeFile(modules.path() / "child.fmb", subclassedForm("APPSTAND", "12"));
    // The entry is spelled AppStand while the form records APPSTAND, so on a file system that
    // heeds case it is found by comparing names, not by opening the recorded one.
    c.make(modules.path() / "AppStand.fmb", elsewhere.path());
    StoreSession s;
    ModuleHandle module;
    EXPECT_EQ(load(s.store, s.context, modules.file("child.fmb"), false, module).code(), c.status) << c.what;
  }
}

// The walk for parent modules ends at the last ParentFilename that the bytes spell: a missing
// parent named after a found one, or after an empty name, is still told.
TEST(LoadStatus, TellsAMissingParentNamedByTheLastOfSeveralElements) {
  auto block = [](const std::string& name, const std::string& attributes) {
    return "<Block Name=\"" + name + "\" " + attributes + "/>";
  };
  // Only appstand.fmb is written below, so the first set of attributes resolves and the second,
  // whose name becomes GONE.fmb, does not.
  const std::string found = "ParentModuleType=\"12\" ParentFilename=\"APPSTAND\"";
  const std::string missing = "ParentModuleType=\"12\" ParentFilename=\"GONE\"";
  // In each failing row the missing parent comes last, after something that could end the walk too
  // early: a parent that was found, an empty name, or the attribute's name used as the text of a
  // title.
  const struct {
    const char* what;
    std::string blocks;
    StatusCode status;
  } cases[] = {
      {"a found parent, then a missing one", block("A", found) + block("B", missing),
       StatusCode::SubclassParentMissing},
      {"an empty name, then a missing one", block("A", "ParentFilename=\"\"") + block("B", missing),
       StatusCode::SubclassParentMissing},
      {"the name spelled in a title, then a missing one",
       block("A", "Title=\"ParentFilename\"") + block("B", missing), StatusCode::SubclassParentMissing},
      {"a missing one in a trigger below a found one",
       "<Block Name=\"A\" " + found + "><Trigger Name=\"T\" " + missing + "/></Block>",
       StatusCode::SubclassParentMissing},
      {"found parents only", block("A", found) + block("B", found), StatusCode::Ok},
  };
  for (const auto& c : cases) {
    TempDir modules;
    writeFile(modules.path() / "appstand.fmb", "");
    writeFile(modules.path() / "child.fmb",
              "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"C\">" + c.blocks +
                  "</FormModule></Module>");
    StoreSession s;
    ModuleHandle module;
    const Status status = load(s.store, s.context, modules.file("child.fmb"), false, module);
    EXPECT_EQ(status.code(), c.status) << c.what;
    if (c.status != StatusCode::Ok) {
      // Only the module's directory is expected in the reason. A session made without options
      // follows FORMS60_PATH, so this holds as long as that variable adds no directory.
      EXPECT_EQ(status.reason(), "the parent module file GONE.fmb is in none of " + modules.path().string())
          << c.what;
    }
  }
}

// The store keeps what it listed of a directory across loads; a parent module that comes or
// goes between two loads is seen by the second, as it would be by a store just made.
TEST(LoadStatus, FollowsParentModulesThatComeAndGoBetweenLoads) {
  TempDir modules;
  writeFile(modules.path() / "child.fmb", subclassedForm("APPSTAND", "12"));
  // This form names itself as its parent, so its load succeeds at every step whatever happens to
  // appstand.fmb.
  writeFile(modules.path() / "other.fmb", subclassedForm("other", "12"));
  StoreSession s;
  ModuleHandle module;
  // The steps build on each other and their order matters: each starts from the directory as the
  // one before left it. A null name means that nothing is created or removed.
  const struct {
    const char* step;
    const char* create;
    const char* remove;
    StatusCode status;
  } steps[] = {
      {"nothing there", nullptr, nullptr, StatusCode::SubclassParentMissing},
      {"the parent put there", "appstand.fmb", nullptr, StatusCode::Ok},
      {"another file put there", "unrelated.fmb", nullptr, StatusCode::Ok},
      {"the parent taken away", nullptr, "appstand.fmb", StatusCode::SubclassParentMissing},
      {"the parent back under another case", "AppStand.FMB", nullptr, StatusCode::Ok},
  };
  for (const auto& step : steps) {
    if (step.create) writeFile(modules.path() / step.create, "");
    // The name must be spelled as it was created, since removing a file that is not there is no
    // error and the step would then change nothing.
    if (step.remove) std::filesystem::remove(modules.path() / step.remove);
    EXPECT_EQ(load(s.store, s.context, modules.file("child.fmb"), false, module).code(), step.status)
        << step.step;
    // This second load follows at once in the same directory, with no change in between, so it
    // also covers a listing that was kept from the load before.
    EXPECT_EQ(load(s.store, s.context, modules.file("other.fmb"), false, module).code(), StatusCode::Ok)
        << step.step << ": a module that is its own parent";
  }
}

// The name is the only thing that differs between these forms, so reading it back tells which
// content of a file a load has given. It is pasted in unescaped.
std::string namedForm(const std::string& name) {
  return "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"" + name + "\"/></Module>";
}

// What is read ahead is what a load then gives, loads of other modules in between; it is read
// again for a load to change, under the lock, and dropped with any context destroyed (the file
// changes straight after the read ahead began, which may have read it already).
TEST(ReadAhead, GivesTheModuleOfItsLoadUnlessItMustBeReadAgain) {
  TempDir dir;
  const std::string a = dir.file("a.fmb"), b = dir.file("b.fmb");
  writeFile(a, namedForm("A"));
  writeFile(b, namedForm("B"));
  StoreSession s;
  ModuleHandle module;

  // The load of the other file comes first, to show that it neither takes nor drops what was read
  // ahead here.
  s.store.readAhead(b, K::FormModule);
  EXPECT_EQ(s.name(K::FormModule, s.form(a)), "A");
  EXPECT_EQ(s.name(K::FormModule, s.form(b)), "B");
  // The load above used up what was read ahead, so this one has to go to the file and see the new
  // name.
  writeFile(b, namedForm("CHANGED"));
  EXPECT_EQ(s.name(K::FormModule, s.form(b)), "CHANGED") << "taken once";

  s.store.readAhead(a, K::FormModule);
  writeFile(a, namedForm("CHANGED"));
  // A load to change must not hand out content from before the lock, so the name written after the
  // read ahead began has to appear. The assertion stops the test on failure, as the handle is used
  // next.
  ASSERT_TRUE(s.store.loadFormToChange(s.context, module, a).ok());
  EXPECT_EQ(s.name(K::FormModule, module), "CHANGED");

  s.store.readAhead(a, K::FormModule);
  writeFile(a, namedForm("AGAIN"));
  // This context has no part in the read ahead. Destroying it must still drop what was read, so
  // that the load in the first context sees the new content.
  ContextHandle other = nullptr;
  ASSERT_TRUE(s.store.createContext(other, ContextAttributes{}).ok());
  ASSERT_TRUE(s.store.destroyContext(other).ok());
  EXPECT_EQ(s.name(K::FormModule, s.form(a)), "AGAIN");

  // The file holds a form, so reading it as a library fails. The load as a form must not be given
  // that failure and has to read the file for itself.
  s.store.readAhead(a, K::LibraryModule);
  EXPECT_EQ(s.name(K::FormModule, s.form(a)), "AGAIN") << "read ahead as another kind";
}

// Split on ";" and on ":", so that a path written for Windows or for here works; empty parts
// are skipped.
TEST(LoadStatus, LooksForParentModulesInEveryDirectoryOfFormsSixtyPath) {
  TempDir modules, first, second, third;
  const char* saved = std::getenv("FORMS60_PATH");
  // Copied into a string because the pointer from getenv may no longer be valid once setenv or
  // unsetenv has run.
  const std::string previous = saved ? saved : "";
  // Mixes both separators and has an empty part at the start and another between the two
  // semicolons. If an empty part ended the list, the directories after it would not be searched.
  const std::string path =
      ";" + first.path().string() + ":" + second.path().string() + ";;" + third.path().string();
  const TempDir* directories[] = {&first, &second, &third};
  // Made before the variable is set, so the store has to read FORMS60_PATH when it loads, not when
  // it is created.
  StoreSession s;
  for (const TempDir* directory : directories) {
    // Naming the parent after its directory gives each round a file of its own, so a round
    // succeeds only if the search reaches that directory.
    const std::string parent = directory->path().filename().string() + ".olb";
    writeFile(directory->path() / parent, "");
    writeFile(modules.path() / "child.fmb", subclassedForm(parent, "25"));
    ModuleHandle module;
    ::setenv("FORMS60_PATH", path.c_str(), 1);
    EXPECT_EQ(load(s.store, s.context, modules.file("child.fmb"), false, module).code(), StatusCode::Ok)
        << parent << " along " << path;
    ::unsetenv("FORMS60_PATH");
    // The same load without the variable must fail, which shows that the store keeps no
    // directories from the earlier path and that the parent was found through it.
    EXPECT_EQ(load(s.store, s.context, modules.file("child.fmb"), false, module).code(),
              StatusCode::SubclassParentMissing)
        << parent;
  }
  // If the variable was not set before, the loop has already left it unset. The checks above are
  // expectations, not assertions, so a failed one does not skip this.
  if (saved) ::setenv("FORMS60_PATH", previous.c_str(), 1);
}

}  // namespace
}  // namespace torvane::testing
