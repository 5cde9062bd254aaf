/*
 * Presses Compare on pairs of module files and checks what the press leaves behind: the calls on
 * the user interface, the loads and live contexts, the log file and the returned outcome. Each
 * test builds a CompareHarness, which puts an observer between compareCommand and the module
 * store. The tests follow a press through its stages: path checks, opening the log, loading A then
 * B, comparing and showing the report. The stage where a press stops decides what has changed: a
 * refused press leaves the old report, while a failed load has already emptied it.
 */
#include "compare/CompareCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "forms/store/ModuleStore.h"
#include "kit/ModuleXml.h"
#include "kit/ObservingFormsApi.h"
#include "kit/ReportDiff.h"
#include "report/ResultsWindow.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace torvane {
namespace {

using namespace torvane::testing;
namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(TORVANE_SOURCE_DIR) / "tests/compare/fixtures";

// One press of the Compare button against the module store, and what it left behind.
struct CompareHarness {
  // The order of these members matters: api is built on store, results on ui and logPath on dir,
  // so each must come after the one it uses. Destruction runs the other way round.
  TempDir dir;
  ModuleStore store;
  ObservingFormsApi api{store};
  RecordingUserInterface ui;
  ResultsWindow results{ui};
  std::string logPath = dir.file("Torvane.log");

  // The environment is made anew for each press, so a test can change logPath beforehand. The
  // observer, the user interface and the results window stay the same, and their records add up
  // over several presses.
  CommandOutcome press(const std::string& formA, const std::string& formB) {
    CommandEnvironment env{api, ui, results, logPath};
    CompareRequest request{formA, formB};
    return compareCommand(env, request);
  }

