/*
 * Runs the find command over form and library fixtures copied to a temporary directory and
 * compares the log it writes, character for character, with an expected one. A search text and a
 * list of flags become criteria in criteriaFor, find passes them to the command, and the expected
 * log is put together from criteriaLine, the module's header and its entries. A module without
 * hits adds nothing to the log, not even its header. The rows of kFindCases also serve later tests
 * as expected output, so their order and number matter beyond the test that loops over them.
 */
#include <string>
#include <vector>

#include "OperationsTestBase.h"
#include "find/FindCommand.h"
#include "workspace/Pages.h"

namespace torvane::testing {
namespace {

using Flags = std::vector<bool FindCriteria::*>;

// Flags are pointers to bool members, so a table row can name the options it ticks as plain data.
// The loop sets what is listed and leaves the rest at the defaults of FindCriteria; the order of
// the flags, or a repeated one, makes no difference.
FindCriteria criteriaFor(const std::string& searchText, const Flags& flags) {
  FindCriteria criteria;
  criteria.searchText = searchText;
  for (auto flag : flags) criteria.*flag = true;
  return criteria;
}

// Opens the log of a find run even when nothing is found, so the whole log of a search without
// hits is this line and the blank line after it.
std::string criteriaLine(const std::string& searchText) {
  return "SEARCH CRITERIA SPECIFIED ===> " + searchText + "\n\n";
}

class FindTest : public OperationsTest {
 protected:
  // Runs against the shared env, so the outcome is returned while the log, messages and shown
  // results are read back from logPath and ui. A new run replaces the log, but what ui recorded
  // stays until a test clears it.
  CommandOutcome find(const std::string& searchText, const Flags& flags,
                      const std::vector<std::string>& modules) {
    return findCommand(env, criteriaFor(searchText, flags), modules);
  }
};

// One search of FINDME.fmb. The text in what is printed when a check fails, as the loop gives no
// other hint of the row it is at.
struct FindCase {
  const char* what;
  const char* searchText;
  Flags flags;
  // Empty when no hit is expected, which also drops the header from the expected log.
  std::string entries;  // of FINDME.fmb, after its header
};

// Two rules hold the table together. The alert row must stay first, as other tests take
// kFindCases[0].entries for the alert hits of EMP. The rows that search EMP with a single flag
// must follow the order in which the command searches the kinds, one row per kind, because the
// test of that order joins their entries into one log. Rows with another text or with several
// flags are left out of that join and can stand anywhere after the first.
const FindCase kFindCases[] = {
    {"an alert hit by name, title and message, and one by a lower-case name",
     "EMP",
     {&FindCriteria::alerts},
     "ALERT NAME ===> EMP_ALERT\n\n"
     "ALERT NAME ===> EMP_ALERT, TITLE ===> Emp warning\n\n"
     "ALERT NAME ===> EMP_ALERT, MESSAGE ===> No emp found\n\n"
     "ALERT NAME ===> quiet_emp\n\n"},
    {"block names in full and in part, clauses quoted as stored",
     "EMP",
     {&FindCriteria::blocks},
     "BLOCK NAME ===> EMP\n\n"
     "BLOCK ===> EMP ===> ORDER BY\n\nempno desc\n\n"
     "BLOCK ===> EMP ===> DATA SOURCE NAME\n\nscott.emp\n\n"
     "BLOCK NAME ===> EMP_DEPT\n\n"},
    {"a lower-case where clause",
     "DEPTNO",
     {&FindCriteria::blocks},
     "BLOCK ===> EMP  ===> WHERE CLAUSE\n\ndeptno = 10\n\n"},
    {"tab pages of a tab canvas only, window names upper-cased",
     "EMP",
     {&FindCriteria::canvas},
     "CANVAS NAME ===> MAIN_CANVAS, WINDOW ===> emp_window\n\n"
     "TABBED CANVAS PAGE NAME ===> TABS.EMP_PAGE\n\n"},
    {"editor titles in any case, quoted as stored",
     "EMP",
     {&FindCriteria::editors},
     "EDITOR NAME ===> EMP_EDITOR\n\n"
     "EDITOR NAME ===> EMP_EDITOR, TITLE ===> Emp Editor\n\n"
     "EDITOR NAME ===> NOTES, TITLE ===> EMP NOTES\n\n"},
    {"items, their columns in any case and their sub-objects",
     "EMP",
     {&FindCriteria::items},
     "ITEM NAME ===> EMP.EMPNO\n\n"
     "ITEM NAME ===> EMP.EMPNO DATABASE COLUMN ===> EMPNO\n\n"
     "ITEM NAME ===> EMP.STATUS DATABASE COLUMN ===> emp_status\n\n"
     "ITEM NAME ===> EMP.STATUS.EMP_ACTIVE\n\n"},
    {"LOVs with record group, column maps and title",
     "EMP",
     {&FindCriteria::listOfValues},
     "LOV NAME ===> EMP_LOV\n\n"
     "LOV ===> EMP_LOV, RECORD GROUP NAME ===> EMP_RG\n\n"
     "LOV NAME ===> EMP_LOV, RETURNS VALUE TO ITEM ===> EMP.EMPNO\n\n"
     "LOV NAME ===> EMP_LOV, RETURNS VALUE TO ITEM ===> dept.emp\n\n"
     "LOV ===> EMP_LOV, TITLE ===> EMP LIST\n\n"},
    {"program units by name",
     "EMP",
     {&FindCriteria::programUnitName},
     "PROGRAM UNIT NAME ===> EMP_PKG     \n\n"},
    {"program units by text",
     "EMP",
     {&FindCriteria::programUnitText},
     "PROGRAM UNIT NAME ===> EMP_PKG     \n\nPROGRAM UNIT NAME ===> HELPER     \n\n"},
    {"program units by name and text, one entry each",
     "EMP",
     {&FindCriteria::programUnitName, &FindCriteria::programUnitText},
     "PROGRAM UNIT NAME ===> EMP_PKG     \n\nPROGRAM UNIT NAME ===> HELPER     \n\n"},
    {"a program unit whose name matches and text does not, by name and text",
     "UNRELATED",
     {&FindCriteria::programUnitName, &FindCriteria::programUnitText, &FindCriteria::plsqlCode},
     "PROGRAM UNIT NAME ===> UNRELATED     \n\nnull;\n\n"},
    {"program units with their PL/SQL code",
     "EMP",
     {&FindCriteria::programUnitText, &FindCriteria::plsqlCode},
     "PROGRAM UNIT NAME ===> EMP_PKG     \n\npackage emp_pkg is\nend;\n\n"
     "PROGRAM UNIT NAME ===> HELPER     \n\nprocedure helper is\nbegin emp_pkg.x; end;\n\n"},
    {"a record group by name and by query",
     "EMP",
     {&FindCriteria::recordGroups},
     "RECORD GROUP NAME ===> EMP_RG\n\nRECORD GROUP NAME ===> EMP_RG\n\nselect empno from emp\n\n"},
    {"triggers of form, block and item by text",
     "EMP",
     {&FindCriteria::triggerText},
     "FORM TRIGGER NAME ===> WHEN-NEW-FORM-INSTANCE     \n\n"
     "BLOCK TRIGGER NAME ===> EMP.PRE-QUERY     \n\n"
     "ITEM TRIGGER NAME ===> EMP.EMPNO.WHEN-VALIDATE-ITEM     \n\n"},
    {"triggers by name",
     "WHEN-",
     {&FindCriteria::triggerName},
     "FORM TRIGGER NAME ===> WHEN-NEW-FORM-INSTANCE     \n\n"
     "ITEM TRIGGER NAME ===> EMP.EMPNO.WHEN-VALIDATE-ITEM     \n\n"},
    {"triggers whose names match and texts do not, by name and text",
     "WHEN-",
     {&FindCriteria::triggerName, &FindCriteria::triggerText},
     "FORM TRIGGER NAME ===> WHEN-NEW-FORM-INSTANCE     \n\n"
     "ITEM TRIGGER NAME ===> EMP.EMPNO.WHEN-VALIDATE-ITEM     \n\n"},
    {"a trigger with its PL/SQL code",
     "VALIDATE",
     {&FindCriteria::triggerName, &FindCriteria::plsqlCode},
     "ITEM TRIGGER NAME ===> EMP.EMPNO.WHEN-VALIDATE-ITEM     \n\nbegin\n  check_emp;\nend;\n\n"},
    {"PL/SQL code does not govern the clauses",
     "DEPTNO",
     {&FindCriteria::blocks, &FindCriteria::plsqlCode},
     "BLOCK ===> EMP  ===> WHERE CLAUSE\n\ndeptno = 10\n\n"},
    {"visual attributes", "EMP", {&FindCriteria::visualAttributes}, "VISUAL ATTRIBUTES NAME ===> EMP_VA\n\n"},
    {"window titles in any case",
     "EMP",
     {&FindCriteria::windows},
     "WINDOW NAME ===> EMP_WINDOW\n\nWINDOW NAME ===> EMP_WINDOW, TITLE ===> Employees\n\n"
     "WINDOW NAME ===> DETAILS, TITLE ===> EMP DETAILS\n\n"},
    {"a title in mixed case, whole",
     "EMPLOYEES",
     {&FindCriteria::windows, &FindCriteria::alerts},
     "WINDOW NAME ===> EMP_WINDOW, TITLE ===> Employees\n\n"},
    {"attached libraries", "EMP", {&FindCriteria::attachedLibrary}, "ATTACHED LIBRARY NAME ===> EMPLIB\n\n"},
    {"a text in no candidate", "EMPLOYERS", {&FindCriteria::windows, &FindCriteria::alerts}, ""},
};

// Runs the rows one after the other on the same copy of the form, which works because a search
// leaves the module as it was and each run starts a new log.
TEST_F(FindTest, WritesEachKindsEntriesAsStored) {
  const std::string form = fixture("FINDME.fmb");
  for (const auto& c : kFindCases) {
    // Without this the results of earlier rows would still be in the list, and the comparison with
    // a single expected text would fail from the second row on.
    ui.shownResults.clear();
    const auto outcome = find(c.searchText, c.flags, {form});
    // For EMPLOYERS the entries are empty and the criteria line is all that is left: the text
    // differs from the stored title Employees in one letter, so it shows that a near match is no
    // hit.
    const std::string expected =
        criteriaLine(c.searchText) + (c.entries.empty() ? "" : header(form) + c.entries);
    EXPECT_EQ(logText(), expected) << c.what;
    EXPECT_EQ(ui.shownResults, std::vector<std::string>{expected}) << c.what;
    EXPECT_TRUE(outcome.ran && !outcome.trouble) << c.what;
  }
  // Checked once after the loop, since messages are not cleared between rows: one message from any
  // row fails here.
  EXPECT_TRUE(ui.messages.empty());
}

// Ticks the object kinds together and expects their entries in the order of the table under a
// single header, whatever the order of the flags.
TEST_F(FindTest, SearchesTheKindsInTheirFixedOrderUnderOneHeader) {
  const std::string form = fixture("FINDME.fmb");
  // Listed in the reverse of the expected log order, from attached libraries back to alerts.
  // Comments, PL/SQL code and reference marks are left out, because they would change the entries
  // taken from the table.
  const Flags all = {
      &FindCriteria::attachedLibrary, &FindCriteria::windows,         &FindCriteria::visualAttributes,
      &FindCriteria::triggerText,     &FindCriteria::triggerName,     &FindCriteria::recordGroups,
      &FindCriteria::programUnitText, &FindCriteria::programUnitName, &FindCriteria::listOfValues,
      &FindCriteria::items,           &FindCriteria::editors,         &FindCriteria::canvas,
      &FindCriteria::blocks,          &FindCriteria::alerts};
  // The one-kind cases by EMP, program units by text standing for both program-unit flags.
  std::string entries;
  // Builds the expected entries from the single-flag EMP rows. The row for program units by name
  // is skipped because EMP_PKG matches by name and by text but gets one entry when both are
  // searched; adding both rows would expect it twice.
  for (const auto& c : kFindCases)
    if (std::string(c.searchText) == "EMP" && c.flags.size() == 1 &&
        c.flags[0] != &FindCriteria::programUnitName)
      entries += c.entries;
  const auto outcome = find("EMP", all, {form});
  EXPECT_EQ(logText(), criteriaLine("EMP") + header(form) + entries);
  // The sum of the joined rows: 4 alerts, 4 blocks, 2 canvas, 3 editors, 4 items, 5 LOVs, 2
  // program units, 2 record groups, 3 triggers, 1 visual attribute, 3 windows and 1 attached
  // library. An object hit in its name and again in its title counts twice.
  EXPECT_EQ(outcome.entries, 34);
}

// Searches the same form twice, without and with isReferenced, to show that the option changes the
// text of an entry and not which objects are found.
TEST_F(FindTest, MarksReferencedUnitsAndTriggersWhenAsked) {
  // Placed in the same directory as REFS.fmb but not in the list of modules, so the log has no
  // header for it.
  fixture("PARENT.fmb");
  const std::string form = fixture("REFS.fmb");
  const Flags byName = {&FindCriteria::programUnitName, &FindCriteria::triggerName};
  // Without the option, referenced and own objects look alike: the name is followed by five spaces
  // and no mark.
  find("EMP", byName, {form});
  EXPECT_EQ(logText(), criteriaLine("EMP") + header(form) +
                           "PROGRAM UNIT NAME ===> EMP_SHARED     \n\n"
                           "PROGRAM UNIT NAME ===> EMP_CHANGED     \n\n"
                           "PROGRAM UNIT NAME ===> EMP_OWN     \n\n"
                           "FORM TRIGGER NAME ===> EMP-CHECK     \n\n");

  FindCriteria marked = criteriaFor("EMP", byName);
  // Marks go on the referenced entries only: EMP_OWN keeps the line it had in the first run, while
  // EMP_CHANGED gets a second mark for being modified as well.
  marked.isReferenced = true;
  findCommand(env, marked, {form});
  EXPECT_EQ(logText(), criteriaLine("EMP") + header(form) +
                           "PROGRAM UNIT NAME ===> EMP_SHARED ===> IS REFERENCED   \n\n"
                           "PROGRAM UNIT NAME ===> EMP_CHANGED ===> IS REFERENCED  / MODIFIED \n\n"
                           "PROGRAM UNIT NAME ===> EMP_OWN     \n\n"
                           "FORM TRIGGER NAME ===> EMP-CHECK ===> IS REFERENCED   \n\n");
}

// Library entries have a prefix of their own and no padding after the name, unlike the program
// units of a form, so the two kinds of expected text can't be shared.
TEST_F(FindTest, SearchesOnlyTheProgramUnitsOfALibrary) {
  const std::string library = fixture("UTILS.pll");
  // PL/SQL code does not widen the search. It adds the source of EMP_UTIL, the unit found by name,
  // below its entry.
  find("EMP", {&FindCriteria::programUnitName, &FindCriteria::plsqlCode}, {library});
  EXPECT_EQ(logText(),
            criteriaLine("EMP") + header(library) +
                "LIBRARY PROGRAM UNIT NAME ===> EMP_UTIL\n\nprocedure emp_util is\nbegin null; end;\n\n");

  // Searching the text too brings in LOGGER, whose name does not hold EMP, and without the code
  // option both entries are bare names.
  find("EMP", {&FindCriteria::programUnitName, &FindCriteria::programUnitText}, {library});
  EXPECT_EQ(logText(), criteriaLine("EMP") + header(library) +
                           "LIBRARY PROGRAM UNIT NAME ===> EMP_UTIL\n\n"
                           "LIBRARY PROGRAM UNIT NAME ===> LOGGER\n\n");

  // A name that matches is a hit, though the text is searched too and does not.
  find("PLAIN", {&FindCriteria::programUnitName, &FindCriteria::programUnitText}, {library});
  EXPECT_EQ(logText(), criteriaLine("PLAIN") + header(library) + "LIBRARY PROGRAM UNIT NAME ===> PLAIN\n\n");

  // The other kinds have no effect on libraries.
  const auto outcome = find("EMP", {&FindCriteria::alerts, &FindCriteria::blocks}, {library, library});
  // The library is listed twice here, and still neither a header nor an entry follows the criteria
  // line.
  EXPECT_EQ(logText(), criteriaLine("EMP"));
  EXPECT_EQ(outcome.entries, 0);
}

// Mixes modules that load, fail, have no hits or are of no searchable kind, and checks that the
// walk gets past each of them in list order.
TEST_F(FindTest, WalksTheListInOrderWithAHeaderPerModuleThatHasHits) {
  const std::string broken = fixture("BROKEN.fmb");
  const std::string quiet = fixture("QUIET.fmb");
  const std::string form = fixture("FINDME.fmb");
  // The content is that of FINDME.fmb, which has alert hits, but under the name FINDME.xml it adds
  // no entries and no message: the extension decides what is searched.
  const std::string otherKind = fixture("FINDME.fmb", "FINDME.xml");
  const std::string library = fixture("UTILS.pll");
  // FINDME.fmb is in the list twice and is searched twice, so repeated paths are not merged.
  const auto outcome = find("EMP", {&FindCriteria::alerts}, {broken, quiet, form, otherKind, library, form});
  const std::string alertEntries = kFindCases[0].entries;
  EXPECT_EQ(logText(), criteriaLine("EMP") + header(form) + alertEntries + header(form) + alertEntries);
  // The single message is for the broken form; the quiet form, the .xml file and the library are
  // passed over in silence.
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"Error: Could not Load Form " + broken});
  EXPECT_TRUE(outcome.ran);
  // The failed load marks the run as troubled although the walk reached the end of the list and
  // ran is true.
  EXPECT_TRUE(outcome.trouble);
  // Four alert entries for each of the two visits to FINDME.fmb.
  EXPECT_EQ(outcome.entries, 8);
  // One step per list element, so modules that fail, have no hits or are not searched move the
  // progress on too.
  EXPECT_EQ(ui.progressSteps, 6);
}

