// Find works on several modules at once over the module store, and loads a module that cannot
// hold the text without its objects; one whole module after the other is the reference, through
// a Forms API that offers no workers and reads every module whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "find/FindCommand.h"
#include "forms/store/ModuleStore.h"
#include "kit/ModuleGenerator.h"
#include "kit/ObservingFormsApi.h"
#include "report/ResultsWindow.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"
#include "workspace/Pages.h"

namespace torvane::testing {
namespace {

// What a run left: its log, every user-interface call in order, and its outcome.
struct RunTrace {
  std::string log;
  std::vector<std::string> calls;
  bool ran;
  Troubles trouble;
  int entries;
};

RunTrace runFind(FormsApi& api, const TempDir& dir, const FindCriteria& criteria,
                 const std::vector<std::string>& modules, std::vector<MessageAnswer> answers = {}) {
  RecordingUserInterface ui;
  ui.scriptAnswers(std::move(answers));
  ResultsWindow results(ui);
  CommandEnvironment env{api, ui, results, dir.file("Torvane.log")};
  const CommandOutcome outcome = findCommand(env, criteria, modules);
  return {readFile(dir.file("Torvane.log")), ui.calls, outcome.ran, outcome.trouble, outcome.entries};
}

FindCriteria everyKind(const std::string& searchText) {
  FindPage page;
  page.click(FindBox::SelectAll, true);
  page.click(FindBox::PlsqlCode, true);
  page.criteria.searchText = searchText;
  return page.criteria;
}

// Forms and libraries with hits, and among them every way a module fails to load: not there,
// not a module, a parent module missing, and a module listed twice.
std::vector<std::string> generatedModules(const TempDir& dir, std::mt19937& random) {
  const ModuleShape shape = smallRandomShape();
  writeModule(dir.file("PARENT.fmb"), generateForm(random, shape));
  std::vector<std::string> modules;
  for (int i = 0; i < 48; ++i) {
    const std::string stem = dir.file("M" + std::to_string(i));
    switch (random() % 8) {
      case 0:
        modules.push_back(stem + ".pll");
        writeModule(modules.back(), generateLibrary(random, shape));
        break;
      case 1:
        modules.push_back(stem + ".fmb");
        writeFile(modules.back(), "not a module");
        break;
      case 2:
        modules.push_back(stem + ".fmb");
        break;
      case 3:
        modules.push_back(stem + ".fmb");
        writeModule(modules.back(),
                    generateForm(random, shape).set("ParentFilename", random() % 2 ? "parent" : "ABSENT"));
        break;
      default:
        modules.push_back(stem + ".fmb");
        writeModule(modules.back(), generateForm(random, shape));
    }
  }
  modules.push_back(modules[random() % modules.size()]);
  return modules;
}

TEST(ParallelFind, GivesTheLogMessagesAndOutcomeOfOneModuleAfterTheOther) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    TempDir dir;
    std::mt19937 random(seed);
    const std::vector<std::string> modules = generatedModules(dir, random);
    const struct {
      const char* text;
      int fewestHits;
    } searches[] = {{"A", 100}, {"B_", 1}, {"found in no module", 0}};
    for (const auto& [text, fewestHits] : searches) {
      ModuleStore store;
      ObservingFormsApi oneThread(store);
      const RunTrace serial = runFind(oneThread, dir, everyKind(text), modules);
      const RunTrace parallel = runFind(store, dir, everyKind(text), modules);
      SCOPED_TRACE("seed " + std::to_string(seed) + ", text " + text);
      EXPECT_EQ(parallel.log, serial.log);
      EXPECT_EQ(parallel.calls, serial.calls);
      EXPECT_EQ(parallel.ran, serial.ran);
      EXPECT_EQ(parallel.trouble, serial.trouble);
      EXPECT_EQ(parallel.entries, serial.entries);
      EXPECT_TRUE(serial.trouble);
      EXPECT_GE(serial.entries, fewestHits);
    }
  }
}

// Whichever failed load the user cancels at, the modules before it are done and logged and none
// after it, however far the workers had run ahead.
TEST(ParallelFind, ACancelledLoadEndsTheWalkAfterItsModuleAsOneModuleAfterTheOther) {
  TempDir dir;
  std::mt19937 random(3);
  const std::vector<std::string> modules = generatedModules(dir, random);
  for (const std::size_t okFirst : {std::size_t{0}, std::size_t{2}, std::size_t{5}}) {
    std::vector<MessageAnswer> answers(okFirst, MessageAnswer::Ok);
    answers.push_back(MessageAnswer::Cancel);
    ModuleStore store;
    ObservingFormsApi oneThread(store);
    const RunTrace serial = runFind(oneThread, dir, everyKind("A"), modules, answers);
    const RunTrace parallel = runFind(store, dir, everyKind("A"), modules, answers);
    SCOPED_TRACE("cancelled at failure " + std::to_string(okFirst + 1));
    EXPECT_EQ(parallel.log, serial.log);
    EXPECT_EQ(parallel.calls, serial.calls);
    EXPECT_EQ(parallel.entries, serial.entries);
    // The log ends at the cancelled module, the first one of the list that does not load after okFirst.
    const std::size_t end = serial.log.rfind("RUN CANCELLED AFTER ");
    ASSERT_NE(end, std::string::npos);
    const std::string cancelled = serial.log.substr(end + 20, serial.log.size() - end - 22);
    EXPECT_EQ(serial.log.substr(serial.log.size() - 2), "\n\n");
    const auto at = std::find(modules.begin(), modules.end(), cancelled);
    ASSERT_NE(at, modules.end()) << cancelled;
    for (auto later = at + 1; later != modules.end(); ++later) {
      if (*later == cancelled) continue;
      EXPECT_EQ(serial.log.find("FORM ===> " + *later + "\n"), std::string::npos) << *later;
    }
    EXPECT_EQ(std::count(serial.calls.begin(), serial.calls.end(), "step"), at - modules.begin() + 1);
    EXPECT_EQ(std::count_if(serial.calls.begin(), serial.calls.end(),
                            [](const std::string& call) { return call.rfind("results ", 0) == 0; }),
              1);
  }
}

