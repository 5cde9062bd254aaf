// Compare of two generated forms of about 50 MB each, with peak memory beside the time.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "compare/CompareCommand.h"
#include "forms/store/ModuleStore.h"
#include "kit/ModuleGenerator.h"
#include "kit/SilentUserInterface.h"
#include "load_support.h"
#include "report/ResultsWindow.h"

namespace torvane::bench {
namespace {

// The scale of the generator's large form that writes about 50 MB.
constexpr int kFiftyMegabyteScale = 8;

void BM_CompareTwoFiftyMegabyteForms(benchmark::State& state) {
  ModuleDirectory directory;
  const std::string formA = (directory.path() / "A.fmb").string();
  const std::string formB = (directory.path() / "B.fmb").string();
  // Only files carry over from the child process, so the lambda has to leave its results on disk.
  // One random engine serves both steps in a fixed order, A first and then the copy derived from
  // it, which keeps the pair the same from run to run.
  generateApart([&] {
    std::mt19937 random(kFiftyMegabyteScale);
    const testing::ModuleShape shape = testing::largeFormShape(kFiftyMegabyteScale);
    const testing::XmlElement a = testing::generateForm(random, shape);
    testing::writeModule(formA, a);
    testing::writeModule(formB, testing::changedCopy(a, random, shape, testing::Changes{0.04, 0.2}));
  });
  CommandOutcome outcome;
  for (auto _ : state) {
    // A new store for each pass keeps the loading of both forms inside the timed region.
    ModuleStore store;
    testing::SilentUserInterface ui;
    ResultsWindow results(ui);
    CommandEnvironment env{store, ui, results, (directory.path() / "Torvane.log").string()};
    CompareRequest request{formA, formB};
    outcome = compareCommand(env, request);
  }
  // The outcome is declared before the loop because it is read here, after timing; a failed load
  // marks the run as an error.
  if (outcome.trouble) state.SkipWithError("a form did not load");
  state.counters["report_lines"] = outcome.entries;
  reportPeakMemory(state, totalSize({formA, formB}));
}
BENCHMARK(BM_CompareTwoFiftyMegabyteForms)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace torvane::bench

BENCHMARK_MAIN();