// The kind of a backup comes from the extension in front of .bak, and the header shows the path of
// the backup itself.
TEST_F(FindTest, SearchesABackupAsTheModuleItKeeps) {
  const std::string form = fixture("FINDME.fmb", "FINDME.fmb.bak");
  find("EMP", {&FindCriteria::alerts}, {form});
  EXPECT_EQ(logText(), criteriaLine("EMP") + header(form) + kFindCases[0].entries);

  // Both extensions are in another case than usual, so this also covers that they are compared
  // without regard to case.
  const std::string library = fixture("UTILS.pll", "UTILS.PLL.Bak");
  find("EMP", {&FindCriteria::programUnitName}, {library});
  EXPECT_EQ(logText(), criteriaLine("EMP") + header(library) + "LIBRARY PROGRAM UNIT NAME ===> EMP_UTIL\n\n");
  EXPECT_TRUE(messageTexts().empty());
}

// Every commented object that the kinds' walks visit, each comment right after its object's own
// entries and code; not the form's, a parameter's, an item sub-object's nor a content canvas's tab
// page's comments, which no walk visits.
const char* const kNotedComments =
    "ALERT COMMENT ===> WARN\n\n"
    "BLOCK NAME ===> AUDIT_LOG\n\n"
    "BLOCK COMMENT ===> AUDIT_LOG\n\n"
    "CANVAS COMMENT ===> MAIN\n\n"
    "TAB PAGE COMMENT ===> TABS.P1\n\n"
    "EDITOR COMMENT ===> ED\n\n"
    "ITEM COMMENT ===> AUDIT_LOG.WHO\n\n"
    "LOV COMMENT ===> PICK\n\n"
    "PROGRAM UNIT NAME ===> AUDIT_PKG     \n\npackage audit_pkg is\nend;\n\n"
    "PROGRAM UNIT COMMENT ===> AUDIT_PKG\n\n"
    "RECORD GROUP COMMENT ===> RG\n\n"
    "FORM TRIGGER COMMENT ===> WHEN-NEW-FORM-INSTANCE\n\n"
    "BLOCK TRIGGER NAME ===> AUDIT_LOG.PRE-QUERY     \n\naudit_pkg.start;\n\n"
    "BLOCK TRIGGER COMMENT ===> AUDIT_LOG.PRE-QUERY\n\n"
    "ITEM TRIGGER COMMENT ===> AUDIT_LOG.WHO.WHEN-VALIDATE-ITEM\n\n"
    "VISUAL ATTRIBUTE COMMENT ===> VA\n\n"
    "WINDOW COMMENT ===> WIN\n\n"
    "ATTACHED LIBRARY COMMENT ===> LIB\n\n";

