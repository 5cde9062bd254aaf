/*
 * Tests what the commands have in common as they go through a list of modules: progress and
 * status, opening and replacing the log, showing the results, and going on or stopping when a load
 * or save fails. Find stands for the runs that leave modules alone and destroy for those that ask
 * first and then save. The tests read the recorded user interface calls, the log and the files on
 * disk after a run, so a failure can be told apart by what it left behind.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "OperationsTestBase.h"
#include "destroy/DestroyCommand.h"
#include "find/FindCommand.h"
#include "forms/PropertyCodes.h"
#include "report/ReportPath.h"
#include "support/StoreSession.h"

namespace torvane::testing {
namespace {

// Gives the tests one reading and one changing command with fixed arguments, so that a test varies
// just the list, the store or the log path.
class OperationWalkTest : public OperationsTest {
 protected:
  CommandOutcome findAlerts(const std::vector<std::string>& modules) {
    FindCriteria criteria;
    criteria.searchText = "EMP";
    criteria.alerts = true;
    return findCommand(env, criteria, modules);
  }
  // Asks for confirmation before the walk, so the first message of such a run is that question and
  // messages about failures start at index 1.
  CommandOutcome destroyBlockEmp(const std::vector<std::string>& modules) {
    return destroyCommand(env, {ObjectType::Block, "EMP"}, modules);
  }
};

// Fixes the exact sequence of calls. The quiet form has no hits and still takes a step, and the
// results are shown while the wait cursor and the progress are still up.
TEST_F(OperationWalkTest, ShowsProgressAndResultsAroundTheWalk) {
  const std::string quiet = fixture("QUIET.fmb");
  const std::string form = fixture("FINDME.fmb");
  findAlerts({quiet, form});
  const std::vector<std::string> expected = {"status Processing...",
                                             "progress 0..2 step 1",
                                             "repaint",
                                             "wait on",
                                             "step",
                                             "step",
                                             "status Ready",
                                             "repaint",
                                             "status Ready",
                                             "repaint",
                                             "results " + logPath,
                                             "wait off",
                                             "remove progress"};
  EXPECT_EQ(ui.calls, expected);
  EXPECT_EQ(results.path(), logPath);
}

TEST_F(OperationWalkTest, AnEmptyListEndsTheRunBeforeTheLogIsOpened) {
  writeFile(logPath, "previous run");
  const auto outcome = findAlerts({});
  ASSERT_EQ(ui.messages.size(), 1u);
  const MessageRequest& shown = ui.messages[0].request;
  EXPECT_EQ(shown.caption + ": " + shown.text, "Information: No Forms Selected.");
  EXPECT_EQ(shown.owner, MessageOwner::Page);
  EXPECT_EQ(shown.icon, MessageIcon::Warning);
  // The message box is itself a recorded call, so a count of one means that no status, progress,
  // cursor or results call was made.
  EXPECT_EQ(ui.calls.size(), 1u);
  EXPECT_EQ(logText(), "previous run");
  EXPECT_FALSE(outcome.ran);
}

// A path that names a directory is completed with a file name, and the completed path is what the
// results window gets.
TEST_F(OperationWalkTest, ALogPathEndingInTheSeparatorNamesTorvaneLog) {
  const std::string form = fixture("FINDME.fmb");
  env.logPath = dir.path().string() + kPathSeparator;
  findAlerts({form});
  // The completed name has a capital L, unlike the fixture's usual Torvane.log; where file names
  // are case-sensitive these are two different files.
  const std::string completed = dir.file("Torvane.Log");
  EXPECT_EQ(results.path(), completed);
  // rfind from position 0 can match only at the start, so this tests for a prefix without
  // searching the rest of the log.
  EXPECT_EQ(readFile(completed).rfind("SEARCH CRITERIA SPECIFIED ===> EMP\n\n", 0), 0u);
  EXPECT_EQ(ui.shownResults, std::vector<std::string>{readFile(completed)});
}

TEST_F(OperationWalkTest, EachRunReplacesTheWholeLog) {
  const std::string quiet = fixture("QUIET.fmb");
  // Much longer than the 36 characters of the new log, so writing over the old content without
  // truncating it would leave a tail of x and fail the comparison.
  writeFile(logPath, std::string(5000, 'x'));
  findAlerts({quiet});
  EXPECT_EQ(logText(), "SEARCH CRITERIA SPECIFIED ===> EMP\n\n");
}

// The form before the failure stays changed, the one after it is not touched, and the run still
// closes with its results.
TEST_F(OperationWalkTest, CancelAtAFailedLoadEndsTheWalkAfterThatModuleWithTheResultsShown) {
  const std::string done = fixture("SECOND.fmb", "A.fmb");
  // Just a path: no file is created there, which makes the load fail with the reason checked
  // below.
  const std::string missing = dir.file("B.fmb");
  const std::string after = fixture("SECOND.fmb", "C.fmb");
  const std::string untouched = readFile(after);
  // The confirmation, then the failed load.
  ui.scriptAnswers({MessageAnswer::Ok, MessageAnswer::Cancel});
  const auto outcome = destroyBlockEmp({done, missing, after});
  EXPECT_EQ(messageTexts(),
            (std::vector<std::string>{
                "Warning: You are about to Delete BLOCK EMP from one or more forms,\n\n Do you "
                "want to proceed?",
                "Error: Could not Load Form " + missing}));
  EXPECT_EQ(ui.messages[1].request.reason, "no such file");
  // The cancelled line names the module at which the user stopped, not the last one that was
  // changed.
  EXPECT_EQ(logText(), header(done) + "DESTROY BLOCK ===> EMP\n\nRUN CANCELLED AFTER " + missing + "\n\n");
  // Reads the saved form back from disk. EMP_DEPT is still there, so the block name is matched
  // whole and not as a part.
  EXPECT_EQ(StoreSession(done).names(ObjectKind::Block, prop::Blocks), std::vector<std::string>{"EMP_DEPT"});
  EXPECT_EQ(readFile(after), untouched);
  EXPECT_EQ(ui.shownResults, std::vector<std::string>{logText()});
  // One step for A.fmb and one for the failed B.fmb; C.fmb was not reached.
  EXPECT_EQ(ui.progressSteps, 2);
  EXPECT_EQ(ui.statusText, "Ready");
  EXPECT_FALSE(ui.progressVisible);
  EXPECT_EQ(outcome.formsChanged, 1);
  EXPECT_TRUE(outcome.trouble.has(Trouble::Load));
}

// The order matters for a command that saves: were a form changed before the log is opened, the
// change would have no record.
TEST_F(OperationWalkTest, ALogThatCannotBeOpenedEndsTheRunBeforeAnyModuleIsOpened) {
  const std::string form = fixture("SECOND.fmb");
  const std::string before = readFile(form);
  // The directory in the path does not exist, so the file can't be created.
  env.logPath = dir.file("missing-directory/Torvane.log");
  const auto outcome = destroyBlockEmp({form});
  ASSERT_EQ(ui.messages.size(), 2u);  // the confirmation, then the failure
  const MessageRequest& shown = ui.messages[1].request;
  EXPECT_EQ(shown.text, "Unable to Open File '" + env.logPath + "'");
  EXPECT_EQ(shown.caption, "Error");
  EXPECT_EQ(shown.owner, MessageOwner::None);
  EXPECT_EQ(shown.icon, MessageIcon::None);
  EXPECT_EQ(shown.buttons, MessageButtons::OkCancel);
  EXPECT_EQ(readFile(form), before);
  EXPECT_TRUE(ui.shownResults.empty());
  EXPECT_EQ(ui.progressSteps, 0);
  EXPECT_EQ(ui.statusText, "Ready");
  EXPECT_FALSE(ui.waitCursor);
  EXPECT_FALSE(ui.progressVisible);
  // Counts as a run, with trouble, although no module was opened; an empty list in contrast gives
  // ran as false.
  EXPECT_TRUE(outcome.ran);
  EXPECT_TRUE(outcome.trouble);
}

// A store whose first save fails, as on a full disk.
class FirstSaveFails : public ModuleStore {
 public:
  // Fails before the base class is called, so nothing is written for the first form; later saves
  // go through as normal.
  Status saveForm(ContextHandle context, ModuleHandle module) override {
    if (saves_++ == 0) return Status::failed();
    return ModuleStore::saveForm(context, module);
  }

 private:
  int saves_ = 0;
};

TEST_F(OperationWalkTest, AFailedSaveIsShownAndTheWalkGoesOn) {
  const std::string first = fixture("SECOND.fmb", "A.fmb");
  const std::string second = fixture("SECOND.fmb", "B.fmb");
  FirstSaveFails failing;
  // Swaps the store alone. The user interface, results window and log path are the fixture's, so
  // its helpers still see this run.
  CommandEnvironment failingEnv{failing, ui, results, logPath};
  const auto outcome = destroyCommand(failingEnv, {ObjectType::Block, "EMP"}, {first, second});
  EXPECT_EQ(messageTexts()[1], "Error: Could not Save Form " + first);
  EXPECT_EQ(messageTexts().size(), 2u);
  // The block was removed in memory only; the file still holds both blocks because the save did
  // not happen.
  EXPECT_EQ(StoreSession(first).names(ObjectKind::Block, prop::Blocks),
            (std::vector<std::string>{"EMP_DEPT", "EMP"}));
  EXPECT_EQ(StoreSession(second).names(ObjectKind::Block, prop::Blocks),
            std::vector<std::string>{"EMP_DEPT"});
  // The log is written as the walk goes, so the entry for the first form stays and the line after
  // it tells that the change was not kept.
  EXPECT_EQ(logText(), header(first) + "DESTROY BLOCK ===> EMP\n\nFORM NOT SAVED ===> " + first + "\n\n" +
                           header(second) + "DESTROY BLOCK ===> EMP\n\n");
  EXPECT_TRUE(outcome.trouble);
  EXPECT_EQ(ui.shownResults.size(), 1u);
}

}  // namespace
}  // namespace torvane::testing