// Texts that a file puts into values without writing them out, each in a module of its own.
TEST(ParallelFind, FindsTextsWrittenAsReferencesOrInAnotherCaseAsAWholeReadDoes) {
  TempDir dir;
  const char* titles[] = {"A&#66;C", "a&amp;#66;c", "xAbCx", "\xC4\xB1sland", "A B C", "none"};
  std::vector<std::string> modules;
  for (const char* title : titles) {
    modules.push_back(dir.file("F" + std::to_string(modules.size()) + ".fmb"));
    writeFile(modules.back(),
              std::string("<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"F\">"
                          "<Alert Name=\"W\" Title=\"") +
                  title + "\"/></FormModule></Module>");
  }
  for (const auto& [text, hits] : {std::pair{"ABC", 3}, std::pair{"ISLAND", 1}, std::pair{"NOWHERE", 0}}) {
    ModuleStore store;
    ObservingFormsApi whole(store);
    const RunTrace reference = runFind(whole, dir, everyKind(text), modules);
    const RunTrace narrowed = runFind(store, dir, everyKind(text), modules);
    EXPECT_EQ(narrowed.log, reference.log) << text;
    EXPECT_EQ(narrowed.entries, reference.entries) << text;
    EXPECT_EQ(reference.entries, hits) << text;
  }
}

// The file bytes of the modules loaded at once over a store and its workers, and the most seen.
struct LoadedAtOnce {
  std::mutex mutex;
  std::map<ContextHandle, std::uintmax_t> held;
  std::uintmax_t bytes = 0;
  std::uintmax_t most = 0;
};

struct OwnedApi {
  std::unique_ptr<FormsApi> owned;
};

class LoadCountingApi : private OwnedApi, public ObservingFormsApi {
 public:
  LoadCountingApi(std::unique_ptr<FormsApi> api, LoadedAtOnce& loaded)
      : OwnedApi{std::move(api)}, ObservingFormsApi(*owned), loaded_(loaded) {}

  std::unique_ptr<FormsApi> createWorker() override {
    auto worker = owned->createWorker();
    return worker ? std::make_unique<LoadCountingApi>(std::move(worker), loaded_) : nullptr;
  }
  Status loadForm(ContextHandle context, ModuleHandle& module, const std::string& path) override {
    Status status = ObservingFormsApi::loadForm(context, module, path);
    if (status.ok()) {
      std::lock_guard lock(loaded_.mutex);
      const auto size = std::filesystem::file_size(path);
      loaded_.held[context] += size;
      loaded_.bytes += size;
      loaded_.most = std::max(loaded_.most, loaded_.bytes);
    }
    return status;
  }
  Status destroyContext(ContextHandle context) override {
    {
      std::lock_guard lock(loaded_.mutex);
      loaded_.bytes -= loaded_.held[context];
      loaded_.held.erase(context);
    }
    return ObservingFormsApi::destroyContext(context);
  }

 private:
  LoadedAtOnce& loaded_;
};

// However many workers, the modules loaded at once stay within 32 MB of files: large forms
// one at a time, the small ones beside each other.
TEST(ParallelFind, HoldsLargeModulesOneAtATime) {
  TempDir dir;
  std::vector<std::string> modules;
  const std::string large =
      "      <Alert Name=\"ALERT\" Padding=\"" + std::string(std::size_t{20} << 20, 'x') + "\"/>\n";
  for (int i = 0; i < 12; ++i) {
    modules.push_back(dir.file("F" + std::to_string(i) + ".fmb"));
    writeFile(modules.back(),
              "<Module xmlns=\"http://xmlns.oracle.com/Forms\">\n   <FormModule Name=\"F\">\n" +
                  (i % 4 == 0 ? large : std::string("      <Alert Name=\"ALERT\"/>\n")) +
                  "   </FormModule>\n</Module>\n");
  }
  LoadedAtOnce loaded;
  LoadCountingApi api(std::make_unique<ModuleStore>(), loaded);
  const RunTrace trace = runFind(api, dir, everyKind("ALERT"), modules);
  EXPECT_EQ(trace.entries, 12);
  EXPECT_GE(loaded.most, std::uintmax_t{20} << 20);
  EXPECT_LE(loaded.most, std::uintmax_t{32} << 20);
}

}  // namespace
}  // namespace torvane::testing
