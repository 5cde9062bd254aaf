// The comparison of large generated form pairs against the literal nested walk and
// against the floor: loading both forms and reading every compared property once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <variant>

#include "compare/CollectionKinds.h"
#include "compare/FormCompareSide.h"
#include "compare/PropertyCatalogue.h"
#include "forms/store/ModuleStore.h"
#include "fullcompare/ModulePair.h"
#include "fullcompare/TextReport.h"
#include "kit/ModuleGenerator.h"
#include "kit/ReportRuns.h"
#include "kit/SilentUserInterface.h"
#include "load_support.h"
#include "report/ResultsWindow.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;
using namespace torvane::testing;

// The generated module pairs, in a directory removed when the benchmark ends.
class PairDirectory {
 public:
  struct Pair {
    std::string formA;
    std::string formB;
  };

  // Form A of the scale and Form B with a fifth of everything changed, generated once.
  const Pair& formPair(int scale) {
    auto [it, fresh] = pairs_.try_emplace(scale);
    if (fresh) {
      std::mt19937 random(static_cast<unsigned>(scale));
      const ModuleShape shape = largeFormShape(scale);
      const XmlElement formA = generateForm(random, shape);
      const XmlElement formB = changedCopy(formA, random, shape, Changes{0.04, 0.2});
      it->second = {file(scale, "A.fmb"), file(scale, "B.fmb")};
      writeModule(it->second.formA, formA);
      writeModule(it->second.formB, formB);
    }
    return it->second;
  }

  fs::path report() const { return directory_.path() / "Torvane.log"; }

 private:
  std::string file(int scale, const std::string& name) const {
    return (directory_.path() / ("x" + std::to_string(scale) + "_" + name)).string();
  }

  bench::ModuleDirectory directory_;
  std::map<int, Pair> pairs_;
};

PairDirectory& pairs() {
  static PairDirectory directory;
  return directory;
}

using ReportOf = std::string (*)(FormsApi&, const std::string&, const std::string&, const fs::path&);

void measureReport(benchmark::State& state, ReportOf reportOf) {
  const auto& pair = pairs().formPair(static_cast<int>(state.range(0)));
  std::string report;
  for (auto _ : state) {
    ModuleStore store;
    report = reportOf(store, pair.formA, pair.formB, pairs().report());
  }
  state.counters["report_kB"] = static_cast<double>(report.size()) / 1000;
}

void BM_Comparison(benchmark::State& state) { measureReport(state, comparisonReport); }

void BM_LiteralNestedWalk(benchmark::State& state) { measureReport(state, literalComparisonReport); }

// The full comparison, loading to the text of its report, as compare --full writes it.
std::string fullComparisonReport(FormsApi& api, const std::string& pathA, const std::string& pathB,
                                 const fs::path& log) {
  auto& store = dynamic_cast<ModuleStore&>(api);
  SilentUserInterface ui;
  ResultsWindow results(ui);
  CommandEnvironment env{store, ui, results, log.string()};
  const auto compared = compareModuleFiles(env, store, pathA, pathB, {});
  const auto* comparison = std::get_if<FullComparison>(&compared);
  std::string report = comparison ? textReport(*comparison) : std::string();
  results.setPath(log.string());
  results.openForWriting();
  results.writeLine(report);
  results.close();
  return report;
}

void BM_FullComparison(benchmark::State& state) { measureReport(state, fullComparisonReport); }

// Every catalogue property of every object of one side, read once.
std::int64_t readEveryProperty(FormCompareSide& side) {
  std::int64_t reads = 0;
  auto readAll = [&](PropertyValues& values, int typeCode) {
    PropertyCatalogue catalogue;
    for (catalogue.selectType(typeCode); !catalogue.atEndOfType(typeCode); catalogue.nextRow()) {
      const int code = catalogue.currentPropertyCode();
      const int type = propertyValueType(side.api(), side.context(), code);
      if (!isComparedType(type)) continue;
      if (type == PropertyType::Text) benchmark::DoNotOptimize(values.textValue(code));
      if (type == PropertyType::Number) benchmark::DoNotOptimize(values.numberValue(code));
      if (type == PropertyType::Boolean) benchmark::DoNotOptimize(values.boolValue(code));
      ++reads;
    }
  };
  readAll(side, FormCompareSide::kFormPropertiesType);
  for (const auto& kind : collectionKinds()) {
    ObjectCollection& collection = side.buildCollection(kind);
    for (collection.rewind(); !collection.atEnd(); collection.advance())
      readAll(collection, kind.rules.typeCode);
    side.destroyCollection();
  }
  return reads;
}

void BM_Floor(benchmark::State& state) {
  const auto& pair = pairs().formPair(static_cast<int>(state.range(0)));
  SilentUserInterface ui;
  ResultsWindow report(ui);
  std::int64_t reads = 0;
  for (auto _ : state) {
    ModuleStore store;
    FormCompareSide a(store, ui, report, pair.formA);
    FormCompareSide b(store, ui, report, pair.formB);
    reads = readEveryProperty(a) + readEveryProperty(b);
  }
  state.counters["property_reads"] = static_cast<double>(reads);
}

// The scale multiplies the number of blocks, program units and other top-level objects.
BENCHMARK(BM_Floor)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_Comparison)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_FullComparison)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);
// Quadratic: about half a minute at 1x and five minutes at 2x, so it runs at 1x only.
BENCHMARK(BM_LiteralNestedWalk)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace torvane

BENCHMARK_MAIN();
