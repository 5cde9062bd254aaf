#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fullcompare/FullCompareOptions.h"
#include "operation/CommandEnvironment.h"

namespace torvane {

// A full comparison as a front end asks for it: two modules (either may be /dev/null) or two
// directories.
struct FullCompareRequest {
  std::string formA;
  std::string formB;
  ComparisonOptions comparison;
  ReportFormat format = ReportFormat::Text;
  // The names of the two sides in the report's header, in place of the paths (--label).
  std::optional<std::string> labelA;
  std::optional<std::string> labelB;
  bool brief = false;  // the text names only what differs (--brief)
  // Where parent modules are also looked for, after the module's own directory and the search path.
  std::vector<std::string> parentDirectories;
};

// The request of the Compare page's "Full comparison" box: the two paths, a text report and
// every other choice as the command line leaves it by default.
FullCompareRequest fullCompareRequestOf(std::string formA, std::string formB);

// Checks, loads and compares, writes the report to the log and shows it. The outcome's
// entries count the differences.
CommandOutcome fullCompareCommand(CommandEnvironment& env, const FullCompareRequest& request);

}  // namespace torvane
