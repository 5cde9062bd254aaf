#pragma once

#include <string>

#include "compare/CollectionKinds.h"
#include "forms/FormsApi.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "operation/CommandEnvironment.h"
#include "report/ResultsWindow.h"
#include "ui/StepEnd.h"
#include "ui/UserInterface.h"

namespace torvane {

// One comparison of Form A with Form B, two forms or two libraries as the page's check found
// them: loads both, writes the differences to the open report and shows it, advancing the
// progress bar kProgressSteps steps on the way.
class CompareRun {
 public:
  // One as the run starts, one once both forms are loaded and one for each kind of object
  // compared; a library comparison spreads as many over its loads and its comparison.
  static constexpr int kProgressSteps = 2 + kCollectionKindCount;

  CompareRun(FormsApi& api, UserInterface& ui, ComparisonReport& report, ModuleType type, std::string pathA,
             std::string pathB);

  // Load or Memory when a module failed to load or memory ran out: the report was closed and
  // is not shown.
  Troubles run();

 private:
  // Stopped when a module failed to load.
  StepEnd compareLibraries();
  StepEnd compareForms();
  void advance(int steps);

  FormsApi& api_;
  UserInterface& ui_;
  ComparisonReport& report_;
  std::string pathA_;
  std::string pathB_;
  ModuleType type_;
};

}  // namespace torvane
