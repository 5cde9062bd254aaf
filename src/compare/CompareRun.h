#pragma once

#include <string>

#include "forms/FormsApi.h"
#include "forms/ModuleLoading.h"
#include "operation/CommandEnvironment.h"
#include "report/ResultsWindow.h"
#include "ui/UserInterface.h"

namespace torvane {

// One comparison of Form A with Form B, two forms or two libraries as the page's check found
// them: loads both, writes the differences to the open report and shows it, advancing the
// progress bar 26 steps on the way.
class CompareRun {
 public:
  CompareRun(FormsApi& api, UserInterface& ui, ComparisonReport& report, ModuleType type, std::string pathA,
             std::string pathB);

  // Load or Memory when a module failed to load or memory ran out: the report was closed and
  // is not shown.
  Troubles run();

 private:
  // False when a module failed to load.
  bool compareLibraries();
  bool compareForms();
  void advance(int steps);

  FormsApi& api_;
  UserInterface& ui_;
  ComparisonReport& report_;
  std::string pathA_;
  std::string pathB_;
  ModuleType type_;
};

}  // namespace torvane