  // A copy of a fixture under another name in the test's directory.
  std::string fixture(const std::string& name, const std::string& as) {
    // copy_file throws when the target exists, so each copy within one test needs its own name.
    fs::copy_file(kFixtures / name, dir.path() / as);
    return dir.file(as);
  }
};

// The calls of a run that got past its checks: the steps, then what ends it.
std::vector<std::string> runCalls(int steps, const std::vector<std::string>& ending) {
  // The progress range is 0..26 for forms and libraries alike. A full run makes all 26 steps, and
  // a failed load shows as fewer, such as 1 for a form.
  std::vector<std::string> calls = {"status Processing...", "progress 0..26 step 1", "wait on"};
  calls.insert(calls.end(), static_cast<std::size_t>(steps), "step");
  calls.insert(calls.end(), ending.begin(), ending.end());
  // A run stopped by a failed load ends with the same calls as a full one, and they come after the
  // report or message.
  for (const char* call :
       {"status Ready", "repaint", "status Ready", "repaint", "wait off", "remove progress"})
    calls.push_back(call);
  return calls;
}

TEST(CompareCommand, RefusesPathsItCannotCompare) {
  // None of these files exists, so the names alone are judged. An empty path is refused first,
  // then extensions that differ, then a shared extension that is neither FMB nor PLL: a.txt with
  // b.doc gets the second message, a.txt with b.txt the third. A closing .bak is dropped before
  // the extension is taken, so a.fmb.bak counts as fmb, and a.bak has no extension left to match
  // fmb.
  const struct {
    std::string formA;
    std::string formB;
    std::string message;
  } cases[] = {
      {"", "b.fmb", "Must Specify Form Both Forms."},
      {"a.fmb", "", "Must Specify Form Both Forms."},
      {"a.fmb", "b.pll", "You can only compare objects of the same type."},
      {"a.PLL", "b.fmb", "You can only compare objects of the same type."},
      {"a.txt", "b.doc", "You can only compare objects of the same type."},
      {"a.txt", "b.txt", "Only files of type FMB and PLL are allowed."},
      {"ab", "ab", "Only files of type FMB and PLL are allowed."},
      {"a.fmb.bak", "b.pll", "You can only compare objects of the same type."},
      {"a.bak", "b.fmb", "You can only compare objects of the same type."},
      {"a.txt.bak", "a.txt", "Only files of type FMB and PLL are allowed."},
  };
  for (const auto& c : cases) {
    CompareHarness h;
    writeFile(h.logPath, "previous report");
    const CommandOutcome outcome = h.press(c.formA, c.formB);
    EXPECT_EQ(h.ui.calls, std::vector<std::string>{"message Information: " + c.message})
        << c.formA << " " << c.formB;
    ASSERT_EQ(h.ui.messages.size(), 1u);
    EXPECT_EQ(h.ui.messages[0].request.owner, MessageOwner::Page);
    EXPECT_EQ(h.ui.messages[0].request.icon, MessageIcon::Warning);
    EXPECT_EQ(h.ui.messages[0].request.buttons, MessageButtons::Ok);
    EXPECT_EQ(readFile(h.logPath), "previous report") << "a refused Compare leaves the report alone";
    EXPECT_FALSE(outcome.ran);
    EXPECT_TRUE(h.api.loads.empty());
  }
}

TEST(CompareCommand, ComparesFormsWhateverTheCaseOfTheirExtensions) {
  CompareHarness h;
  const std::string formA = h.fixture("kinds_a.fmb", "ORDERS.Fmb");
  const std::string formB = h.fixture("kinds_b.fmb", "ORDERS2.FMB");
  const CommandOutcome outcome = h.press(formA, formB);

  EXPECT_EQ(h.ui.calls, runCalls(26, {"results " + h.logPath}));
  ASSERT_EQ(h.ui.shownResults.size(), 1u);
  EXPECT_EQ(reportDifference(readFile(kFixtures / "kinds.report"), h.ui.shownResults[0]), "");
  EXPECT_EQ(h.api.loads, (std::vector<std::string>{formA, formB}));
  EXPECT_EQ(h.api.liveContexts, 0) << "both contexts are destroyed";
  EXPECT_TRUE(outcome.ran);
  EXPECT_FALSE(outcome.trouble);
  // The entries are the lines the results window counted, so the outcome and the written report
  // cannot drift apart.
  EXPECT_EQ(outcome.entries, h.results.linesWritten());
  EXPECT_GT(outcome.entries, 0);
}

// What a form leaves out reads as Forms' default, and an alert's message is compared: the first
// alert changed all of these, the second only its title.
TEST(CompareCommand, ComparesAlertMessagesAndWhatFormsLeaveOutAsItsDefaults) {
  CompareHarness h;
  const std::string formA = h.dir.file("a.fmb"), formB = h.dir.file("b.fmb");
  const auto form = [](const std::string& objects) {
    return "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"F\">" + objects +
           "</FormModule></Module>";
  };
  writeFile(formA,
            form("<Alert Name=\"ASK\" AlertMessage=\"Save?\" AlertStyle=\"Caution\" Button1Label=\"Yes\" "
                 "Button2Label=\"No\" DefaultAlertButton=\"Button 2\"/>"
                 "<Alert Name=\"SAME\" AlertMessage=\"Done.\" Title=\"Done\"/>"
                 "<ModuleParameter Name=\"P\" ParameterDataType=\"Number\" MaximumLength=\"12\"/>"));
  // ASK gives only its message here, so its labels, style and default button read as OK, Cancel,
  // Stop and Button 1. P gives nothing but its name and reads as length 30 and type Char. Form A
  // sets other values for all of these, so each one is listed.
  writeFile(formB, form("<Alert Name=\"ASK\" AlertMessage=\"Save now?\"/>"
                        "<Alert Name=\"SAME\" AlertMessage=\"Done.\" Title=\"Finished\"/>"
                        "<ModuleParameter Name=\"P\"/>"));
  h.press(formA, formB);
  ASSERT_EQ(h.ui.shownResults.size(), 1u);
  // Only properties that differ are listed: the message of SAME is equal on both sides and does
  // not appear. The properties come in the report's own order, not that of the file, so Maximum
  // Length precedes Parameter Data Type.
  EXPECT_EQ(reportDifference("\n******************** ALERT ********************\n\n"
                             "ASK *** CHANGED ***\n\n"
                             "*** Message ***\nForm A: Save?\nForm B: Save now?\n\n"
                             "*** Button 1 Label ***\nForm A: Yes\nForm B: OK\n\n"
                             "*** Button 2 Label ***\nForm A: No\nForm B: Cancel\n\n"
                             "*** Alert Style ***\nForm A: Caution\nForm B: Stop\n\n"
                             "*** Default Alert Button ***\nForm A: Button 2\nForm B: Button 1\n\n"
                             "SAME *** CHANGED ***\n\n"
                             "*** Title ***\nForm A: Done\nForm B: Finished\n\n"
                             "******************** FORM PARAMETERS ********************\n\n"
                             "P *** CHANGED ***\n\n"
                             "*** Maximum Length ***\nForm A: 12\nForm B: 30\n\n"
                             "*** Parameter Data Type ***\nForm A: Number\nForm B: Char\n",
                             h.ui.shownResults[0]),
            "");
}

TEST(CompareCommand, ComparesABackupAsTheModuleItKeeps) {
  const struct {
    const char* a;
    const char* b;
    const char* report;
  } cases[] = {
      {"kinds_a.fmb", "kinds_b.fmb", "kinds.report"},
      {"library_a.pll", "library_b.pll", "library.report"},
  };
  for (const auto& c : cases) {
    CompareHarness h;
    // The extension keeps its dot, so the copies are MODULE.fmb.bak and MODULE.fmb. The expected
    // report is the one for the fixtures under their own names, so renaming a module to a backup
    // must not show in it.
    const std::string extension = fs::path(c.a).extension().string();
    const std::string backup = h.fixture(c.a, "MODULE" + extension + ".bak");
    const std::string module = h.fixture(c.b, "MODULE" + extension);
    h.press(backup, module);
    ASSERT_EQ(h.ui.shownResults.size(), 1u) << c.a;
    EXPECT_EQ(reportDifference(readFile(kFixtures / c.report), h.ui.shownResults[0]), "") << c.a;
    EXPECT_TRUE(h.ui.messages.empty()) << c.a;
  }
}

TEST(CompareCommand, ComparesLibraries) {
  CompareHarness h;
  const CommandOutcome outcome =
      h.press((kFixtures / "library_a.pll").string(), (kFixtures / "library_b.pll").string());
  EXPECT_EQ(h.ui.calls, runCalls(26, {"results " + h.logPath}));
  ASSERT_EQ(h.ui.shownResults.size(), 1u);
  EXPECT_EQ(reportDifference(readFile(kFixtures / "library.report"), h.ui.shownResults[0]), "");
  EXPECT_EQ(h.api.liveContexts, 0);
  EXPECT_TRUE(outcome.ran && !outcome.trouble);
}

TEST(CompareCommand, IdenticalModulesGiveAnEmptyReport) {
  CompareHarness h;
  const std::string form = (kFixtures / "kinds_a.fmb").string();
  const CommandOutcome outcome = h.press(form, form);
  ASSERT_EQ(h.ui.shownResults.size(), 1u);
  // An empty report is still shown, so a user sees that the run finished without differences.
  EXPECT_EQ(h.ui.shownResults[0], "");
  EXPECT_EQ(outcome.entries, 0);
}

// Values whose bytes differ but that XML reads alike are no difference; Compare's skip of
// objects stored alike does not hide one whose bytes read otherwise.
TEST(CompareCommand, TextsThatXmlReadsAlikeCompareEqual) {
  CompareHarness h;
  const auto form = [&](const std::string& name, const std::string& triggerText) {
    writeFile(h.dir.path() / name,
              "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"F\">"
              "<Trigger Name=\"WHEN-NEW-FORM-INSTANCE\" TriggerText=\"" +
                  triggerText + "\"/></FormModule></Module>\n");
    return h.dir.file(name);
  };
  // In an attribute XML reads a CR LF pair as one line break, and each line break or tab as a
  // space. The CR LF and tab after go; thus become two spaces, which is just what BLANKS.fmb
  // holds.
  const std::string written = form("WRITTEN.fmb", "go;\r\n\tstop;\nend;");
  const std::string blanks = form("BLANKS.fmb", "go;  stop; end;");
  // The escaped ampersand makes XML read the five characters of a line break's reference, not a
  // blank, so this text does differ from the first.
  const std::string breaks = form("BREAKS.fmb", "go;&amp;#10; stop;&amp;#10;end;");
  h.press(written, blanks);
  ASSERT_EQ(h.ui.shownResults.size(), 1u);
  EXPECT_EQ(h.ui.shownResults[0], "");
  h.press(written, breaks);
  ASSERT_EQ(h.ui.shownResults.size(), 2u);
  EXPECT_NE(h.ui.shownResults[1].find("*** Trigger Text ***"), std::string::npos) << h.ui.shownResults[1];
}

TEST(CompareCommand, LoadFailureStopsTheRunWithoutResults) {
  const struct {
    const char* what;
    bool aLoads;
    std::string extension;
    std::string prefix;  // of the message, before the failing path
    // How far the bar had moved when the load failed: 1 step for either form, but 3 for library A
    // and 9 for library B.
    int steps;
  } cases[] = {
      {"Form A", false, "fmb", "Could not Load Form ", 1},
      {"Form B", true, "fmb", "Could not Load Form ", 1},
      {"library A", false, "pll", "Could not Load PL/SQL Library ", 3},
      {"library B", true, "pll", "Could not Load PL/SQL Library ", 9},
  };
  for (const auto& c : cases) {
    CompareHarness h;
    writeFile(h.logPath, "previous report");
    const std::string good =
        h.fixture(c.extension == "fmb" ? "kinds_a.fmb" : "library_a.pll", "good." + c.extension);
    const std::string missing = h.dir.file("missing." + c.extension);
    // When A is to fail, both paths name the same missing file, so the single entry in loads
    // proves that B was not tried after A.
    const std::string pathA = c.aLoads ? good : missing;
    const CommandOutcome outcome = h.press(pathA, missing);

    const std::string message = "message Error: " + c.prefix + missing;
    EXPECT_EQ(h.ui.calls, runCalls(c.steps, {message})) << c.what;
    EXPECT_EQ(h.ui.messages.back().request.icon, MessageIcon::Warning) << c.what;
    EXPECT_EQ(h.ui.messages.back().request.owner, MessageOwner::None) << c.what;
    const std::vector<std::string> loads =
        c.aLoads ? std::vector<std::string>{good, missing} : std::vector<std::string>{missing};
    EXPECT_EQ(h.api.loads, loads) << c.what << ": Form B is loaded only when Form A was";
    EXPECT_TRUE(h.ui.shownResults.empty()) << c.what;
    EXPECT_FALSE(h.results.isOpen()) << c.what << ": the report is closed";
    // The log was opened, and so emptied, before the first load; the previous report is gone
    // although no new one was written.
    EXPECT_EQ(readFile(h.logPath), "") << c.what;
    EXPECT_EQ(h.api.liveContexts, 0) << c.what;
    EXPECT_TRUE(outcome.ran && outcome.trouble.has(Trouble::Load)) << c.what;
  }
}

TEST(CompareCommand, ReportThatCannotBeOpenedStopsBeforeAnythingIsLoaded) {
  CompareHarness h;
  // The directory does not exist, so the log cannot be created. This happens before the status,
  // the wait cursor or the progress bar is touched, which leaves the message as the only call.
  // Unlike a refused path it counts as a run, with Log trouble.
  h.logPath = h.dir.file("missing") + "/Torvane.log";
  const CommandOutcome outcome =
      h.press((kFixtures / "library_a.pll").string(), (kFixtures / "library_b.pll").string());
  EXPECT_EQ(h.ui.calls,
            std::vector<std::string>{"message Error: Cannot Open Log File '" + h.logPath + "' For Write"});
  EXPECT_TRUE(h.api.loads.empty());
  EXPECT_TRUE(h.ui.shownResults.empty());
  EXPECT_TRUE(outcome.ran && outcome.trouble.has(Trouble::Log));
}

TEST(CompareCommand, LogPathEndingInTheSeparatorNamesTheDefaultReport) {
  CompareHarness h;
  // The name added to such a path is Torvane.Log with a capital L, not the harness's usual
  // Torvane.log. The two are different files where the file system tells case apart.
  h.logPath = h.dir.path().string() + "/";
  h.press((kFixtures / "library_a.pll").string(), (kFixtures / "library_b.pll").string());
  EXPECT_EQ(readFile(h.dir.file("Torvane.Log")), readFile(kFixtures / "library.report"));
  EXPECT_EQ(h.results.path(), h.dir.file("Torvane.Log"));
}

TEST(CompareCommand, SecondCompareLoadsTheModulesAfresh) {
  CompareHarness h;
  const std::string formA = (kFixtures / "kinds_a.fmb").string();
  const std::string formB = (kFixtures / "kinds_b.fmb").string();
  h.press(formA, formB);
  h.press(formA, formB);
  // Two loads for each press: no module is kept from the first press for the second.
  EXPECT_EQ(h.api.loads.size(), 4u);
  EXPECT_EQ(h.api.liveContexts, 0);
  ASSERT_EQ(h.ui.shownResults.size(), 2u);
  EXPECT_EQ(h.ui.shownResults[0], h.ui.shownResults[1]);
}

TEST(CompareCommand, RunningOutOfMemoryIsReportedAndShowsNoResults) {
  CompareHarness h;
  h.api.outOfMemoryAtObjectRead = 40;
  const std::string formA = (kFixtures / "kinds_a.fmb").string();
  const std::string formB = (kFixtures / "kinds_b.fmb").string();
  const CommandOutcome outcome = h.press(formA, formB);
  ASSERT_EQ(h.ui.messages.size(), 1u);
  EXPECT_EQ(h.ui.messages[0].request.text, "Not enough free Memory to compare " + formA + " with " + formB);
  EXPECT_EQ(h.ui.messages[0].request.caption, "Error");
  EXPECT_TRUE(h.ui.shownResults.empty());
  EXPECT_FALSE(h.results.isOpen());
  // Running out in mid-run must still give back both contexts and take down the progress bar, as a
  // run that ends normally does.
  EXPECT_EQ(h.api.liveContexts, 0);
  EXPECT_FALSE(h.ui.progressVisible);
  // Compares the whole set rather than asking has(), so a second kind of trouble beside Memory
  // would fail the test.
  EXPECT_EQ(outcome.trouble, [] {
    Troubles memory;
    memory.add(Trouble::Memory);
    return memory;
  }());
}

}  // namespace
}  // namespace torvane
