/*
 * Runs copyReferenceCommand and the name list filler on form files in a scratch directory, then
 * checks what they leave behind. The TemplateTest fixture holds the template's path and turns a
 * test's arguments into a command request. The command writes the changed forms to disk, starts
 * the log afresh and reports through a recording user interface. The tests compare log, messages
 * and file bytes, and load saved forms through a new StoreSession to look at the objects. Tests
 * that depend on FORMS60_PATH build their own store and environment, because the search path is an
 * option of the store.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "OperationsTestBase.h"
#include "forms/PropertyCodes.h"
#include "kit/ObservingFormsApi.h"
#include "support/StoreSession.h"
#include "template/TemplateCommand.h"
#include "template/TemplateNames.h"

namespace torvane::testing {
namespace {

using Names = std::vector<std::string>;

// The Template page's Name list: sorted, as the control keeps it.
class SortedList : public ListControl {
 public:
  void clearEntries() override { entries.clear(); }
  void addEntry(const std::string& entry) override { entries.insert(entry); }
  // A multiset keeps duplicates, so a name that the code under test adds twice makes a comparison
  // fail instead of vanishing.
  std::multiset<std::string> entries;
};

class TemplateTest : public OperationsTest {
 protected:
  // The base class is constructed first, so fixture can already be called in this initializer.
  TemplateTest() : templatePath(fixture("EVERY.fmb")) {}

  // The type goes through parseObjectType, so a test can also pass a text that is no template
  // type, such as ITEM, and see how the command takes it.
  CommandOutcome run(const std::string& type, const std::string& name, TemplateMode mode, bool overwrite,
                     const std::vector<std::string>& modules) {
    return copyReferenceCommand(env, {templatePath, parseObjectType(type), name, mode, overwrite}, modules);
  }

  // Not const: some tests point it at a moved, handwritten or missing template before they call
  // the command.
  std::string templatePath;
};

TEST_F(TemplateTest, CopiesIntoTheFormsWithoutTheObjectInAnyCaseAndLeavesTheOthersAlone) {
  // FIRST lacks the block EMP, SECOND holds it, and THIRD holds it in lower case.
  const std::string first = fixture("FIRST.fmb");
  const std::string second = fixture("SECOND.fmb");
  const std::string third = fixture("THIRD.fmb");
  const std::string secondBefore = readFile(second);
  const std::string thirdBefore = readFile(third);
  // Equal bytes alone would not show that SECOND was written again with the same content, so its
  // time stamp is compared too.
  const auto modified = std::filesystem::last_write_time(second);
  // The name is given in lower case, yet the log and the new block carry the template's spelling,
  // EMP.
  const auto outcome = run("BLOCK", "emp", TemplateMode::Copy, false, {first, second, third});
  // The two forms that already hold the block get no header and no entry in the log.
  EXPECT_EQ(logText(), header(first) + "COPY BLOCK ===> EMP\n\n");
  EXPECT_EQ(ui.shownResults, std::vector<std::string>{logText()});
  EXPECT_EQ(readFile(second), secondBefore);
  EXPECT_EQ(std::filesystem::last_write_time(second), modified);
  EXPECT_EQ(readFile(third), thirdBefore) << "a form holding the block as emp";
  // Loads the saved file in a separate session, so these checks see what reached the disk and not
  // what the command held in memory.
  StoreSession copied(first);
  const ObjectHandle block = copied.named(ObjectKind::Block, prop::Blocks, "EMP");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(copied.text(ObjectKind::Block, block, prop::WhereClause), "deptno = 10");
  // The where clause and the item came along, but no link to the template did: that is what sets
  // Copy apart from Reference.
  EXPECT_FALSE(copied.isSubclassed(ObjectKind::Block, block));
  EXPECT_EQ(copied.names(ObjectKind::Block, block, prop::Items, ObjectKind::Item), Names{"EMPNO"});
  EXPECT_TRUE(outcome.ran && !outcome.trouble);
  // Entries count the objects written, not the forms listed: three forms give one entry.
  EXPECT_EQ(outcome.entries, 1);
}

// The template holds the package EMP_PKG twice: its header as Emp_Pkg, then its body as EMP_PKG.
TEST_F(TemplateTest, APackagesSpecAndBodyTravelTogetherEachUnderItsStoredName) {
  // The form's own header is spelled emp_pkg, unlike the template's Emp_Pkg, so the unit names
  // afterwards tell whether it was kept or replaced.
  const std::string specOnly =
      "<?xml version = '1.0' encoding = 'UTF-8'?>\n"
      "<Module version=\"122010400\" xmlns=\"http://xmlns.oracle.com/Forms\">\n"
      "   <FormModule Name=\"SPEC_ONLY\">\n"
      "      <ProgramUnit Name=\"emp_pkg\" ProgramUnitType=\"Package Spec\" ProgramUnitText=\"own spec\"/>\n"
      "   </FormModule>\n"
      "</Module>\n";
  // With overwrite off, header and body are decided separately: a form that holds only the header
  // keeps it and still gets the body. With overwrite on, one OVERWRITE line covers the name,
  // followed by an entry for each of the two units.
  const struct {
    const char* what;
    bool holdsSpec;
    TemplateMode mode;
    bool overwrite;
    // The log text expected after the form's header line.
    std::string entries;
    Names units;  // the form's program units afterwards
  } cases[] = {
      {"copied into a form without it",
       false,
       TemplateMode::Copy,
       false,
       "COPY PROGRAM UNIT Emp_Pkg\n\nCOPY PROGRAM UNIT EMP_PKG\n\n",
       {"Emp_Pkg", "EMP_PKG"}},
      {"referenced into a form without it",
       false,
       TemplateMode::Reference,
       false,
       "REFERENCE PROGRAM UNIT ===> Emp_Pkg\n\nREFERENCE PROGRAM UNIT ===> EMP_PKG\n\n",
       {"Emp_Pkg", "EMP_PKG"}},
      {"a form with the package header only receives the body",
       true,
       TemplateMode::Copy,
       false,
       "COPY PROGRAM UNIT EMP_PKG\n\n",
       {"emp_pkg", "EMP_PKG"}},
      {"overwrite replaces the package header with both",
       true,
       TemplateMode::Copy,
       true,
       "OVERWRITE PROGRAM UNIT\nCOPY PROGRAM UNIT Emp_Pkg\n\nCOPY PROGRAM UNIT EMP_PKG\n\n",
       {"Emp_Pkg", "EMP_PKG"}},
  };
  for (const auto& c : cases) {
    // Every case writes the same path anew, so no units of an earlier case are left in it.
    const std::string form = dir.file("TARGET.fmb");
    if (c.holdsSpec)
      writeFile(form, specOnly);
    else
      fixture("FIRST.fmb", "TARGET.fmb");
    const auto outcome = run("PROGRAM UNIT", "EMP_PKG", c.mode, c.overwrite, {form});
    EXPECT_EQ(logText(), header(form) + c.entries) << c.what;
    EXPECT_FALSE(outcome.trouble) << c.what;
    StoreSession saved(form);
    EXPECT_EQ(saved.names(ObjectKind::ProgramUnit, prop::ProgramUnits), c.units) << c.what;
    // Both units match EMP_PKG when case is ignored. The text check below makes sure that the
    // handle is the body's and that the body did not take the header's text.
    const ObjectHandle body = saved.named(ObjectKind::ProgramUnit, prop::ProgramUnits, "EMP_PKG");
    ASSERT_NE(body, nullptr) << c.what;
    EXPECT_EQ(saved.text(ObjectKind::ProgramUnit, body, prop::ProgramUnitText),
              "package body emp_pkg is\nend;")
        << c.what;
  }
}

// For other types, an object missing from the template stops the run. An attachment needs no more
// than the library's name, so NOT_IN_TEMPLATE must succeed just as EMP does.
TEST_F(TemplateTest, ALibraryIsAttachedByNameWhetherOrNotTheTemplateHoldsIt) {
  for (const char* name : {"EMP", "NOT_IN_TEMPLATE"}) {
    // A fresh FIRST for each name; otherwise the second pass would find the library of the first
    // pass in the list as well.
    const std::string form = fixture("FIRST.fmb");
    const auto outcome = run("LIBRARY", name, TemplateMode::Reference, false, {form});
    EXPECT_TRUE(ui.messages.empty()) << name;
    EXPECT_EQ(logText(), header(form) + "REFERENCE ATTACHED LIBRARY ===> " + name + "\n\n");
    EXPECT_EQ(StoreSession(form).names(ObjectKind::AttachedLibrary, prop::AttachedLibraries), Names{name});
    EXPECT_FALSE(outcome.trouble) << name;
  }
}

// A referencing form is opened again only where its parent module is found: beside it or in
// FORMS60_PATH. A Reference that would leave a form that cannot be opened changes no form.
TEST_F(TemplateTest, ReferenceIsRefusedWholeWhenAFormWouldNotFindTheTemplate) {
  namespace fs = std::filesystem;
  const fs::path elsewhere = dir.path() / "templates";
  const fs::path other = dir.path() / "other";
  fs::create_directories(elsewhere);
  fs::create_directories(other);
  // The template leaves the common directory, so that being beside it and being apart from it
  // become different situations.
  fs::rename(templatePath, elsewhere / "EVERY.fmb");
  templatePath = (elsewhere / "EVERY.fmb").string();
  const std::string beside = (elsewhere / "BESIDE.fmb").string();
  fs::copy_file(fixture("FIRST.fmb"), beside);
  const std::string apart = (other / "APART.fmb").string();
  fs::copy_file(fixture("SECOND.fmb"), apart);
  const fs::path namesake = dir.path() / "namesake";
  fs::create_directories(namesake);
  const std::string besideNamesake = (namesake / "NAMESAKE.fmb").string();
  fs::copy_file(fixture("SECOND.fmb"), besideNamesake);
  // The name differs from EVERY.fmb in case only. A search that starts beside the form would stop
  // at this file, which is not the template.
  fs::copy_file(fixture("EMPTY.fmb"), namesake / "every.FMB");
  // The first directory does not exist, so the search has to go on to the second. Directories are
  // parted by a semicolon here and by a colon in the parent module test below; both must work.
  const std::string absolute = "/nowhere;" + elsewhere.string();
  // Forms resolves a relative directory from wherever it is started, not from here.
  const std::string relative = fs::relative(elsewhere, fs::current_path()).string();
  const struct {
    const char* what;
    TemplateMode mode;
    std::vector<std::string> forms;
    std::string searchPath;
    bool refused;
    // The default lets the rows that are not refused leave this out.
    std::string directory = {};  // the refused form's
  } cases[] = {
      {"a form beside the template", TemplateMode::Reference, {beside}, "", false},
      {"apart, a copy", TemplateMode::Copy, {apart}, "", false},
      {"one form of two apart from it", TemplateMode::Reference, {beside, apart}, "", true, other.string()},
      {"apart, the template's directory in FORMS60_PATH as a relative one",
       TemplateMode::Reference,
       {apart},
       relative,
       true,
       other.string()},
      {"another file of the template's name beside the form, the template's directory in FORMS60_PATH",
       TemplateMode::Reference,
       {besideNamesake},
       absolute,
       true,
       namesake.string()},
      // Last: from now on the form needs the template's directory in FORMS60_PATH to load.
      {"apart, the template's directory in FORMS60_PATH", TemplateMode::Reference, {apart}, absolute, false},
  };
  for (const auto& c : cases) {
    const std::string& searchPath = c.searchPath;
    // The search path is handed over as a store option, so the cases do not depend on the
    // environment of the test process. The size limit keeps its default value.
    ModuleStore searching(ModuleStoreOptions{ModuleStoreOptions{}.maximumModuleBytes, searchPath});
    // A new recorder for each case, so the message count below starts from zero.
    RecordingUserInterface seen;
    ResultsWindow window(seen);
    CommandEnvironment searchingEnv{searching, seen, window, dir.file("Torvane.log")};
    std::vector<std::string> before;
    for (const auto& form : c.forms) before.push_back(readFile(form));
    // Overwrite is on because APART is used more than once: the second case copies the alert EMP
    // into it, and without overwrite the last case would find it there and change nothing.
    const auto outcome =
        copyReferenceCommand(searchingEnv, {templatePath, ObjectType::Alert, "EMP", c.mode, true}, c.forms);
    std::vector<std::string> after;
    for (const auto& form : c.forms) after.push_back(readFile(form));
    // The lists are compared as a whole. With BESIDE and APART together, BESIDE could take the
    // reference by itself, but it must stay unchanged too because APART cannot.
    EXPECT_EQ(after == before, c.refused) << c.what;
    EXPECT_EQ(static_cast<bool>(outcome.trouble), c.refused) << c.what;
    if (!c.refused) continue;
    ASSERT_EQ(seen.messages.size(), 1u) << c.what;
    // The message names the directory of the form that fails, here that of APART although BESIDE
    // comes first in the list.
    EXPECT_EQ(seen.messages[0].request.text, "Cannot Reference Template Form " + templatePath +
                                                 ": It Would Not Be Found From " + c.directory +
                                                 " Or FORMS60_PATH")
        << c.what;
    EXPECT_EQ(outcome.entries, 0) << c.what;
  }
}

// A copy keeps the parent modules that the object and the objects below it name; a form that
// would not find them as the files that the template finds could not be opened again.
TEST_F(TemplateTest, CopyIsRefusedWholeWhenAFormWouldNotFindTheParentModulesOfTheObject) {
  namespace fs = std::filesystem;
  const fs::path templates = dir.path() / "templates";
  const fs::path other = dir.path() / "other";
  const fs::path namesake = dir.path() / "namesake";
  for (const auto& directory : {templates, other, namesake}) fs::create_directories(directory);
  templatePath = (templates / "PARENTED.fmb").string();
  // The item names its parent file as stndrd20 and the attribute as stndrd20.olb, yet both
  // refusals below must say stndrd20.olb. The block CONTROL has no parent itself; only the item
  // below it does, so the check has to go down into the block. PLAIN has no parent and can be
  // copied anywhere.
  writeFile(templatePath,
            "<?xml version = '1.0' encoding = 'UTF-8'?>\n"
            "<Module version=\"122010400\" xmlns=\"http://xmlns.oracle.com/Forms\">\n"
            "   <FormModule Name=\"PARENTED\">\n"
            "      <Block Name=\"CONTROL\">\n"
            "         <Item Name=\"OK\" ParentModule=\"STANDARDS\" ParentModuleType=\"25\" ParentType=\"27\" "
            "ParentName=\"OK\" ParentFilename=\"stndrd20\"/>\n"
            "      </Block>\n"
            "      <VisualAttribute Name=\"STD_TOOLTIP\" ParentModule=\"STANDARDS\" ParentModuleType=\"25\" "
            "ParentType=\"39\" ParentName=\"STD_TOOLTIP\" ParentFilename=\"stndrd20.olb\"/>\n"
            "      <VisualAttribute Name=\"PLAIN\"/>\n"
            "   </FormModule>\n"
            "</Module>\n");
  // Spelled otherwise than the template names it, as Forms matches names on Windows.
  writeFile(templates / "STNDRD20.OLB", "");
  // A second file of the parent's name, beside the NAMESAKE form. It would be found before the one
  // in the template's directory, so a check that some file of that name exists is not enough.
  writeFile(namesake / "stndrd20.olb", "");
  // The second argument places the copy in a subdirectory, which has to exist by now.
  const std::string beside = fixture("EMPTY.fmb", "templates/BESIDE.fmb");
  const std::string apart = fixture("EMPTY.fmb", "other/APART.fmb");
  const std::string besideNamesake = fixture("EMPTY.fmb", "namesake/NAMESAKE.fmb");
  const std::string absolute = "/nowhere:" + templates.string();
  const std::string relative = fs::relative(templates, fs::current_path()).string();
  // The part that the refusals share; what was asked for goes before it and the form's directory
  // after it.
  const std::string refusal = ": Its Parent Module stndrd20.olb Would Not Be Found From ";
  const struct {
    const char* what;
    const char* type;
    const char* name;
    std::string form;
    std::string searchPath;
    std::string message;  // empty when the copy is made
  } cases[] = {
      {"beside the template", "VISUAL ATTRIBUTE", "STD_TOOLTIP", beside, "", ""},
      {"apart, an object without parents", "VISUAL ATTRIBUTE", "PLAIN", apart, "", ""},
      {"apart", "VISUAL ATTRIBUTE", "STD_TOOLTIP", apart, "",
       "Cannot Copy VISUAL ATTRIBUTE STD_TOOLTIP" + refusal + other.string() + " Or FORMS60_PATH"},
      {"apart, a block whose item is subclassed", "BLOCK", "CONTROL", apart, "",
       "Cannot Copy BLOCK CONTROL" + refusal + other.string() + " Or FORMS60_PATH"},
      {"apart, the template's directory in FORMS60_PATH as a relative one", "VISUAL ATTRIBUTE", "STD_TOOLTIP",
       apart, relative,
       "Cannot Copy VISUAL ATTRIBUTE STD_TOOLTIP" + refusal + other.string() + " Or FORMS60_PATH"},
      {"another file of the parent's name beside the form", "VISUAL ATTRIBUTE", "STD_TOOLTIP", besideNamesake,
       absolute,
       "Cannot Copy VISUAL ATTRIBUTE STD_TOOLTIP" + refusal + namesake.string() + " Or FORMS60_PATH"},
      {"apart, the template's directory in FORMS60_PATH", "BLOCK", "CONTROL", apart, absolute, ""},
  };
  for (const auto& c : cases) {
    ModuleStore searching(ModuleStoreOptions{ModuleStoreOptions{}.maximumModuleBytes, c.searchPath});
    RecordingUserInterface seen;
    ResultsWindow window(seen);
    CommandEnvironment searchingEnv{searching, seen, window, dir.file("Torvane.log")};
    // Kept for two uses: to show that a refused form is untouched, and to put a changed form back.
    const std::string before = readFile(c.form);
    const auto outcome = copyReferenceCommand(
        searchingEnv, {templatePath, parseObjectType(c.type), c.name, TemplateMode::Copy, true}, {c.form});
    if (c.message.empty()) {
      EXPECT_TRUE(seen.messages.empty()) << c.what;
      EXPECT_EQ(outcome.formsChanged, 1) << c.what;
      // The form is loaded with the same search path as the run had, since its parent module may
      // be found only through that path.
      StoreSession again(ModuleStoreOptions{ModuleStoreOptions{}.maximumModuleBytes, c.searchPath});
      EXPECT_EQ(again.load(c.form, ModuleType::Form).code(), StatusCode::Ok) << c.what;
      // APART serves several cases. Restoring it keeps an object copied in one case out of the
      // next.
      writeFile(c.form, before);
      continue;
    }
    EXPECT_EQ(readFile(c.form), before) << c.what;
    EXPECT_TRUE(outcome.trouble.has(Trouble::Template)) << c.what;
    // A refused run still empties the log: the entry that the PLAIN case wrote must be gone when
    // the following case is refused.
    EXPECT_EQ(readFile(dir.file("Torvane.log")), "") << c.what;
    EXPECT_TRUE(seen.shownResults.empty()) << c.what;
    ASSERT_EQ(seen.messages.size(), 1u) << c.what;
    EXPECT_EQ(seen.messages[0].request.text, c.message);
    EXPECT_EQ(seen.messages[0].request.caption, "Error") << c.what;
  }
}

TEST_F(TemplateTest, ReferenceWithOverwriteReplacesTheFormsOwnObject) {
  const std::string first = fixture("FIRST.fmb");
  const std::string second = fixture("SECOND.fmb");
  // One run covers both paths: FIRST has no EMP and just gains the reference, while SECOND has one
  // and also gets the OVERWRITE line.
  run("BLOCK", "EMP", TemplateMode::Reference, true, {first, second});
  EXPECT_EQ(logText(), header(first) + "REFERENCE BLOCK ===> EMP\n\n" + header(second) +
                           "OVERWRITE BLOCK\nREFERENCE BLOCK ===> EMP\n\n");
  StoreSession referenced(second);
  const ObjectHandle block = referenced.named(ObjectKind::Block, prop::Blocks, "EMP");
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(referenced.isSubclassed(ObjectKind::Block, block));
  EXPECT_EQ(referenced.text(ObjectKind::Block, block, prop::WhereClause), "deptno = 10");
  // The count guards against a new EMP placed beside the old one instead of replacing it.
  EXPECT_EQ(referenced.names(ObjectKind::Block, prop::Blocks).size(), 2u);
}

TEST_F(TemplateTest, CopiesReferencesAndOverwritesEveryType) {
  // The texts are written out because the wording is not regular: copies of libraries, object
  // groups, program units, property classes and record groups have no arrow, while references have
  // one in every row. LIBRARY is logged as ATTACHED LIBRARY.
  const struct {
    const char* type;
    ObjectKind kind;
    // The property under which a form lists its objects of this kind.
    int listCode;
    const char* overwrite;
    const char* copy;
    const char* reference;
  } types[] = {
      {"ALERT", ObjectKind::Alert, prop::Alerts, "OVERWRITE ALERT\n", "COPY ALERT ===> EMP\n\n",
       "REFERENCE ALERT ===> EMP\n\n"},
      {"BLOCK", ObjectKind::Block, prop::Blocks, "OVERWRITE BLOCK\n", "COPY BLOCK ===> EMP\n\n",
       "REFERENCE BLOCK ===> EMP\n\n"},
      {"CANVAS", ObjectKind::Canvas, prop::Canvases, "OVERWRITE CANVAS\n", "COPY CANVAS ===> EMP\n\n",
       "REFERENCE CANVAS ===> EMP\n\n"},
      {"EDITOR", ObjectKind::Editor, prop::Editors, "OVERWRITE EDITOR\n", "COPY EDITOR ===> EMP\n\n",
       "REFERENCE EDITOR ===> EMP\n\n"},
      {"LIBRARY", ObjectKind::AttachedLibrary, prop::AttachedLibraries, "OVERWRITE ATTACHED LIBRARY\n",
       "COPY ATTACHED LIBRARY EMP\n\n", "REFERENCE ATTACHED LIBRARY ===> EMP\n\n"},
      {"LIST OF VALUES", ObjectKind::Lov, prop::Lovs, "OVERWRITE LIST OF VALUES\n",
       "COPY LIST OF VALUES ===> EMP\n\n", "REFERENCE LIST OF VALUES ===> EMP\n\n"},
      {"OBJECT GROUP", ObjectKind::ObjectGroup, prop::ObjectGroups, "OVERWRITE OBJECT GROUP\n",
       "COPY OBJECT GROUP EMP\n\n", "REFERENCE OBJECT GROUP ===> EMP\n\n"},
      {"PROGRAM UNIT", ObjectKind::ProgramUnit, prop::ProgramUnits, "OVERWRITE PROGRAM UNIT\n",
       "COPY PROGRAM UNIT EMP\n\n", "REFERENCE PROGRAM UNIT ===> EMP\n\n"},
      {"PROPERTY CLASS", ObjectKind::PropertyClass, prop::PropertyClasses, "OVERWRITE PROPERTY CLASS\n",
       "COPY PROPERTY CLASS EMP\n\n", "REFERENCE PROPERTY CLASS ===> EMP\n\n"},
      {"RECORD GROUP", ObjectKind::RecordGroup, prop::RecordGroups, "OVERWRITE RECORD GROUP\n",
       "COPY RECORD GROUP EMP\n\n", "REFERENCE RECORD GROUP ===> EMP\n\n"},
      {"TRIGGER", ObjectKind::Trigger, prop::Triggers, "OVERWRITE TRIGGER\n", "COPY TRIGGER ===> EMP\n\n",
       "REFERENCE TRIGGER ===> EMP\n\n"},
      {"VISUAL ATTRIBUTE", ObjectKind::VisualAttribute, prop::VisualAttributes,
       "OVERWRITE VISUAL ATTRIBUTE\n", "COPY VISUAL ATTRIBUTE ===> EMP\n\n",
       "REFERENCE VISUAL ATTRIBUTE ===> EMP\n\n"},
      {"WINDOW", ObjectKind::Window, prop::Windows, "OVERWRITE WINDOW\n", "COPY WINDOW ===> EMP\n\n",
       "REFERENCE WINDOW ===> EMP\n\n"},
  };
  for (const auto& t : types) {
    for (const TemplateMode mode : {TemplateMode::Copy, TemplateMode::Reference}) {
      const bool copy = mode == TemplateMode::Copy;
      // Starting from an empty form for each mode makes the first run an addition, so its log has
      // no OVERWRITE line.
      const std::string form = fixture("EMPTY.fmb");
      run(t.type, "EMP", mode, false, {form});
      const std::string entry = copy ? t.copy : t.reference;
      EXPECT_EQ(logText(), header(form) + entry) << t.type << (copy ? " copied" : " referenced");
      {
        // The inner scope ends this session before the next run writes the same form.
        StoreSession saved(form);
        const ObjectHandle made = saved.named(t.kind, t.listCode, "EMP");
        ASSERT_NE(made, nullptr) << t.type;
        // An attached library is the same attachment in both modes.
        const bool subclassed = !copy && t.kind != ObjectKind::AttachedLibrary;
        EXPECT_EQ(saved.isSubclassed(t.kind, made), subclassed) << t.type;
      }
      // The same request again, now with overwrite: the log repeats the entry after the OVERWRITE
      // line, and a single EMP must remain.
      run(t.type, "EMP", mode, true, {form});
      EXPECT_EQ(logText(), header(form) + t.overwrite + entry) << t.type << " overwritten";
      EXPECT_EQ(StoreSession(form).names(t.kind, t.listCode), Names{"EMP"}) << t.type;
    }
  }
}

TEST_F(TemplateTest, ATemplateThatCannotBeOpenedTouchesNoFormAndShowsNoResults) {
  const std::string form = fixture("FIRST.fmb");
  const std::string before = readFile(form);
  // Old text in the log shows that a run which fails at its template still clears what the
  // previous run left.
  writeFile(logPath, "previous run");
  templatePath = dir.file("MISSING.fmb");
  const auto outcome = run("BLOCK", "EMP", TemplateMode::Copy, false, {form});
  ASSERT_EQ(ui.messages.size(), 1u);
  const MessageRequest& shown = ui.messages[0].request;
  EXPECT_EQ(shown.text, "Could not Open Template Form " + templatePath);
  EXPECT_EQ(shown.caption, "Error");
  EXPECT_EQ(shown.owner, MessageOwner::None);
  EXPECT_EQ(shown.buttons, MessageButtons::OkCancel);
  EXPECT_EQ(readFile(form), before);
  // Tells a log that was emptied from one that was deleted.
  EXPECT_TRUE(std::filesystem::exists(logPath));
  EXPECT_EQ(logText(), "");
  EXPECT_TRUE(ui.shownResults.empty());
  // The walk over the forms never started. The lines below check that status text, cursor and
  // progress display are back at rest after the early end.
  EXPECT_EQ(ui.progressSteps, 0);
  EXPECT_EQ(ui.statusText, "Ready");
  EXPECT_FALSE(ui.waitCursor);
  EXPECT_FALSE(ui.progressVisible);
  // The run counts as having taken place, with trouble. An empty name, by contrast, leaves ran
  // false.
  EXPECT_TRUE(outcome.ran && outcome.trouble);
}

TEST_F(TemplateTest, AnObjectMissingFromTheTemplateStopsTheRunBeforeTheWalk) {
  const std::string form = fixture("FIRST.fmb");
  const std::string before = readFile(form);
  // PROGRAM UNIT is tried too, since there one name can stand for two objects of the template.
  for (const char* type : {"BLOCK", "PROGRAM UNIT"}) {
    ui.messages.clear();
    ui.shownResults.clear();
    // Overwrite is on, so this also shows that nothing in the form is removed for an object that
    // the template cannot supply.
    const auto outcome = run(type, "DEPT", TemplateMode::Reference, true, {form});
    ASSERT_EQ(ui.messages.size(), 1u);
    const MessageRequest& shown = ui.messages[0].request;
    EXPECT_EQ(shown.text, std::string("Object Not Found In Template: ") + type + " DEPT");
    // Shown as information with a warning icon and a single button, whereas a template that cannot
    // be opened is shown as an error.
    EXPECT_EQ(shown.caption, "Information");
    EXPECT_EQ(shown.icon, MessageIcon::Warning);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    EXPECT_EQ(logText(), "");
    EXPECT_TRUE(ui.shownResults.empty());
    EXPECT_EQ(ui.statusText, "Ready");
    EXPECT_TRUE(outcome.trouble);
  }
  EXPECT_EQ(readFile(form), before);
}

// The template is read from a context of its own, so that a change of its file is never what
// the run meant; however the list spells it, it is left out.
TEST_F(TemplateTest, TheTemplateInTheListIsLeftOutHoweverItIsSpelled) {
  const std::string first = fixture("FIRST.fmb");
  const std::string templateBefore = readFile(templatePath);
  // The extra dot makes the text differ from templatePath while naming the same file, so comparing
  // the two strings would not recognize it.
  const std::string spelled = dir.path().string() + "/./EVERY.fmb";
  const std::string leftOut = "LEFT OUT ===> " + spelled + " (THE TEMPLATE)\n\n";
  for (const TemplateMode mode : {TemplateMode::Copy, TemplateMode::Reference}) {
    // Puts FIRST back for the second mode; the alert copied in the first would otherwise add an
    // OVERWRITE line to the log.
    fixture("FIRST.fmb");
    const auto outcome = run("ALERT", "EMP", mode, true, {spelled, first});
    const std::string entry =
        mode == TemplateMode::Copy ? "COPY ALERT ===> EMP\n\n" : "REFERENCE ALERT ===> EMP\n\n";
    EXPECT_EQ(logText(), leftOut + header(first) + entry);
    EXPECT_EQ(outcome.formsChanged, 1);
    // The template that is left out still counts as a progress step, and the steps start from zero
    // in each run: the second mode expects 2 again.
    EXPECT_EQ(ui.progressSteps, 2);

    // A list that holds nothing but the template is a normal run without changes, not an error.
    const auto alone = run("ALERT", "EMP", mode, true, {spelled});
    EXPECT_EQ(logText(), leftOut);
    EXPECT_TRUE(alone.ran && !alone.trouble);
    EXPECT_EQ(alone.formsChanged, 0);
  }
  EXPECT_EQ(readFile(templatePath), templateBefore);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TemplateTest, UnknownTypesAndLibrariesInTheListChangeNothing) {
  const std::string library = fixture("UTILS.pll");
  const std::string form = fixture("FIRST.fmb");
  const std::string libraryBefore = readFile(library);
  const std::string formBefore = readFile(form);
  for (const char* type : {"", "ITEM"}) {
    ui.shownResults.clear();
    const auto outcome = run(type, "EMP", TemplateMode::Copy, true, {library, form});
    EXPECT_EQ(logText(), "") << type;
    // The run goes through to its end and shows its results once, with no text, instead of
    // reporting the type as an error.
    EXPECT_EQ(ui.shownResults, std::vector<std::string>{""}) << type;
    EXPECT_TRUE(outcome.ran && !outcome.trouble) << type;
  }
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(readFile(form), formBefore);

  // The same list with a known type: the form gets the block, and the library is passed over
  // without a log entry.
  run("BLOCK", "EMP", TemplateMode::Copy, false, {library, form});
  EXPECT_EQ(logText(), header(form) + "COPY BLOCK ===> EMP\n\n");
  EXPECT_EQ(readFile(library), libraryBefore);
}

TEST_F(TemplateTest, AnEmptyNameIsRefused) {
  const std::string form = fixture("FIRST.fmb");
  const auto outcome = run("BLOCK", "", TemplateMode::Copy, false, {form});
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"Information: No Object Name Selected."});
  // Refused before the run begins, so no progress display is left showing either.
  EXPECT_FALSE(outcome.ran);
  EXPECT_FALSE(ui.progressVisible);
}

TEST_F(TemplateTest, FillsTheNameListFromTheTemplate) {
  SortedList names;
  const CommandOutcome filled = fillNameList(store, ui, names, ObjectType::Block, templatePath);
  EXPECT_EQ(names.entries, (std::multiset<std::string>{"EMP", "EMP_DEPT"}));
  EXPECT_TRUE(filled.ran && !filled.trouble);
  EXPECT_EQ(filled.entries, 2);
  // The same list is filled again without clearing it here. EMP_DEPT, which is a block and not an
  // alert, must be gone.
  fillNameList(store, ui, names, ObjectType::Alert, templatePath);
  EXPECT_EQ(names.entries, (std::multiset<std::string>{"EMP", "EMP_OLD"}));
  // A package's header and body, Emp_Pkg and EMP_PKG, are one name.
  fillNameList(store, ui, names, ObjectType::ProgramUnit, templatePath);
  // The two spellings are merged without regard to case and the first one met, the header's, is
  // shown.
  EXPECT_EQ(names.entries, (std::multiset<std::string>{"EMP", "Emp_Pkg"}));
  // Without a type the list is just emptied, and no message appears.
  fillNameList(store, ui, names, std::nullopt, templatePath);
  EXPECT_TRUE(names.entries.empty());
  EXPECT_TRUE(ui.messages.empty());

  // A leftover entry shows that a failed load clears the list too, so it cannot offer names from
  // another template.
  names.addEntry("STALE");
  const std::string missing = dir.file("MISSING.fmb");
  const CommandOutcome failed = fillNameList(store, ui, names, ObjectType::Block, missing);
  EXPECT_TRUE(failed.trouble.has(Trouble::Template));
  EXPECT_TRUE(names.entries.empty());
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"Error: Could not Load Form " + missing});
  EXPECT_EQ(ui.messages[0].request.owner, MessageOwner::None);
  EXPECT_EQ(ui.messages[0].request.buttons, MessageButtons::OkCancel);
  EXPECT_FALSE(ui.waitCursor);
}

TEST_F(TemplateTest, TheNameListReadsATemplateOncePerPathWhicheverTypesAreChosen) {
  // Passes calls on to the store and records the path of each load, which the last check counts.
  ObservingFormsApi api(store);
  TemplateNames names;
  SortedList list;
  const std::string missing = dir.file("MISSING.fmb");
  // The last type in the row is no known one, so the list ends up empty although the template has
  // been read.
  for (const char* type : {"BLOCK", "ALERT", "BLOCK", ""})
    names.fill(api, ui, list, parseObjectType(type), templatePath);
  EXPECT_TRUE(list.entries.empty());
  // Program units were not asked for before, yet the single load at the bottom shows that their
  // names come from the first read.
  EXPECT_EQ(names.fill(api, ui, list, ObjectType::ProgramUnit, templatePath).entries, 2);
  // A template that does not load is told once, however many types follow.
  for (const char* type : {"BLOCK", "ALERT", "WINDOW"})
    EXPECT_TRUE(names.fill(api, ui, list, parseObjectType(type), missing).trouble.has(Trouble::Template))
        << type;
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"Error: Could not Load Form " + missing});
  // Another path is read, and so is the same one picked anew.
  names.fill(api, ui, list, ObjectType::Block, templatePath);
  // Drops what was remembered, so the next fill reads the file again although its path is the
  // same.
  names.forget();
  names.fill(api, ui, list, ObjectType::Block, templatePath);
  EXPECT_EQ(list.entries, (std::multiset<std::string>{"EMP", "EMP_DEPT"}));
  // The first five fills share one load and the three of the missing file share another. Going
  // back to templatePath loads it again, since only the latest path is remembered, and forget
  // causes the fourth load.
  EXPECT_EQ(api.loads, (std::vector<std::string>{templatePath, missing, templatePath, templatePath}));
}

}  // namespace
}  // namespace torvane::testing
