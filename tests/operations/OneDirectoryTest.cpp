// Replace and Destroy over thousands of forms of one directory: each run lists the directory a
// fixed number of times, not once per form saved, and a preview holds one form at a time.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "destroy/DestroyCommand.h"
#include "forms/store/ModuleStore.h"
#include "operation/CommandEnvironment.h"
#include "replace/ReplaceCommand.h"
#include "replace/ReplaceTargets.h"
#include "report/ResultsWindow.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

constexpr int kForms = 2000;

// Each form has the alert that the runs change and a trigger subclassed from PARENT beside it,
// so that every load looks for its parent module in the directory.
std::string formText(int number) {
  return "<?xml version = '1.0' encoding = 'UTF-8'?>\n"
         "<Module version=\"122010400\" xmlns:PARENT_inherited=\"http://xmlns.oracle.com/Forms\" "
         "xmlns=\"http://xmlns.oracle.com/Forms\">\n"
         "   <FormModule Name=\"F" +
         std::to_string(number) +
         "\">\n"
         "      <Alert Name=\"OBSOLETE\" Title=\"OLD_TITLE\"/>\n"
         "      <Trigger Name=\"EMP-CHECK\" ParentModule=\"PARENT\" ParentModuleType=\"12\" "
         "ParentType=\"490\" "
         "ParentName=\"EMP-CHECK\" ParentFilename=\"PARENT\" PARENT_inherited:TriggerText=\"null;\"/>\n"
         "   </FormModule>\n"
         "</Module>\n";
}

ModuleStoreOptions countingListings(int& listings) {
  ModuleStoreOptions options;
  options.directoryListed = [&listings](const std::filesystem::path&) { ++listings; };
  return options;
}

// The store, counting the directories it lists and the contexts it holds at once.
class CountingStore : public ModuleStore {
 public:
  explicit CountingStore(int& listings) : ModuleStore(countingListings(listings)) {}
  Status createContext(ContextHandle& context, const ContextAttributes& attributes) override {
    mostContexts = std::max(mostContexts, ++contexts);
    return ModuleStore::createContext(context, attributes);
  }
  Status destroyContext(ContextHandle context) override {
    --contexts;
    return ModuleStore::destroyContext(context);
  }
  int contexts = 0;
  int mostContexts = 0;
};

using Run = std::function<CommandOutcome(CommandEnvironment&, const std::vector<std::string>&, SaveOptions)>;

struct Case {
  const char* what;
  Run run;
  const char* goneText;  // from every saved form
};

const Case kCases[] = {
    {"replace",
     [](CommandEnvironment& env, const std::vector<std::string>& forms, SaveOptions save) {
       ReplaceRequest request;
       request.text = "OLD_TITLE";
       request.with = "NEW_TITLE";
       request.texts.title = true;
       request.save = save;
       return replaceCommand(env, request, forms);
     },
     "OLD_TITLE"},
    {"destroy",
     [](CommandEnvironment& env, const std::vector<std::string>& forms, SaveOptions save) {
       return destroyCommand(env, {ObjectType::Alert, "OBSOLETE"}, forms, save);
     },
     "OBSOLETE"},
};

TEST(OneDirectoryTest, ARunListsTheDirectoryOnceWhateverTheNumberOfFormsItSaves) {
  for (const Case& c : kCases) {
    for (const bool preview : {false, true}) {
      TempDir dir;
      std::filesystem::copy_file(
          std::filesystem::path(TORVANE_SOURCE_DIR) / "tests" / "operations" / "fixtures" / "PARENT.fmb",
          dir.path() / "PARENT.fmb");
      std::vector<std::string> forms;
      for (int i = 0; i < kForms; ++i) {
        forms.push_back(dir.file("F" + std::to_string(i) + ".fmb"));
        writeFile(forms.back(), formText(i));
      }
      int listings = 0;
      CountingStore store(listings);
      RecordingUserInterface ui;
      ResultsWindow results{ui};
      CommandEnvironment env{store, ui, results, dir.file("Torvane.log")};
      const auto outcome = c.run(env, forms, {preview, false});
      SCOPED_TRACE(std::string(c.what) + (preview ? " preview" : ""));
      EXPECT_FALSE(outcome.trouble);
      EXPECT_EQ(outcome.entries, kForms);
      EXPECT_EQ(outcome.formsChanged, kForms);
      // For the parent modules, and for what killed saves left behind.
      EXPECT_LE(listings, 2);
      EXPECT_LE(store.mostContexts, 1);
      for (const int i : {0, kForms - 1}) {
        const std::string saved = readFile(forms[i]);
        EXPECT_EQ(saved == formText(i), preview) << forms[i];
        if (!preview) {
          EXPECT_EQ(saved.find(c.goneText), std::string::npos) << forms[i];
        }
      }
    }
  }
}

}  // namespace
}  // namespace torvane::testing
