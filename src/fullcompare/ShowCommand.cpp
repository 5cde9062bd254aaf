/*
 * Shows one module as text by comparing it, as side B, with the null device as side A. The path's
 * type is checked first, then the pair is loaded and compared, and the result goes through
 * moduleText to the results window.
 */
#include "fullcompare/ShowCommand.h"

#include <string_view>
#include <variant>

#include "forms/modulefiles/ModuleLoading.h"
#include "fullcompare/ApiElementView.h"
#include "fullcompare/ModulePair.h"
#include "fullcompare/ModuleText.h"
#include "report/ResultsWindow.h"
#include "ui/Messages.h"
#include "ui/NativePath.h"

namespace torvane {

CommandOutcome showCommand(CommandEnvironment& env, const std::string& path) {
  CommandOutcome outcome;
  if (!moduleTypeOf(path)) {
    env.ui.showMessage(informationMessage("Only files of type FMB and PLL are allowed."));
    return outcome;
  }
  outcome.ran = true;
  ApiElementView apiInspection(env.api);
  ModuleElementView& inspection = elementViewOf(env.api, apiInspection);
  // Needs a name: its destructor switches the parent search off again, so it has to live past the
  // comparison.
  const ParentSearch parentSearch(inspection, {});
  // Against an empty module every object is new, and holds all it lists.
  auto compared = compareModuleFiles(env, inspection, std::string(kNullDeviceName), path, {});
  if (std::holds_alternative<ModuleError>(compared)) {
    // A module that loaded but could not be read ends here too.
    outcome.trouble.add(Trouble::Load);
    return outcome;
  }
  env.results.showReportInMemory(env.logPath, moduleText(std::get<FullComparison>(compared)));
  return outcome;
}

}  // namespace torvane
