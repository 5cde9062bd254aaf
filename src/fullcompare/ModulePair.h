#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "forms/ModuleElementView.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "fullcompare/FullCompareOptions.h"
#include "fullcompare/FullDifferences.h"
#include "operation/CommandEnvironment.h"
#include "ui/NativePath.h"

namespace torvane {

// The null device stands for a module that does not exist (git passes /dev/null for an added or
// removed file, on Windows too).
inline bool isEmptyModule(const std::string& path) { return namesNullDevice(path); }

// FMB or PLL for the pair; an empty module takes the other side's kind.
std::string pairKind(const std::string& pathA, const std::string& pathB);

// Two modules compared, or the one that did not load (shown to the user) and why.
using ComparedPair = std::variant<FullComparison, ModuleError>;

// For one run: the full comparison reads each module as its file writes it, so a module whose
// parent module is not found is compared all the same; parent modules are also looked for in
// the directories given.
class ParentSearch {
 public:
  ParentSearch(ModuleElementView& view, std::vector<std::string> moreDirectories) : view_(view) {
    view_.setParentSearch(true, std::move(moreDirectories));
  }
  ~ParentSearch() { view_.setParentSearch(false, {}); }
  ParentSearch(const ParentSearch&) = delete;
  ParentSearch& operator=(const ParentSearch&) = delete;

 private:
  ModuleElementView& view_;
};

// The progress bar's steps of one pair: module A loaded, module B loaded, the two compared.
inline constexpr int kStepsPerPair = 3;

// Loads and inspects both modules (an empty one is not loaded) and compares them, stepping the
// progress bar kStepsPerPair times however it ends.
ComparedPair compareModuleFiles(CommandEnvironment& env, ModuleElementView& inspection,
                                const std::string& pathA, const std::string& pathB,
                                const ComparisonOptions& options);

}  // namespace torvane
