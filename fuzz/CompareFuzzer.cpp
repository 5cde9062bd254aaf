// Two modules, split at the first NUL byte, both forms or both libraries by the first one's
// element: the Compare command runs to its end and reports what the literal comparison reports.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "ScratchFile.h"
#include "compare/CompareCommand.h"
#include "forms/store/ModuleStore.h"
#include "kit/ReportRuns.h"
#include "kit/SilentUserInterface.h"
#include "report/ResultsWindow.h"

namespace {

using namespace torvane;

struct Pair {
  fuzz::ScratchFile a;
  fuzz::ScratchFile b;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Pair forms{fuzz::ScratchFile(".fmb"), fuzz::ScratchFile(".fmb")};
  static const Pair libraries{fuzz::ScratchFile(".pll"), fuzz::ScratchFile(".pll")};
  static const fuzz::ScratchFile report(".log");
  static const fuzz::ScratchFile literalReport(".log");
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view moduleA = input.substr(0, split);
  const std::string_view moduleB =
      split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

  const Pair& pair = moduleA.find("<LibraryModule") != std::string_view::npos ? libraries : forms;
  pair.a.write(moduleA);
  pair.b.write(moduleB);

  ModuleStore store;
  testing::SilentUserInterface ui;
  ResultsWindow results(ui);
  CommandEnvironment env{store, ui, results, report.path()};
  CompareRequest request{pair.a.path(), pair.b.path()};
  compareCommand(env, request);
  const std::string literal =
      testing::literalComparisonReport(store, pair.a.path(), pair.b.path(), literalReport.path());
  if (report.read() != literal) __builtin_trap();
  return 0;
}
