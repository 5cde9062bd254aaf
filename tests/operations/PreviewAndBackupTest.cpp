/*
 * Runs replace, destroy and template copy over the same module list to check what a preview and a
 * backup promise. operations() wraps the commands in one signature, so the first two tests loop
 * over them and name the failing one through its label. The modules and the log live in the
 * fixture's temp dir, and a later run writes to the same log path, so a log has to be read before
 * the next command starts. The remaining tests call destroy directly for two refusals: a backup
 * that cannot be written, and a log path that is a backup's name.
 */
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "OperationsTestBase.h"
#include "destroy/DestroyCommand.h"
#include "replace/ReplaceCommand.h"
#include "replace/ReplaceTargets.h"
#include "template/TemplateCommand.h"

namespace torvane::testing {
namespace {

namespace fs = std::filesystem;

using Run = std::function<CommandOutcome(CommandEnvironment&, const std::vector<std::string>&, SaveOptions)>;

// A command bound to its own arguments; only the environment, the modules and the save options
// vary between calls.
struct Operation {
  const char* what;
  Run run;
};

// Each operation that changes modules, on a list whose first module is listed twice and changed
// again on its second visit only by what its first visit saved.
std::vector<Operation> operations(const std::string& templatePath) {
  return {
      {"replace",
       [](CommandEnvironment& env, const std::vector<std::string>& modules, SaveOptions save) {
         ReplaceRequest request;
         request.text = "emp";
         // The new text contains the old one, so a second visit finds work again: emp becomes
         // emp_x, and then emp_x_x if the first visit's result is what gets loaded.
         request.with = "emp_x";
         for (const auto& kind : replacedTextKinds()) request.texts.*kind.flag = true;
         request.save = save;
         return replaceCommand(env, request, modules);
       }},
      {"destroy",
       [](CommandEnvironment& env, const std::vector<std::string>& modules, SaveOptions save) {
         return destroyCommand(env, {ObjectType::Block, "EMP"}, modules, save);
       }},
      {"copy",
       [templatePath](CommandEnvironment& env, const std::vector<std::string>& modules, SaveOptions save) {
         return copyReferenceCommand(env, {templatePath, ObjectType::Block, "EMP", TemplateMode::Copy, true},
                                     modules, save);
       }},
  };
}

class PreviewAndBackupTest : public OperationsTest {
 protected:
  // The base class is built first, so the temp dir exists when fixture() copies into it. The
  // template gets a name of its own and stays out of the module list.
  PreviewAndBackupTest() : templatePath(fixture("EVERY.fmb", "TEMPLATE.fmb")) {}

  // The run's modules, fresh from the fixtures.
  std::vector<std::string> freshModules() {
    // One path stands at index 0 and 2, which makes the run load a module it has already saved.
    // The library stays last because a test reads it as modules[3].
    const std::string calls = fixture("CALLS.fmb");
    return {calls, fixture("SECOND.fmb"), calls, fixture("UTILS.pll")};
  }

