/*
 * Checks the replace command from request to saved file: which texts it changes, what it logs,
 * when it refuses to start, and how it behaves when a module cannot be saved. A test copies
 * fixtures into the temp dir, builds a request with request(), runs the command and compares the
 * log, the messages and the file read back from disk. Small stores derived from ModuleStore stand
 * in for platforms with missing abilities or a failing setter. Find and Compare serve as
 * independent references for the comment and real-export tests; they write to the same log path,
 * so each log is parsed before the next command runs.
 */
#include <cstring>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "OperationsTestBase.h"
#include "compare/CompareCommand.h"
#include "find/FindCommand.h"
#include "forms/PropertyCodes.h"
#include "replace/ReplaceCommand.h"
#include "replace/ReplaceTargets.h"
#include "support/RealExports.h"
#include "support/StoreSession.h"
#include "workspace/Pages.h"

namespace torvane::testing {
namespace {

// Goes through the table of kinds rather than naming fields, so a kind added to that table is
// switched on here too.
ReplacedTexts allTexts() {
  ReplacedTexts texts;
  for (const auto& kind : replacedTextKinds()) texts.*kind.flag = true;
  return texts;
}

// Leaves the matching options at their defaults: case is ignored and parts of words match, so EMP
// also hits log_emp. Tests that need otherwise set wholeWord or matchCase on the result.
ReplaceRequest request(const std::string& text, const std::string& with, ReplacedTexts texts = allTexts()) {
  ReplaceRequest request;
  request.text = text;
  request.with = with;
  request.texts = texts;
  return request;
}

class ReplaceTest : public OperationsTest {};

TEST_F(ReplaceTest, ChangesEveryChosenTextAndNoNameNorReference) {
  const std::string calls = fixture("CALLS.fmb");
  auto words = request("pkg_old", "Pkg_New");
  words.wholeWord = true;
  const auto outcome = replaceCommand(env, words, {calls});
  EXPECT_EQ(logText(), header(calls) +
                           "REPLACE ===> FORM TRIGGER WHEN-NEW-FORM-INSTANCE (3)\n"
                           "LINE 1\n- pkg_old.start;\n+ Pkg_New.start;\n"
                           "LINE 3\n- PKG_OLD.stop; -- pkg_old\n+ Pkg_New.stop; -- Pkg_New\n\n"
                           "REPLACE ===> ITEM TRIGGER EMP.PKG_OLD.WHEN-VALIDATE-ITEM (2)\n"
                           "LINE 1\n- pkg_old.check(:emp.pkg_old);\n+ Pkg_New.check(:emp.Pkg_New);\n\n"
                           "REPLACE ===> PROGRAM UNIT PKG_OLD (1)\n"
                           "LINE 1\n- package pkg_old is\n+ package Pkg_New is\n\n"
                           "REPLACE ===> RECORD GROUP QUERY PKG_OLD (1)\n"
                           "LINE 1\n- select pkg_old.name from dual\n+ select Pkg_New.name from dual\n\n"
                           "REPLACE ===> BLOCK WHERE CLAUSE EMP (1)\n"
                           "LINE 1\n- deptno = pkg_old.dept\n+ deptno = Pkg_New.dept\n\n"
                           "REPLACE ===> BLOCK ORDER BY CLAUSE EMP (1)\n"
                           "LINE 1\n- pkg_old.sort_key\n+ Pkg_New.sort_key\n\n"
                           "REPLACE ===> ALERT MESSAGE PKG_OLD (1)\n"
                           "LINE 1\n- See pkg_old.\n+ See Pkg_New.\n\n"
                           "REPLACE ===> ALERT TITLE PKG_OLD (1)\n"
                           "LINE 1\n- Pkg_Old says\n+ Pkg_New says\n\n"
                           "REPLACE ===> EDITOR TITLE NOTES (1)\n"
                           "LINE 1\n- pkg_old notes\n+ Pkg_New notes\n\n"
                           "REPLACE ===> LOV TITLE PICK (1)\n"
                           "LINE 1\n- Pick from PKG_OLD\n+ Pick from Pkg_New\n\n"
                           "REPLACE ===> WINDOW TITLE PKG_OLD (1)\n"
                           "LINE 1\n- PKG_OLD window\n+ Pkg_New window\n\n");
  // Entries count changed texts, not hits: the form trigger's three hits add one.
  EXPECT_EQ(outcome.entries, 11);
  EXPECT_FALSE(outcome.trouble);
  EXPECT_EQ(ui.messages.size(), 1u);  // the confirmation alone

  // Opens the saved file anew, so the checks below see what reached the disk.
  StoreSession saved(calls);
  const ObjectHandle trigger = saved.named(ObjectKind::Trigger, prop::Triggers, "WHEN-NEW-FORM-INSTANCE");
  // Letters, underscore, $ and # next to the text make it part of a longer word, so pkg_older,
  // my_pkg_old, pkg_old$x and pkg_old#y stay, while a dot or semicolon ends the word.
  EXPECT_EQ(saved.text(ObjectKind::Trigger, trigger, prop::TriggerText),
            "Pkg_New.start;\npkg_older.go; my_pkg_old.go; pkg_old$x := pkg_old#y;\nPkg_New.stop; -- Pkg_New");
  const ObjectHandle block = saved.named(ObjectKind::Block, prop::Blocks, "EMP");
  // The data source, window and record group properties hold exactly the searched text, but they
  // refer to other objects by name; changing them would break the link, as object names keep their
  // old value too.
  EXPECT_EQ(saved.text(ObjectKind::Block, block, prop::QueryDataSourceName), "PKG_OLD");
  const ObjectHandle canvas = saved.named(ObjectKind::Canvas, prop::Canvases, "MAIN");
  EXPECT_EQ(saved.text(ObjectKind::Canvas, canvas, prop::WindowName), "PKG_OLD");
  const ObjectHandle lov = saved.named(ObjectKind::Lov, prop::Lovs, "PICK");
  EXPECT_EQ(saved.text(ObjectKind::Lov, lov, prop::RecordGroupName), "PKG_OLD");
  EXPECT_EQ(saved.names(ObjectKind::Alert, prop::Alerts), std::vector<std::string>{"PKG_OLD"});
  EXPECT_EQ(saved.names(ObjectKind::ProgramUnit, prop::ProgramUnits), std::vector<std::string>{"PKG_OLD"});
}

TEST_F(ReplaceTest, EachTextIsChangedOnlyWhenItsKindIsChosen) {
  const struct {
    bool ReplacedTexts::*flag;
    // Listed in the order of replaceTargets(), because the labels found are collected in that
    // order.
    std::vector<std::string> labels;
  } cases[] = {
      {&ReplacedTexts::triggerText, {"FORM TRIGGER", "ITEM TRIGGER"}},
      {&ReplacedTexts::programUnitText, {"PROGRAM UNIT"}},
      {&ReplacedTexts::recordGroupQuery, {"RECORD GROUP QUERY"}},
      {&ReplacedTexts::whereClause, {"BLOCK WHERE CLAUSE"}},
      {&ReplacedTexts::orderByClause, {"BLOCK ORDER BY CLAUSE"}},
      {&ReplacedTexts::alertMessage, {"ALERT MESSAGE"}},
      {&ReplacedTexts::title, {"ALERT TITLE", "EDITOR TITLE", "LOV TITLE", "WINDOW TITLE"}},
  };
  for (const auto& c : cases) {
    const std::string calls = fixture("CALLS.fmb");
    // A default-built value has no kind chosen, so the one flag set below is the only one on.
    ReplacedTexts texts;
    texts.*c.flag = true;
    const auto outcome = replaceCommand(env, request("PKG_OLD", "X", texts), {calls});
    std::vector<std::string> labels;
    for (const auto& target : replaceTargets()) {
      // The leading arrow keeps a label from matching inside a longer one, such as PROGRAM UNIT in
      // LIBRARY PROGRAM UNIT. Looking for every target, not just the expected ones, also catches a
      // text changed without being chosen.
      if (logText().find("REPLACE ===> " + std::string(target.label) + " ") != std::string::npos)
        labels.emplace_back(target.label);
    }
    EXPECT_EQ(labels, c.labels) << c.labels.front();
    // Holds because the fixture has one matching text per label; a second one would raise the
    // count but not the list of labels.
    EXPECT_EQ(outcome.entries, static_cast<int>(c.labels.size())) << c.labels.front();
  }
}

TEST_F(ReplaceTest, InheritedTextsAreLeftAsTheyAreUnlessAsked) {
  const struct {
    const char* what;
    const char* text;
    const char* with;
    bool includeInherited;
    std::string log;
    // Texts left as inherited are logged but not counted: the first case logs two entries and
    // counts 1.
    int entries;
    bool fileChanged;
  } cases[] = {
      {"one own text, one inherited", "emp_", "staff_", false,
       "LEFT AS INHERITED ===> PROGRAM UNIT EMP_SHARED\n\n"
       "REPLACE ===> PROGRAM UNIT EMP_CHANGED (1)\n"
       "LINE 1\n- procedure emp_changed is begin changed; end;\n+ procedure staff_changed is begin changed; "
       "end;\n\n",
       1, true},
      {"only an inherited text", "shared", "staff", false,
       "LEFT AS INHERITED ===> PROGRAM UNIT EMP_SHARED\n\n", 0, false},
      {"inherited texts included", "emp_shared", "staff", true,
       "REPLACE ===> PROGRAM UNIT EMP_SHARED (1)\n"
       "LINE 1\n- procedure emp_shared is begin null; end;\n+ procedure staff is begin null; end;\n\n",
       1, true},
  };
  // The check after the loop reads REFS.fmb as the last case left it, so the case that includes
  // inherited texts has to stay last.
  for (const auto& c : cases) {
    // REFS.fmb inherits from this module, so the parent is put beside it for each case.
    fixture("PARENT.fmb");
    const std::string refs = fixture("REFS.fmb");
    const std::string before = readFile(refs);
    auto asked = request(c.text, c.with);
    asked.includeInherited = c.includeInherited;
    const auto outcome = replaceCommand(env, asked, {refs});
    EXPECT_EQ(logText(), header(refs) + c.log) << c.what;
    EXPECT_EQ(outcome.entries, c.entries) << c.what;
    // With nothing but an inherited text to hit, the file must keep its bytes.
    EXPECT_EQ(readFile(refs) != before, c.fileChanged) << c.what;
  }
  // A text changed once is the object's own from then on.
  EXPECT_EQ(readFile(dir.file("REFS.fmb")).find("PARENT_inherited:ProgramUnitText"), std::string::npos);
}

TEST_F(ReplaceTest, LibrariesAreChangedAndSaved) {
  const std::string utils = fixture("UTILS.pll");
  const auto outcome = replaceCommand(env, request("EMP", "staff"), {utils});
  EXPECT_EQ(logText(), header(utils) +
                           "REPLACE ===> LIBRARY PROGRAM UNIT EMP_UTIL (1)\n"
                           "LINE 1\n- procedure emp_util is\n+ procedure staff_util is\n\n"
                           "REPLACE ===> LIBRARY PROGRAM UNIT LOGGER (1)\n"
                           "LINE 1\n- procedure logger is begin log_emp; end;\n"
                           "+ procedure logger is begin log_staff; end;\n\n");
  EXPECT_EQ(outcome.entries, 2);
  EXPECT_FALSE(outcome.trouble);
  const std::string saved = readFile(utils);
  EXPECT_NE(saved.find(R"(ProgramUnitText="procedure staff_util is&amp;#10;begin null; end;")"),
            std::string::npos);
  EXPECT_NE(saved.find("log_staff"), std::string::npos);
}

// The store of a platform whose Forms API has no text setter, counting the modules it loads.
class NoTextSetter : public ModuleStore {
 public:
  bool setsTexts() const override { return false; }
  Status loadForm(ContextHandle context, ModuleHandle& module, const std::string& path) override {
    ++loads;
    return ModuleStore::loadForm(context, module, path);
  }
  // Both ways of loading a form are counted, so the test does not depend on which one the command
  // would use.
  Status loadFormToChange(ContextHandle context, ModuleHandle& module, const std::string& path) override {
    ++loads;
    return ModuleStore::loadFormToChange(context, module, path);
  }
  int loads = 0;
};

TEST_F(ReplaceTest, IsRefusedBeforeAnyModuleLoadsWhereTextsCannotBeSet) {
  const std::string calls = fixture("CALLS.fmb");
  const std::string before = readFile(calls);
  // A preview sets texts as well, so it is refused in the same way instead of showing changes that
  // could not be made.
  for (const bool dryRun : {false, true}) {
    SCOPED_TRACE(dryRun ? "dry run" : "run");
    NoTextSetter api;
    // The recording interface belongs to the fixture and collects messages over both passes, while
    // the store and its load count are new in each.
    ui.messages.clear();
    CommandEnvironment noSetter{api, ui, results, logPath};
    auto replace = request("pkg_old", "pkg_new");
    replace.save.previewOnly = dryRun;
    const auto outcome = replaceCommand(noSetter, replace, {calls});
    EXPECT_FALSE(outcome.ran);
    EXPECT_EQ(api.loads, 0);
    // The refusal is the only message, so the user is not asked to confirm a run that cannot
    // happen.
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Information: Replace Is Not Available With the Forms 6.0 Library"});
    EXPECT_FALSE(std::filesystem::exists(logPath));
    EXPECT_EQ(readFile(calls), before);
  }
}

// The comment entries of a log, as "label name" in their order: Find's "BLOCK COMMENT ===> EMP"
// and Replace's "REPLACE ===> BLOCK COMMENT EMP (1)" alike.
std::vector<std::string> commentEntries(const std::string& log) {
  // A line must match as a whole, so the LINE, minus and plus lines of the replace log drop out
  // even when their text mentions a comment.
  static const std::regex entry(R"(^(?:REPLACE ===> )?([A-Z ]+ COMMENT)(?: ===>)? (\S+)(?: \(\d+\))?$)");
  std::vector<std::string> entries;
  std::istringstream lines(log);
  std::smatch match;
  for (std::string line; std::getline(lines, line);)
    if (std::regex_match(line, match, entry)) entries.push_back(match[1].str() + " " + match[2].str());
  return entries;
}

TEST_F(ReplaceTest, CommentsAreChangedOnEveryObjectWhoseCommentFindSearches) {
  const std::string form = fixture("NOTED.fmb");
  const std::string library = fixture("NOTED.pll");
  FindCriteria everyKind;
  everyKind.searchText = "AUDIT";
  // Switches on the boxes that Select All governs, so Find looks at all the kinds those boxes
  // cover.
  for (const FindBoxInfo& box : kFindBoxes)
    if (box.governedBySelectAll) everyKind.*box.flag = true;
  findCommand(env, everyKind, {form, library});
  const std::vector<std::string> found = commentEntries(logText());
  // Guards the comparison below: two empty lists would be equal too. The number has to follow the
  // fixtures when a comment is added to them.
  ASSERT_EQ(found.size(), 16u) << logText();

  ReplacedTexts comments;
  comments.comments = true;
  const auto outcome = replaceCommand(env, request("audit", "review", comments), {form, library});
  // Compares order and repeats as well as content, so both commands must walk the objects in the
  // same sequence.
  EXPECT_EQ(commentEntries(logText()), found);
  EXPECT_EQ(outcome.entries, 16);
  EXPECT_NE(logText().find(header(form) + "REPLACE ===> ALERT COMMENT WARN (1)\n"
                                          "LINE 1\n- Audit alert\n+ review alert\n\n"),
            std::string::npos)
      << logText();
  const std::string saved = readFile(form);
  // These comments contain the word too and must survive the run, so changing all Comment
  // attributes alike would fail here.
  for (const char* kept : {"audit the whole form", "audit button", "audit hidden page", "audit parameter"})
    EXPECT_NE(saved.find("Comment=\"" + std::string(kept) + "\""), std::string::npos) << kept;
  EXPECT_NE(saved.find(R"(Name="P1" Comment="review page")"), std::string::npos);
  EXPECT_NE(readFile(library).find(R"(Comment="review log")"), std::string::npos);

  // Without the Comments box no comment changes, and the box changes nothing else.
  const std::string again = fixture("NOTED.fmb", "AGAIN.fmb");
  ReplacedTexts triggers;
  triggers.triggerText = true;
  replaceCommand(env, request("audit", "review", triggers), {again});
  // The whole log is compared, so any comment entry would fail the test. The block keeps its name
  // AUDIT_LOG although it contains the searched word.
  EXPECT_EQ(logText(), header(again) +
                           "REPLACE ===> BLOCK TRIGGER AUDIT_LOG.PRE-QUERY (1)\n"
                           "LINE 1\n- audit_pkg.start;\n+ review_pkg.start;\n\n");
}

// The store of a platform whose Forms API cannot write libraries back.
class NoLibrarySaves : public ModuleStore {
 public:
  bool savesLibraries() const override { return false; }
};

// A store that refuses the second text it is asked to set.
class SecondSetFails : public ModuleStore {
 public:
  Status setTextProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                     const std::string& value) override {
    // The count runs over the store's lifetime, not per module. Only call 2 fails; call 3 and
    // later reach the real store, which lets the next module in the list be changed.
    if (++sets_ == 2) return Status::failed();
    return ModuleStore::setTextProp(kind, context, object, property, value);
  }

 private:
  int sets_ = 0;
};

TEST_F(ReplaceTest, AModuleThatCannotTakeItsChangesKeepsNoneAndTheWalkGoesOn) {
  NoLibrarySaves noLibraries;
  SecondSetFails secondSetFails;
  const struct {
    const char* what;
    FormsApi& api;
    const char* module;
    // The text stops inside a word, so pkg_old.start turns into xtart and pkg_old.stop into xtop.
    const char* text;
    const char* message;
    const char* notSaved;
    // What is logged between the module's header and the failure. The first text was set before
    // the second was refused, so its entry is already in the log; the library case expects none.
    std::string entriesBefore;
  } cases[] = {
      {"a library where libraries cannot be saved", noLibraries, "UTILS.pll", "emp",
       "Could not Save Library ", "LIBRARY NOT SAVED ===> ", ""},
      {"a form that refuses its second text", secondSetFails, "CALLS.fmb", "pkg_old.s",
       "Could not Save Form ", "FORM NOT SAVED ===> ",
       "REPLACE ===> FORM TRIGGER WHEN-NEW-FORM-INSTANCE (2)\n"
       "LINE 1\n- pkg_old.start;\n+ xtart;\nLINE 3\n- PKG_OLD.stop; -- pkg_old\n+ xtop; -- pkg_old\n\n"},
  };
  for (const auto& c : cases) {
    const std::string module = fixture(c.module);
    // A copy under another name, so that it can follow CALLS.fmb itself in the second case.
    const std::string other = fixture("CALLS.fmb", "OTHER.fmb");
    const std::string before = readFile(module);
    const std::string otherBefore = readFile(other);
    ui.messages.clear();
    CommandEnvironment limited{c.api, ui, results, logPath};
    const auto outcome = replaceCommand(limited, request(c.text, "x"), {module, other});
    // The form had already taken its first text in memory; none of that may reach the file.
    EXPECT_EQ(readFile(module), before) << c.what;
    EXPECT_EQ(logText().substr(0, header(module).size() + c.entriesBefore.size()),
              header(module) + c.entriesBefore)
        << c.what;
    // The next module's header follows the failure line directly, so the walk drops the rest of
    // the failed module and moves on.
    EXPECT_NE(logText().find(c.notSaved + module + "\n\n" + header(other)), std::string::npos) << c.what;
    EXPECT_NE(readFile(other), otherBefore) << c.what;
    // An assertion that stops the test, because the next check indexes the second message.
    ASSERT_GE(messageTexts().size(), 2u) << c.what;
    // After the confirmation.
    EXPECT_EQ(messageTexts()[1], std::string("Error: ") + c.message + module) << c.what;
    EXPECT_TRUE(outcome.trouble.has(Trouble::Save)) << c.what;
  }
}

TEST_F(ReplaceTest, AsksBeforeChangingAnyModuleWithCancelAsTheDefaultAndAPreviewDoesNotAsk) {
  const std::string calls = fixture("CALLS.fmb");
  const std::string before = readFile(calls);
  // Stands for the log of an earlier run, which a cancelled run must leave alone.
  writeFile(logPath, "previous run");
  ui.scriptAnswers({MessageAnswer::Cancel});
  const auto cancelled = replaceCommand(env, request("pkg_old", "pkg_new"), {calls});
  expectOneConfirmation(
      "You are about to Replace 'pkg_old' With 'pkg_new' in one or more modules,\n\n Do you want to "
      "proceed?");
  EXPECT_FALSE(cancelled.ran);
  EXPECT_EQ(readFile(calls), before);
  EXPECT_EQ(logText(), "previous run");
  EXPECT_TRUE(ui.shownResults.empty());

  ui.messages.clear();
  // No answer is scripted for the preview, since it saves nothing and so has nothing to confirm.
  auto preview = request("pkg_old", "pkg_new");
  preview.save.previewOnly = true;
  const auto previewed = replaceCommand(env, preview, {calls});
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(previewed.ran);
  // Shows that the preview went through the module and found hits, so the unchanged file below is
  // not just the result of an idle run.
  EXPECT_GT(previewed.entries, 0);
  EXPECT_EQ(readFile(calls), before);
}

TEST_F(ReplaceTest, ChecksBeforeAnythingIsOpened) {
  // Named locals, because the table below keeps only references to them.
  ReplaceRequest empty = request("", "x");
  ReplaceRequest breakInText = request("a\nb", "x");
  ReplaceRequest breakInWith = request("a", "x\r\ny");
  ReplaceRequest noTexts = request("a", "x", ReplacedTexts{});
  const struct {
    const ReplaceRequest& asked;
    const char* message;
  } cases[] = {
      {empty, "Information: No Replace Text."},
      {breakInText, "Information: Line Breaks Cannot Be Replaced."},
      {breakInWith, "Information: Line Breaks Cannot Be Replaced."},
      {noTexts, "Information: Replace Options Not Selected."},
  };
  const std::string calls = fixture("CALLS.fmb");
  for (const auto& c : cases) {
    ui.messages.clear();
    const auto outcome = replaceCommand(env, c.asked, {calls});
    // The complaint is the only message: the confirmation must not come first. Line breaks are
    // refused in either text, whether written as \n or \r\n.
    EXPECT_EQ(messageTexts(), std::vector<std::string>{c.message});
    EXPECT_FALSE(outcome.ran) << c.message;
    EXPECT_FALSE(std::filesystem::exists(logPath)) << c.message;
  }
}

// Changed lines as "A 3) text" or "B 3) text", numbered from 0 as the Compare report numbers them.
using ChangedLines = std::multiset<std::string>;

ChangedLines linesOfReplaceLog(const std::string& log) {
  ChangedLines lines;
  static const std::regex kLine(R"(LINE (\d+)\n- ([^\n]*)\n\+ ([^\n]*)\n)");
  for (std::sregex_iterator it(log.begin(), log.end(), kLine), end; it != end; ++it) {
    const std::string number = std::to_string(std::stoi((*it)[1]) - 1);
    lines.insert("A " + number + ") " + (*it)[2].str());
    lines.insert("B " + number + ") " + (*it)[3].str());
  }
  return lines;
}

// The numbered text lines of a Compare report, and the properties it names.
ChangedLines linesOfCompareReport(const std::string& report, std::set<std::string>& properties) {
  ChangedLines lines;
  static const std::regex kNumbered(R"((\d+)\) (.*))");
  static const std::regex kProperty(R"(\*\*\* (.*) \*\*\*)");
  std::istringstream in(report);
  // The form whose lines are being read; it holds from one "Form A:" or "Form B:" line to the
  // next.
  std::string side;
  std::smatch match;
  for (std::string line; std::getline(in, line);) {
    // The side has to be updated before the numbered lines are taken. Under "Form B:" the line "2)
    // b" becomes "B 2) b", the same shape the replace log gives.
    if (line.rfind("Form A:", 0) == 0) side = "A";
    if (line.rfind("Form B:", 0) == 0) side = "B";
    if (std::regex_match(line, match, kNumbered)) lines.insert(side + " " + line);
    if (std::regex_match(line, match, kProperty)) properties.insert(match[1]);
  }
  return lines;
}

TEST_F(ReplaceTest, OnRealExportsACompareWithTheOriginalShowsExactlyTheReplacedLines) {
  TORVANE_NEED_REAL_EXPORTS();
  const struct {
    const char* stem;
    const char* package;
  } cases[] = {
      {"G1_CHECKSTATUS", "APP_STANDARD"},
      {"DYNAMIC_FORM", "PKG_DYNAMIC"},
  };
  // The parent module that G1_CHECKSTATUS names must exist; its content is never read.
  writeFile(dir.path() / "APPSTAND.fmb", "");
  for (const auto& c : cases) {
    const std::string original = dir.file(std::string(c.stem) + "_ORIGINAL.fmb");
    const std::string changed = dir.file(std::string(c.stem) + ".fmb");
    for (const auto& path : {original, changed}) {
      std::filesystem::copy_file(realExportsDir() / (std::string(c.stem) + "_fmb.xml"), path,
                                 std::filesystem::copy_options::overwrite_existing);
      // The copy takes over the permissions of the export, which may be read-only, and the replace
      // must be able to write it. The other permission bits stay as they are.
      std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add);
    }
    auto asked = request(c.package, "PKG_RENAMED");
    asked.wholeWord = true;
    const auto replaced = replaceCommand(env, asked, {changed});
    // The checks that stop here keep a run without hits, or with trouble, from reaching a
    // comparison that would then prove little.
    ASSERT_GT(replaced.entries, 0) << c.stem;
    ASSERT_FALSE(replaced.trouble) << c.stem;
    const ChangedLines expected = linesOfReplaceLog(logText());
    ASSERT_EQ(expected.size() % 2, 0u) << c.stem;
    ASSERT_FALSE(expected.empty()) << c.stem;

    // The original goes in as form A and the changed file as form B, so removed lines line up with
    // A and new ones with B. The expected lines were taken above because Compare writes to the
    // same log path.
    CompareRequest compare{original, changed};
    compareCommand(env, compare);
    std::set<std::string> properties;
    // Equality works both ways: a line the replace logged must show up as a difference, and a
    // difference it did not log fails the test.
    EXPECT_EQ(linesOfCompareReport(logText(), properties), expected) << c.stem;
    EXPECT_FALSE(properties.empty()) << c.stem;
    for (const auto& property : properties)
      EXPECT_TRUE(property == "Trigger Text" || property == "Program Unit Text")
          << c.stem << ": " << property;
  }
}

// A replacement changes the file's bytes only where the replaced text stands: the changed
// texts' other tabs and line breaks are written as the converter wrote them.
TEST_F(ReplaceTest, OnARealExportOnlyTheReplacedBytesChange) {
  TORVANE_NEED_REAL_EXPORTS();
  const std::string original = readFile(realExportsDir() / "DYNAMIC_FORM_fmb.xml");
  const std::string path = dir.file("DYNAMIC_FORM.fmb");
  writeFile(path, original);
  auto asked = request("Varchar2(1024)", "Varchar2(4000)");
  // The expected bytes are built with an exact-case search, so the command has to match case as
  // well.
  asked.matchCase = true;
  const auto replaced = replaceCommand(env, asked, {path});
  ASSERT_GT(replaced.entries, 0);
  ASSERT_FALSE(replaced.trouble);

  std::string expected = original;
  // Old and new text are both 14 characters long, so the length of the new one also covers the
  // old. Searching on from the same position ends the loop, as the new text does not match again.
  for (auto at = expected.find("Varchar2(1024)"); at != std::string::npos;
       at = expected.find("Varchar2(1024)", at))
    expected.replace(at, std::strlen("Varchar2(4000)"), "Varchar2(4000)");
  // Makes sure the export contains the text at all; otherwise an untouched file would pass.
  ASSERT_NE(expected, original);
  EXPECT_EQ(readFile(path), expected);
}

}  // namespace
}  // namespace torvane::testing