// Checks first a form and a library with everything ticked, then which comments are searched when
// fewer boxes are ticked.
TEST_F(FindTest, SearchesTheCommentsOfTheObjectsTheTickedKindsVisit) {
  const std::string form = fixture("NOTED.fmb");
  const std::string library = fixture("NOTED.pll");
  FindPage everything;
  // Goes through the page's own click handling instead of setting flags, so the criteria are the
  // ones the page makes. PlsqlCode gets a click of its own because the expected entries include
  // source code.
  everything.click(FindBox::SelectAll, true);
  everything.click(FindBox::PlsqlCode, true);
  everything.criteria.searchText = "AUDIT";
  const auto outcome = findCommand(env, everything.criteria, {form, library});
  EXPECT_EQ(logText(), criteriaLine("AUDIT") + header(form) + kNotedComments + header(library) +
                           "LIBRARY PROGRAM UNIT COMMENT ===> LOG_IT\n\n");
  // 18 entries from the form and 1 from the library: a comment counts as an entry of its own,
  // apart from the entry for its object's name.
  EXPECT_EQ(outcome.entries, 19);

  // These rows search NOTED.fmb alone. A comment can be a hit while its object is not, as with the
  // triggers below, whose names do not hold the word.
  const struct {
    const char* what;
    const char* searchText;
    Flags flags;
    std::string entries;  // of NOTED.fmb, after its header
  } cases[] = {
      {"not without the Comments box", "AUDIT", {&FindCriteria::blocks}, "BLOCK NAME ===> AUDIT_LOG\n\n"},
      {"only of the kind's own objects, not of those inside them",
       "AUDIT",
       {&FindCriteria::blocks, &FindCriteria::comments},
       "BLOCK NAME ===> AUDIT_LOG\n\nBLOCK COMMENT ===> AUDIT_LOG\n\n"},
      {"of triggers that are no hit, by name only",
       "AUDIT",
       {&FindCriteria::triggerName, &FindCriteria::comments},
       "FORM TRIGGER COMMENT ===> WHEN-NEW-FORM-INSTANCE\n\n"
       "BLOCK TRIGGER COMMENT ===> AUDIT_LOG.PRE-QUERY\n\n"
       "ITEM TRIGGER COMMENT ===> AUDIT_LOG.WHO.WHEN-VALIDATE-ITEM\n\n"},
      // The module's bytes hold the word only in a comment, which keeps its objects.
      {"a word that only a comment holds",
       "FOREVER",
       {&FindCriteria::windows, &FindCriteria::comments},
       "WINDOW COMMENT ===> WIN\n\n"},
  };
  // The log is the one thing compared here, so ui need not be cleared between rows.
  for (const auto& c : cases) {
    find(c.searchText, c.flags, {form});
    EXPECT_EQ(logText(), criteriaLine(c.searchText) + header(form) + c.entries) << c.what;
  }
}