  std::string templatePath;
};

TEST_F(PreviewAndBackupTest, APreviewWritesTheLogOfTheRealRunAndLeavesEveryFileAsItWas) {
  for (const bool backup : {false, true}) {
    for (const auto& operation : operations(templatePath)) {
      const auto modules = freshModules();
      std::vector<std::string> before;
      for (const auto& module : modules) before.push_back(readFile(module));
      // The first save option asks for a preview, the second for backups.
      const auto preview = operation.run(env, modules, {true, backup});
      const std::string previewLog = logText();
      for (std::size_t i = 0; i < modules.size(); ++i) {
        EXPECT_EQ(readFile(modules[i]), before[i]) << operation.what << " " << modules[i];
        EXPECT_FALSE(fs::exists(modules[i] + ".bak")) << operation.what << " " << modules[i];
      }
      // The real run needs no fresh copies, since the checks above have just shown the files
      // unchanged.
      const auto real = operation.run(env, modules, {false, backup});
      // Apart from its heading the preview log must match in full, including the second visit to
      // the first module, although the preview had no saved file to load for it.
      EXPECT_EQ(previewLog, "PREVIEW ONLY: NOTHING WAS SAVED\n\n" + logText()) << operation.what;
      // Without this, a command that changes nothing would pass the whole comparison.
      EXPECT_NE(readFile(modules[0]), before[0]) << operation.what;
      EXPECT_EQ(preview.entries, real.entries) << operation.what;
      EXPECT_EQ(preview.trouble, real.trouble) << operation.what;
      EXPECT_EQ(preview.formsChanged, real.formsChanged) << operation.what;
      // Left in place, these would fail the next pass's check that a preview makes no backup.
      // Removing a path that is not there is no error, so the module listed twice does no harm.
      for (const auto& module : modules) fs::remove(module + ".bak");
    }
  }
}

TEST_F(PreviewAndBackupTest, ABackupHoldsTheFileAsItWasBeforeTheRunAndIsNamedOnce) {
  for (const auto& operation : operations(templatePath)) {
    const auto modules = freshModules();
    for (const auto& module : modules) fs::remove(module + ".bak");
    const std::string calls = modules[0];
    const std::string original = readFile(calls);
    ::chmod(calls.c_str(), 0640);
    // An earlier backup must give way to the new one, in content and in permissions.
    writeFile(calls + ".bak", "an older backup");
    const auto outcome = operation.run(env, modules, {false, true});
    EXPECT_FALSE(outcome.trouble) << operation.what;
    // The module is saved on both visits, so this fails if the second save backs up the result of
    // the first.
    EXPECT_EQ(readFile(calls + ".bak"), original) << operation.what;
    EXPECT_EQ(fs::status(calls + ".bak").permissions(), fs::perms(0640)) << operation.what;
    EXPECT_EQ(logText().find(header(calls) + "BACKUP ===> " + calls + ".bak\n\n"), 0u) << operation.what;
    std::size_t named = 0;
    for (auto at = logText().find("BACKUP ===> " + calls); at != std::string::npos;
         at = logText().find("BACKUP ===> " + calls, at + 1))
      ++named;
    EXPECT_EQ(named, 1u) << operation.what;
    // Only replace changes the library; the other two work on a block, and an unchanged module
    // gets no backup.
    EXPECT_EQ(fs::exists(modules[3] + ".bak"), std::string(operation.what) == "replace") << operation.what;

    fs::copy_file(calls + ".bak", calls, fs::copy_options::overwrite_existing);
    EXPECT_EQ(readFile(calls), original) << operation.what;
  }
}

TEST_F(PreviewAndBackupTest, AModuleWhoseBackupCannotBeWrittenIsNotSaved) {
  const std::string first = fixture("SECOND.fmb", "A.fmb");
  const std::string second = fixture("SECOND.fmb", "B.fmb");
  const std::string original = readFile(first);
  // A directory under the backup's name makes writing the backup fail.
  fs::create_directory(first + ".bak");
  const auto outcome = destroyCommand(env, {ObjectType::Block, "EMP"}, {first, second}, {false, true});
  EXPECT_EQ(readFile(first), original);
  EXPECT_EQ(messageTexts().at(1), "Error: Could not Write Backup " + first + ".bak");
  EXPECT_EQ(logText(), header(first) + "DESTROY BLOCK ===> EMP\n\nFORM NOT SAVED ===> " + first + "\n\n" +
                           header(second) + "BACKUP ===> " + second + ".bak\n\nDESTROY BLOCK ===> EMP\n\n");
  // Both modules are copies of the same fixture, so the first one's original text serves for the
  // second as well.
  EXPECT_EQ(readFile(second + ".bak"), original);
  EXPECT_TRUE(outcome.trouble.has(Trouble::Save));
}

TEST_F(PreviewAndBackupTest, TheLogNeverTakesTheNameOfABackup) {
  const std::string second = fixture("SECOND.fmb");
  env.logPath = second + ".bak";
  const auto refused = destroyCommand(env, {ObjectType::Block, "EMP"}, {second}, {false, true});
  EXPECT_FALSE(refused.ran);
  EXPECT_EQ(messageTexts(),
            std::vector<std::string>{"Error: Cannot Use Module '" + second + ".bak' As Log File"});
  EXPECT_FALSE(fs::exists(second + ".bak"));
  // The same log path is accepted once no backup is asked for.
  EXPECT_TRUE(destroyCommand(env, {ObjectType::Block, "EMP"}, {second}).ran);
}

}  // namespace
}  // namespace torvane::testing
