// Find over 1,000 generated forms with every kind ticked: each module is released once
// searched, so the peak memory follows the modules searched at once, not the sum of the files.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "find/FindCommand.h"
#include "forms/store/ModuleStore.h"
#include "kit/ModuleGenerator.h"
#include "kit/SilentUserInterface.h"
#include "load_support.h"
#include "report/ResultsWindow.h"
#include "workspace/Pages.h"

namespace torvane::bench {
namespace {

constexpr int kModules = 1000;

std::vector<std::string> generatedForms(const ModuleDirectory& directory) {
  std::vector<std::string> forms;
  for (int i = 0; i < kModules; ++i)
    forms.push_back((directory.path() / std::string("F").append(std::to_string(i)).append(".fmb")).string());
  generateApart([&] {
    std::mt19937 random(1);
    const testing::ModuleShape shape = testing::smallRandomShape();
    for (const auto& form : forms) testing::writeModule(form, testing::generateForm(random, shape));
  });
  return forms;
}

// "Select All" and "PL/SQL Code", as a user would tick them.
FindCriteria everyKind() {
  FindPage page;
  page.click(FindBox::SelectAll, true);
  page.click(FindBox::PlsqlCode, true);
  page.criteria.searchText.assign(1, 'A');  // not = "A": GCC 12 then warns falsely (-Wrestrict)
  return page.criteria;
}

void BM_FindOverAThousandModules(benchmark::State& state) {
  ModuleDirectory directory;
  const std::vector<std::string> forms = generatedForms(directory);
  const FindCriteria criteria = everyKind();
  CommandOutcome outcome;
  for (auto _ : state) {
    ModuleStore store;
    testing::SilentUserInterface ui;
    ResultsWindow results(ui);
    CommandEnvironment env{store, ui, results, (directory.path() / "Torvane.log").string()};
    outcome = findCommand(env, criteria, forms);
  }
  if (outcome.trouble) state.SkipWithError("a module did not load");
  state.counters["hits"] = outcome.entries;
  reportPeakMemory(state, totalSize(forms));
}
BENCHMARK(BM_FindOverAThousandModules)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvane::bench

BENCHMARK_MAIN();
