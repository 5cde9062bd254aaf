// Two runs on one form never lose an update: a run that may change a form holds it until its
// save, another run that would change it is told that it is in use, without waiting, and goes
// on with its list; a run never waits on itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "find/FindCommand.h"
#include "replace/ReplaceCommand.h"
#include "template/TemplateCommand.h"
#include "trust/CommandFixture.h"
#include "trust/ModuleText.h"

namespace torvane::testing {
namespace {

using Names = std::vector<std::string>;
using Modules = std::vector<std::string>;

const std::string kTemplate = formFile("      <Alert Name=\"COPIED\"/>\n");

// Another run, in the same process as it could be in another: a store, a user and a log of its own.
struct OtherRun {
  explicit OtherRun(const TempDir& dir) : env{store, ui, results, dir.file("Other.log")} {}

  Names errors() const {
    Names texts;
    for (const auto& message : ui.messages)
      if (message.request.caption == "Error") texts.push_back(message.request.text);
    return texts;
  }

  ModuleStore store;
  RecordingUserInterface ui;
  ResultsWindow results{ui};
  CommandEnvironment env;
};

// What the other run does over the held form and a free one, and whether it would change them.
struct OtherCommand {
  const char* name;
  std::function<CommandOutcome(OtherRun&, const Modules&, const std::string& templateForm)> run;
  bool changes;
  Names freeFormAlerts;  // the free form's alerts after the other run
};

void PrintTo(const OtherCommand& row, std::ostream* out) { *out << row.name; }

const OtherCommand kOtherCommands[] = {
    {"Destroy",
     [](OtherRun& other, const Modules& modules, const std::string&) {
       return destroyCommand(other.env, DestroyRequest{ObjectType::Alert, "KEPT"}, modules);
     },
     true, Names{"DOOMED"}},
    {"CopyReference",
     [](OtherRun& other, const Modules& modules, const std::string& templateForm) {
       return copyReferenceCommand(
           other.env, {templateForm, ObjectType::Alert, "COPIED", TemplateMode::Copy, false}, modules);
     },
     true, Names{"DOOMED", "KEPT", "COPIED"}},
    {"Find",
     [](OtherRun& other, const Modules& modules, const std::string&) {
       FindCriteria criteria;
       criteria.searchText = "KEPT";
       criteria.alerts = true;
       return findCommand(other.env, criteria, modules);
     },
     false, Names{"DOOMED", "KEPT"}},
};

class ConcurrentRunTest : public CommandFixture, public ::testing::WithParamInterface<OtherCommand> {};

TEST_P(ConcurrentRunTest, AFormHeldByAnotherRunIsNotWaitedForAndNoChangeIsLost) {
  const std::string held = module("A.fmb", formWithDoomedAlert());
  const std::string free = module("B.fmb", formWithDoomedAlert());
  const std::string templateForm = module("TEMPLATE.fmb", kTemplate);
  OtherRun other(dir);
  CommandOutcome otherOutcome;
  // While this run holds the form, loaded and changed but not yet saved.
  store.beforeSave = [&] { otherOutcome = GetParam().run(other, {held, free}, templateForm); };

  const CommandOutcome outcome = destroyDoomed({held});

  EXPECT_TRUE(outcome.ran && !outcome.trouble);
  EXPECT_EQ(alertsOnDisk(held), Names{"KEPT"}) << "this run's change was lost";
  EXPECT_EQ(alertsOnDisk(free), GetParam().freeFormAlerts) << "the other run did not go on";
  if (GetParam().changes) {
    EXPECT_EQ(other.errors(), Names{"Form In Use By Another Run: " + held});
    EXPECT_TRUE(otherOutcome.trouble.has(Trouble::Load));
  } else {
    EXPECT_EQ(other.errors(), Names{});
    EXPECT_EQ(otherOutcome.entries, 2);
  }

  // Released with the run: the other run may change the form now.
  other.ui.messages.clear();
  GetParam().run(other, {held}, templateForm);
  EXPECT_EQ(other.errors(), Names{});
}

INSTANTIATE_TEST_SUITE_P(Runs, ConcurrentRunTest, ::testing::ValuesIn(kOtherCommands),
                         [](const auto& info) { return std::string(info.param.name); });

using ConcurrentLibraryTest = CommandFixture;

ReplaceRequest programUnitReplace(const std::string& text, const std::string& with) {
  ReplaceRequest request;
  request.text = text;
  request.with = with;
  request.texts.programUnitText = true;
  return request;
}

// Replace changes libraries: one that another Replace holds is reported, not waited for and not
// saved over the other run's change.
TEST_F(ConcurrentLibraryTest, ALibraryHeldByAnotherRunIsNotWaitedForAndNoChangeIsLost) {
  const std::string library = libraryFile(
      "      <ProgramUnit Name=\"API\" ProgramUnitType=\"Procedure\" ProgramUnitText=\"customers; "
      "orders;\"/>\n");
  const std::string held = module("HELD.pll", library);
  const std::string free = module("FREE.pll", library);
  OtherRun other(dir);
  CommandOutcome otherOutcome;
  store.beforeSave = [&] {
    otherOutcome = replaceCommand(other.env, programUnitReplace("orders", "ORDRES"), {held, free});
  };

  const CommandOutcome outcome = replaceCommand(env, programUnitReplace("customers", "CLIENTS"), {held});

  EXPECT_TRUE(outcome.ran && !outcome.trouble);
  EXPECT_NE(readFile(held).find("\"CLIENTS; orders;\""), std::string::npos) << "this run's change was lost";
  EXPECT_NE(readFile(free).find("\"customers; ORDRES;\""), std::string::npos)
      << "the other run did not go on";
  EXPECT_EQ(other.errors(), Names{"Library In Use By Another Run: " + held});
  EXPECT_TRUE(otherOutcome.trouble.has(Trouble::Load));

  other.ui.messages.clear();
  replaceCommand(other.env, programUnitReplace("orders", "ORDRES"), {held});
  EXPECT_EQ(other.errors(), Names{});
  EXPECT_NE(readFile(held).find("\"CLIENTS; ORDRES;\""), std::string::npos);
}

// Destroy and Copy/Reference never change a library, so they do not hold one either, nor stop
// at one that a Replace holds.
TEST_F(ConcurrentLibraryTest, ARunThatChangesNoLibraryIsNotStoppedByAHeldOne) {
  const std::string held =
      module("HELD.pll",
             libraryFile(
                 "      <ProgramUnit Name=\"API\" ProgramUnitType=\"Procedure\" ProgramUnitText=\"x;\"/>\n"));
  const std::string form = module("A.fmb", formWithDoomedAlert());
  OtherRun other(dir);
  CommandOutcome otherOutcome;
  store.beforeSave = [&] {
    otherOutcome = destroyCommand(other.env, DestroyRequest{ObjectType::Alert, "DOOMED"}, {held, form});
  };

  replaceCommand(env, programUnitReplace("x", "y"), {held});

  EXPECT_EQ(other.errors(), Names{});
  EXPECT_TRUE(otherOutcome.ran && !otherOutcome.trouble);
  EXPECT_EQ(alertsOnDisk(form), Names{"KEPT"});
}

using OneRunTest = CommandFixture;

TEST_F(OneRunTest, NeverWaitsOnItself) {
  const std::string form = module("A.fmb", formWithDoomedAlert());
  std::filesystem::create_symlink(form, modules / "link.fmb");
  const std::string link = (modules / "link.fmb").string();
  const struct {
    const char* what;
    std::function<CommandOutcome()> run;
  } cases[] = {
      {"a form listed twice",
       [&] {
         return destroyDoomed({form, form});
       }},
      {"a form and a link to it",
       [&] {
         return destroyDoomed({form, link});
       }},
      {"a form that is also the template",
       [&] {
         return copyReferenceCommand(env, {form, ObjectType::Alert, "KEPT", TemplateMode::Copy, true},
                                     {form});
       }},
  };
  for (const auto& c : cases) {
    writeFile(form, formWithDoomedAlert());
    ui.messages.clear();
    const CommandOutcome outcome = c.run();
    EXPECT_TRUE(outcome.ran && !outcome.trouble) << c.what;
    EXPECT_EQ(errors(), Names{}) << c.what;
  }
}

}  // namespace
}  // namespace torvane::testing
