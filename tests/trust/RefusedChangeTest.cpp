// A change of a form that the Forms library refuses leaves the form as it was on disk: the run
// says so and goes on with the next form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "template/TemplateCommand.h"
#include "trust/CommandFixture.h"
#include "trust/ModuleText.h"

namespace torvane::testing {
namespace {

using Names = std::vector<std::string>;

// Runs a command over two identical forms in each case, with the store told to refuse one kind of
// change. The first form meets the refusal and must keep its bytes, while the second goes through
// the same steps and is saved. Log, messages and outcome are then held against the row.
class RefusedChangeTest : public CommandFixture {};

TEST_F(RefusedChangeTest, AFormWhoseChangeIsRefusedIsNotSavedAndTheRunGoesOn) {
  enum class Command { Destroy, Copy, Reference };
  const struct {
    const char* what;
    Command command;
    ObjectChange refused;
    std::string type;
    std::string name;
    std::string entriesBefore;  // those written before the refused call
    // Completes the sentence checked below: the first row expects "the Forms library refused to
    // destroy ALERT DOOMED".
    std::string reason;
  } cases[] = {
      {"destroy", Command::Destroy, ObjectChange::Destroy, "ALERT", "DOOMED", "", "destroy ALERT DOOMED"},
      {"a copy after its overwrite", Command::Copy, ObjectChange::Copy, "ALERT", "DOOMED",
       "OVERWRITE ALERT\n", "copy ALERT DOOMED"},
      {"an overwrite", Command::Copy, ObjectChange::Destroy, "ALERT", "DOOMED", "", "destroy ALERT DOOMED"},
      {"the object of a reference", Command::Reference, ObjectChange::Create, "ALERT", "DOOMED",
       "OVERWRITE ALERT\n", "create ALERT DOOMED"},
      {"the subclassing of a reference", Command::Reference, ObjectChange::Subclass, "ALERT", "DOOMED",
       "OVERWRITE ALERT\n", "reference ALERT DOOMED"},
      {"an attachment", Command::Copy, ObjectChange::Attach, "LIBRARY", "UTILS", "", "create LIBRARY UTILS"},
  };
  for (const auto& c : cases) {
    const std::string templatePath = module("T.fmb", formWithDoomedAlert());
    const std::string refused = module("A.fmb", formWithDoomedAlert());
    const std::string changed = module("B.fmb", formWithDoomedAlert());
    const std::string before = readFile(refused);
    // The same ui serves every case, so messages of earlier cases must go before this one is
    // judged.
    ui.messages.clear();
    store.refuseNext = c.refused;
    const CommandOutcome outcome =
        c.command == Command::Destroy
            ? destroyDoomed({refused, changed})
            : copyReferenceCommand(
                  env,
                  {templatePath, parseObjectType(c.type), c.name,
                   c.command == Command::Copy ? TemplateMode::Copy : TemplateMode::Reference, true},
                  {refused, changed});
    EXPECT_EQ(readFile(refused), before) << c.what;
    // Both files start with the same bytes, so the old content of the first stands for that of the
    // second too.
    EXPECT_NE(readFile(changed), before) << c.what;
    const std::string log = readFile(dir.file("Torvane.log"));
    // Cuts the log where the second form's entry begins. The part before it must match from the
    // very first character, so entries of an earlier case would fail the check.
    EXPECT_EQ(log.substr(0, log.find("\nFORM ===> " + changed)),
              "\nFORM ===> " + refused + "\n\n" + c.entriesBefore + "FORM NOT SAVED ===> " + refused + "\n\n")
        << c.what;
    EXPECT_EQ(errors(), Names{"Could not Change Form " + refused}) << c.what;
    // Calling back() on an empty list is undefined, so the test stops here when nothing was
    // reported.
    ASSERT_FALSE(ui.messages.empty()) << c.what;
    EXPECT_EQ(ui.messages.back().request.reason, "the Forms library refused to " + c.reason) << c.what;
    EXPECT_TRUE(outcome.trouble.has(Trouble::Save)) << c.what;
    EXPECT_EQ(outcome.formsChanged, 1) << c.what;
  }
}

}  // namespace
}  // namespace torvane::testing