// Covers the two refusals: an empty text, and a text with no kind of object to search. Comments,
// PL/SQL code and reference marks refine a search but are not kinds, so ticking just those is
// refused as well.
TEST_F(FindTest, ChecksTheSearchTextAndTheKindsBeforeAnythingIsOpened) {
  const std::string form = fixture("FINDME.fmb");
  // A stand-alone text in the log; finding it unchanged at the end shows that no refused run
  // opened the log for writing.
  writeFile(logPath, "previous run");
  const struct {
    const char* searchText;
    Flags flags;
    const char* message;
  } refusals[] = {
      {"", {&FindCriteria::alerts}, "No Search Text."},
      {"EMP", {}, "Search Options Not Selected."},
      {"EMP", {&FindCriteria::comments}, "Search Options Not Selected."},
      {"EMP", {&FindCriteria::plsqlCode, &FindCriteria::isReferenced}, "Search Options Not Selected."},
  };
  for (const auto& refusal : refusals) {
    // Makes the count of one, and the index 0 below, refer to the refusal at hand.
    ui.messages.clear();
    const auto outcome = find(refusal.searchText, refusal.flags, {form});
    // An assertion that ends the test, because the next line would otherwise read an element that
    // may not exist.
    ASSERT_EQ(ui.messages.size(), 1u) << refusal.message;
    const MessageRequest& shown = ui.messages[0].request;
    EXPECT_EQ(shown.text, refusal.message);
    EXPECT_EQ(shown.caption, "Information");
    EXPECT_EQ(shown.owner, MessageOwner::Page);
    EXPECT_EQ(shown.icon, MessageIcon::Warning);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    // A refused run reports that it did not run, unlike a run that merely finds nothing.
    EXPECT_FALSE(outcome.ran);
  }
  EXPECT_EQ(logText(), "previous run");
  EXPECT_TRUE(ui.shownResults.empty());
  EXPECT_FALSE(ui.progressVisible);
}

}  // namespace
}  // namespace torvane::testing
