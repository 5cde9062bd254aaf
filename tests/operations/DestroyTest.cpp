/*
 * Runs destroyCommand on forms and libraries and checks the log, the text shown to the user, the
 * messages, the outcome and the files left on disk. The environment, the recording user interface
 * and the helpers for fixtures and log text come from OperationsTest. After a run a form is opened
 * again through StoreSession, so the checks see what was saved and not what the command held in
 * memory. Where a file must stay untouched, its content and write time are taken before the run
 * and compared after it.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "OperationsTestBase.h"
#include "destroy/DestroyCommand.h"
#include "forms/PropertyCodes.h"
#include "support/StoreSession.h"

namespace torvane::testing {
namespace {

using Names = std::vector<std::string>;

// What a file holds and when it was last written, to tell which files a run rewrote.
struct FileState {
  std::string content;
  std::filesystem::file_time_type written;
  // Compares both members, so a file written again with the same content still counts as changed.
  bool operator==(const FileState&) const = default;
};

FileState stateOf(const std::string& path) {
  return {readFile(path), std::filesystem::last_write_time(path)};
}

class DestroyTest : public OperationsTest {};

TEST_F(DestroyTest, RemovesTheObjectInAnyCaseFromTheFormsThatHoldItAndSavesOnlyThose) {
  const std::string first = fixture("FIRST.fmb");
  const std::string second = fixture("SECOND.fmb");
  const std::string third = fixture("THIRD.fmb");
  const FileState firstBefore = stateOf(first);
  // The first form has no block of that name, so it gets neither a header in the log nor a save.
  // The third stores it as emp, and the log quotes that spelling rather than the one asked for.
  const auto outcome = destroyCommand(env, {ObjectType::Block, "EMP"}, {first, second, third});
  EXPECT_EQ(logText(),
            header(second) + "DESTROY BLOCK ===> EMP\n\n" + header(third) + "DESTROY BLOCK ===> emp\n\n");
  EXPECT_EQ(ui.shownResults, std::vector<std::string>{logText()});
  EXPECT_EQ(stateOf(first), firstBefore);
  // EMP_DEPT stays: a name that merely begins with the one asked for is no match.
  EXPECT_EQ(StoreSession(second).names(ObjectKind::Block, prop::Blocks), Names{"EMP_DEPT"});
  EXPECT_EQ(StoreSession(third).names(ObjectKind::Block, prop::Blocks), Names{});
  EXPECT_TRUE(outcome.ran);
  EXPECT_FALSE(outcome.trouble);
  EXPECT_EQ(outcome.entries, 2);
}

TEST_F(DestroyTest, EachTypeRemovesOnlyItsOwnFormLevelObject) {
  // The log's wording is not always the type's name: LIBRARY is logged as ATTACHED LIBRARY and
  // LIST OF VALUES as LOV. The trigger's entry ends with one line break where the others have two.
  const struct {
    const char* type;
    ObjectKind kind;
    int listCode;
    const char* entry;
  } types[] = {
      {"ALERT", ObjectKind::Alert, prop::Alerts, "DESTROY ALERT ===> EMP\n\n"},
      {"BLOCK", ObjectKind::Block, prop::Blocks, "DESTROY BLOCK ===> EMP\n\n"},
      {"CANVAS", ObjectKind::Canvas, prop::Canvases, "DESTROY CANVAS ===> EMP\n\n"},
      {"EDITOR", ObjectKind::Editor, prop::Editors, "DESTROY EDITOR ===> EMP\n\n"},
      {"LIBRARY", ObjectKind::AttachedLibrary, prop::AttachedLibraries,
       "DESTROY ATTACHED LIBRARY ===> EMP\n\n"},
      {"LIST OF VALUES", ObjectKind::Lov, prop::Lovs, "DESTROY LOV ===> EMP\n\n"},
      {"OBJECT GROUP", ObjectKind::ObjectGroup, prop::ObjectGroups, "DESTROY OBJECT GROUP ===> EMP\n\n"},
      {"PROGRAM UNIT", ObjectKind::ProgramUnit, prop::ProgramUnits, "DESTROY PROGRAM UNIT ===> EMP\n\n"},
      {"PROPERTY CLASS", ObjectKind::PropertyClass, prop::PropertyClasses,
       "DESTROY PROPERTY CLASS ===> EMP\n\n"},
      {"RECORD GROUP", ObjectKind::RecordGroup, prop::RecordGroups, "DESTROY RECORD GROUP ===> EMP\n\n"},
      {"TRIGGER", ObjectKind::Trigger, prop::Triggers, "DESTROY TRIGGER ===> EMP\n"},
      {"VISUAL ATTRIBUTE", ObjectKind::VisualAttribute, prop::VisualAttributes,
       "DESTROY VISUAL ATTRIBUTE ===> EMP\n\n"},
      {"WINDOW", ObjectKind::Window, prop::Windows, "DESTROY WINDOW ===> EMP\n\n"},
  };
  for (const auto& t : types) {
    // Taken anew in each pass, because the checks below expect the other twelve objects to be
    // there. A form kept from the pass before would already lack one.
    const std::string form = fixture("EVERY.fmb");
    destroyCommand(env, {parseObjectType(t.type), "EMP"}, {form});
    EXPECT_EQ(logText(), header(form) + t.entry) << t.type;
    StoreSession saved(form);
    for (const auto& other : types) {
      const bool gone = saved.named(other.kind, other.listCode, "EMP") == nullptr;
      // Rows are told apart by address, which works because both loops take references into the
      // same array. Of all the types, just the one asked for may be gone.
      EXPECT_EQ(gone, &other == &t) << t.type << " then " << other.type;
    }
  }
}

TEST_F(DestroyTest, AFormLevelTriggerGoesAndABlocksTriggerOfThatNameStays) {
  const std::string form = fixture("EVERY.fmb");
  destroyCommand(env, {ObjectType::Trigger, "EMP"}, {form});
  StoreSession saved(form);
  EXPECT_EQ(saved.named(ObjectKind::Trigger, prop::Triggers, "EMP"), nullptr);
  const ObjectHandle block = saved.named(ObjectKind::Block, prop::Blocks, "EMP");
  // Reads the trigger list of the block, not that of the form, where the trigger of the same name
  // has just been removed.
  EXPECT_EQ(saved.names(ObjectKind::Block, block, prop::Triggers, ObjectKind::Trigger), Names{"EMP"});
}

TEST_F(DestroyTest, RemovesEveryObjectOfThatNameQuotingEachAsStored) {
  const std::string form = dir.file("TWICE.fmb");
  // Two alerts differ only in case, and a third with another name must survive.
  writeFile(form,
            "<?xml version = '1.0' encoding = 'UTF-8'?>\n"
            "<Module version=\"122010400\" xmlns=\"http://xmlns.oracle.com/Forms\">\n"
            "   <FormModule Name=\"TWICE\">\n"
            "      <Alert Name=\"EMP\"/>\n"
            "      <Alert Name=\"KEEP\"/>\n"
            "      <Alert Name=\"Emp\"/>\n"
            "   </FormModule>\n"
            "</Module>\n");
  const auto outcome = destroyCommand(env, {ObjectType::Alert, "emp"}, {form});
  // One header serves both removals, and the entries follow the order of the file.
  EXPECT_EQ(logText(), header(form) + "DESTROY ALERT ===> EMP\n\nDESTROY ALERT ===> Emp\n\n");
  EXPECT_EQ(StoreSession(form).names(ObjectKind::Alert, prop::Alerts), Names{"KEEP"});
  // Entries count removed objects, not forms: 2 here from a single file.
  EXPECT_EQ(outcome.entries, 2);
}

TEST_F(DestroyTest, ChangesNothingForNamesThatDoNotMatchInFullOrForLibraries) {
  const std::string library = fixture("UTILS.pll");
  const std::string form = fixture("SECOND.fmb");
  const FileState libraryBefore = stateOf(library);
  const FileState formBefore = stateOf(form);
  // A trailing space is not trimmed and a beginning of a name is not enough. The empty type and
  // ITEM match nothing, yet the command still runs.
  const struct {
    const char* type;
    const char* name;
  } requests[] = {
      {"BLOCK", "EMP "}, {"BLOCK", "EM"}, {"PROGRAM UNIT", "EMP_UTIL"}, {"", "EMP"}, {"ITEM", "EMP"},
  };
  for (const auto& request : requests) {
    // Results pile up over the passes, so they are cleared for the check below to see this
    // request's alone.
    ui.shownResults.clear();
    const auto outcome = destroyCommand(env, {parseObjectType(request.type), request.name}, {library, form});
    EXPECT_EQ(logText(), "") << request.type << " " << request.name;
    // A run that finds nothing still shows its result once, as an empty text.
    EXPECT_EQ(ui.shownResults, std::vector<std::string>{""}) << request.type << " " << request.name;
    EXPECT_TRUE(outcome.ran && !outcome.trouble && outcome.entries == 0)
        << request.type << " " << request.name;
  }
  // Compared after all five requests, so a save by one of them would show here.
  EXPECT_EQ(stateOf(library), libraryBefore);
  EXPECT_EQ(stateOf(form), formBefore);
}

// A backup is the module it keeps: a form's is changed and saved, a library's left alone.
TEST_F(DestroyTest, ChangesAListedBackupAsTheModuleItKeeps) {
  const std::string form = fixture("SECOND.fmb", "SECOND.fmb.bak");
  const std::string library = fixture("UTILS.pll", "UTILS.pll.bak");
  const FileState libraryBefore = stateOf(library);
  const auto outcome = destroyCommand(env, {ObjectType::Block, "EMP"}, {form, library});
  EXPECT_EQ(logText(), header(form) + "DESTROY BLOCK ===> EMP\n\n");
  EXPECT_EQ(StoreSession(form).names(ObjectKind::Block, prop::Blocks), Names{"EMP_DEPT"});
  EXPECT_EQ(stateOf(library), libraryBefore);
  // rfind with position 0 finds the word only at the very start, so a message that mentions it
  // further on does not fail the test.
  for (const auto& text : messageTexts()) EXPECT_NE(text.rfind("Error", 0), 0u) << text;
  EXPECT_TRUE(outcome.ran && !outcome.trouble);
}

TEST_F(DestroyTest, AsksForConfirmationWithCancelAsTheDefault) {
  const std::string form = fixture("SECOND.fmb");
  const std::string before = readFile(form);
  // Gives the log a content that must outlast the cancelled runs; a command that cleared it before
  // asking would be caught below.
  writeFile(logPath, "previous run");
  // One answer for each pass of the loop.
  ui.scriptAnswers({MessageAnswer::Cancel, MessageAnswer::Cancel});
  for (const char* type : {"BLOCK", ""}) {
    ui.messages.clear();
    const auto outcome = destroyCommand(env, {parseObjectType(type), "EMP"}, {form});
    // The type goes into the question as it is, so the empty one leaves two spaces, as in "Delete
    // EMP".
    expectOneConfirmation(std::string("You are about to Delete ") + type +
                          " EMP from one or more forms,\n\n Do you want to proceed?");
    EXPECT_FALSE(outcome.ran);
  }
  EXPECT_EQ(readFile(form), before);
  EXPECT_EQ(logText(), "previous run");
  EXPECT_TRUE(ui.shownResults.empty());
  EXPECT_FALSE(ui.progressVisible);
}

TEST_F(DestroyTest, APreviewDoesNotAsk) {
  const std::string form = fixture("SECOND.fmb");
  const std::string before = readFile(form);
  // If the preview did ask, this answer would stop it and the run would not count as done.
  ui.scriptAnswers({MessageAnswer::Cancel});
  const auto outcome =
      destroyCommand(env, {ObjectType::Block, "EMP"}, {form}, SaveOptions{.previewOnly = true});
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(outcome.ran);
  // Counts the form that would change, although the file keeps its content.
  EXPECT_EQ(outcome.formsChanged, 1);
  EXPECT_EQ(readFile(form), before);
}

TEST_F(DestroyTest, AnEmptyNameIsRefusedBeforeTheConfirmation) {
  const std::string form = fixture("SECOND.fmb");
  const auto outcome = destroyCommand(env, {ObjectType::Block, ""}, {form});
  // The whole list is compared, so this also shows that no confirmation followed. The message is
  // captioned Information but carries the warning icon.
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"Information: No Object Name Selected."});
  EXPECT_EQ(ui.messages[0].request.icon, MessageIcon::Warning);
  EXPECT_FALSE(outcome.ran);
}

TEST_F(DestroyTest, ASecondRunFindsNothingLeftToRemove) {
  const std::string form = fixture("EVERY.fmb");
  destroyCommand(env, {ObjectType::Library, "EMP"}, {form});
  EXPECT_EQ(logText(), header(form) + "DESTROY ATTACHED LIBRARY ===> EMP\n\n");
  // Taken after the first run, as that one rightly rewrites the form.
  const FileState afterFirst = stateOf(form);
  destroyCommand(env, {ObjectType::Library, "EMP"}, {form});
  // The log starts afresh with each run, so the first run's entry is gone and nothing takes its
  // place.
  EXPECT_EQ(logText(), "");
  EXPECT_EQ(stateOf(form), afterFirst);
}

}  // namespace
}  // namespace torvane::testing
